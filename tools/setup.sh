#!/usr/bin/env bash
# Shared set-up of ./play and ./check: installs the missing Debian packages from
# tools/packages.txt, then configures and builds the given CMake preset.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

install_missing_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v '^\s*#' "$root/tools/packages.txt" | grep -v '^\s*$')
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      no_way_to_install "${missing[@]}"
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  if ! { "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    no_way_to_install "${missing[@]}"
    return 1
  fi
}

# no_way_to_install PACKAGE...: says which packages are missing and how an
# administrator installs them.
no_way_to_install() {
  {
    echo "Quorvel needs these Debian packages, which are not installed:"
    echo "  $*"
    echo "Install them as root (for instance with su -), then run this again:"
    echo "  apt-get update && apt-get install --no-install-recommends $*"
  } >&2
}

build_preset() {
  local preset="$1"
  shift
  cmake --preset "$preset" -S "$root" >/dev/null
  cmake --build --preset "$preset" "$@"
}
