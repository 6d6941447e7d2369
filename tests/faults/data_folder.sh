#!/bin/sh
# data_folder.sh DRIVE SCRIPT WORK: the game on a data folder that is full,
# then on one that is read-only. Each start must stop with an error that
# names the folder, and leave the saved store byte for byte as it was.
# Needs a tiny file system of its own: skipped (77) where it cannot mount one.
set -eu
drive=$1 script=$2 work=$3
. "$(dirname "$0")/tiny_disk.sh"
tiny_disk "$work" 2m
cp "$profile/prefs.sqlite" "$work/prefs.before"

# start CASE: one start that must fail cleanly.
start() {
  if "$drive" --data-dir "$profile" "$script" > "$work/$1.out" 2> "$work/$1.err"; then
    echo "$1: the game started on a data folder it cannot save in" >&2; exit 1
  fi
  grep -q "cannot save in the data folder $profile ($2" "$work/$1.err" ||
    { echo "$1: no error naming the folder:" >&2; grep -i -m3 'cannot' "$work/$1.err" >&2; exit 1; }
  cmp -s "$profile/prefs.sqlite" "$work/prefs.before" || { echo "$1: the store was changed" >&2; exit 1; }
  [ "$(sqlite3 "$profile/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'Gem'")" = 321 ] ||
    { echo "$1: the gems are gone" >&2; exit 1; }
  echo "$1: $(grep -o 'cannot save in the data folder.*' "$work/$1.err")"
}

dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null || true  # fills the disk
start full "No space left on device"
rm "$mnt/filler"
mount -o remount,ro "$mnt"
start read-only "Read-only file system"
