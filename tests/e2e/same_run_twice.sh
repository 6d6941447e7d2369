#!/usr/bin/env bash
# Plays a script twice, each time from a fresh data folder, and fails unless
# both runs print exactly the same: the same seed and script give the same run.
#   same_run_twice.sh DRIVE WORK_DIR SCRIPT [DRIVER OPTIONS...]
set -euo pipefail
drive="$1"
work="$2"
script="$3"
shift 3
mkdir -p "$work"
for n in 1 2; do
  rm -rf "$work/data-$n"
  "$drive" "$@" --data-dir "$work/data-$n" "$script" >"$work/out-$n.txt"
done
if ! cmp -s "$work/out-1.txt" "$work/out-2.txt"; then
  echo "the two runs of $script differ:" >&2
  diff "$work/out-1.txt" "$work/out-2.txt" >&2 || true
  exit 1
fi
cat "$work/out-1.txt"
