#!/usr/bin/env bash
# fresh_root.sh [WORK]: tries the two commands as a new player would, on a
# minimal Debian 12 root that has nothing but the repository in it.
#
# Makes the root with debootstrap from the apt source this machine uses, and
# in two copies of it, each with the repository cloned from this checkout's
# committed HEAD:
#   - as root: ./check, then ./play under Xvfb with a screenshot of the first
#     screen, and ./play with no display (it must refuse);
#   - as an ordinary user: ./play with no sudo (it must name the packages and
#     the command), then ./check with sudo.
# Prints each step's time; the logs and the screenshot stay under WORK
# (default /var/tmp/quorvel-fresh-root). Needs root. Unmounts and stops
# everything it started, also when a step fails. QV_FRESH_PARALLEL=1 runs the
# two copies side by side.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-/var/tmp/quorvel-fresh-root}"
parallel="${QV_FRESH_PARALLEL:-0}"
[ "$(id -u)" -eq 0 ] || { echo "fresh_root: needs root (debootstrap, chroot, mount)" >&2; exit 1; }

step_start=0
step() {
  step_start=$SECONDS
  echo "== $*"
}
took() { echo "   took $((SECONDS - step_start)) s"; }
fail() {
  echo "fresh_root: $*" >&2
  exit 1
}

# The Debian mirror of this machine's own apt source for bookworm.
mirror() {
  local url
  url=$(grep -hs -A3 '^Types: deb' /etc/apt/sources.list.d/*.sources |
    awk '/^URIs:/ { print $2; exit }')
  [ -n "$url" ] || url=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' \
    /etc/apt/sources.list 2>/dev/null)
  echo "${url:-http://deb.debian.org/debian}"
}

# Every mount under the roots, deepest first, and every process whose root is
# inside one of them.
cleanup() {
  local pid root
  for pid in /proc/[0-9]*; do
    root=$(readlink "$pid/root" 2>/dev/null) || continue
    case "$root" in "$work"/*) kill -KILL "${pid#/proc/}" 2>/dev/null || true ;; esac
  done
  sleep 0.5
  awk -v w="$work/" 'index($2, w) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r m; do umount "$m" 2>/dev/null || umount -l "$m" || true; done
}
trap cleanup EXIT

mount_root() {
  local r="$1"
  mount -t proc proc "$r/proc"
  mount -t sysfs sysfs "$r/sys"
  mount --rbind /dev "$r/dev"
  mount --make-rslave "$r/dev"
  cp /etc/resolv.conf "$r/etc/resolv.conf"
}

# in_root ROOT USER COMMAND: runs COMMAND with bash in ROOT as USER, with a
# clean environment as a login would give it.
in_root() {
  local r="$1" user="$2" home
  home=$([ "$user" = root ] && echo /root || echo "/home/$user")
  chroot "$r" /usr/bin/env -i HOME="$home" USER="$user" LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /usr/sbin/runuser -u "$user" -- /bin/bash -c "$3"
}

make_base() {
  local base="$work/base"
  step "debootstrap a minimal Debian 12 root from $(mirror)"
  command -v debootstrap >/dev/null || {
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
  } > "$work/debootstrap.log" 2>&1 || fail "debootstrap did not install, see $work/debootstrap.log"
  debootstrap --variant=minbase bookworm "$base" "$(mirror)" >> "$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed, see $work/debootstrap.log"
  # The same apt sources as this machine (updates and security included).
  rm -f "$base/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$base/etc/apt/sources.list.d/" 2>/dev/null || true
  [ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$base/etc/apt/sources.list"
  took
}

# new_root NAME: a copy of the base with the repository cloned into /src, the
# ordinary user "player" owning it.
new_root() {
  local r="$work/$1"
  cp -a "$work/base" "$r"
  chroot "$r" useradd -m -s /bin/bash player
  git clone -q --no-hardlinks "$repo" "$r/src"
  chroot "$r" chown -R player:player /src
  mount_root "$r"
}

as_root() {
  local r="$work/root"
  step "root: ./check as root"
  in_root "$r" root 'cd /src && ./check' > "$work/root-check.log" 2>&1 ||
    fail "./check as root failed, see $work/root-check.log"
  took
  step "root: ./play with no display must refuse"
  if in_root "$r" root 'cd /src && ./play --data-dir /tmp/no-display' \
    > "$work/root-no-display.log" 2>&1; then
    fail "./play with no display started, see $work/root-no-display.log"
  fi
  grep -q "no display" "$work/root-no-display.log" ||
    fail "./play with no display did not say so, see $work/root-no-display.log"
  took
  step "root: ./play under Xvfb, a screenshot of the first screen"
  in_root "$r" root 'Xvfb :57 -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X57 ] && break; sleep 0.1; done
    cd /src && DISPLAY=:57 timeout 40 ./play --data-dir /tmp/first-screen >/tmp/play.log 2>&1 &
    sleep 25
    DISPLAY=:57 import -window root /tmp/first-screen.png
    wait $! || [ $? = 124 ]' > "$work/root-play.log" 2>&1 ||
    fail "./play under Xvfb did not keep running, see $work/root-play.log and $r/tmp/play.log"
  cp "$r/tmp/first-screen.png" "$work/first-screen.png"
  cp "$r/tmp/play.log" "$work/root-play-game.log"
  took
  echo "   screenshot: $work/first-screen.png"
}

as_user() {
  local r="$work/user"
  step "user: ./play as an ordinary user with no sudo must name the packages"
  if in_root "$r" player 'cd /src && ./play --version' > "$work/user-no-sudo.log" 2>&1; then
    fail "./play without sudo went on, see $work/user-no-sudo.log"
  fi
  grep -q "apt-get install" "$work/user-no-sudo.log" ||
    fail "./play without sudo did not say how to install, see $work/user-no-sudo.log"
  took
  step "user: ./check as an ordinary user with sudo"
  in_root "$r" root 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq sudo >/dev/null && echo "player ALL=(ALL) NOPASSWD: ALL" \
    > /etc/sudoers.d/player' > "$work/user-sudo.log" 2>&1 || fail "sudo did not install"
  in_root "$r" player 'cd /src && ./check' > "$work/user-check.log" 2>&1 ||
    fail "./check as an ordinary user failed, see $work/user-check.log"
  grep -h "skipped" "$work/user-check.log" | sed 's/^/   /' || true
  took
}

main() {
  total=$SECONDS
  cleanup
  rm -rf "$work"
  mkdir -p "$work"
  make_base
  step "two copies of the root, the repository cloned into each"
  new_root root
  new_root user
  took
  if [ "$parallel" = 1 ]; then
    as_root > "$work/root-steps.log" 2>&1 &
    root_pid=$!
    as_user
    wait "$root_pid" || { cat "$work/root-steps.log"; fail "the root copy failed"; }
    cat "$work/root-steps.log"
  else
    as_root
    as_user
  fi
  echo "fresh_root: all steps passed in $((SECONDS - total)) s; disk used by one root: $(du -sxh "$work/root" 2>/dev/null | cut -f1)"
}

# One line, read whole before it runs: the script may be edited meanwhile.
main "$@"; exit
