#!/usr/bin/env bash
# Plays a script once in each language, each time from a fresh profile that
# holds only that language, and fails unless every run prints exactly what
# the first one printed: the language changes the words, never the run.
#   same_run_in_every_language.sh DRIVE SQLITE3 WORK_DIR SCRIPT LANGUAGE...
set -euo pipefail
drive="$1"
sqlite="$2"
work="$3"
script="$4"
shift 4
first="$1"
mkdir -p "$work"
for language in "$@"; do
  data="$work/data-$language"
  rm -rf "$data"
  mkdir -p "$data"
  "$sqlite" "$data/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
      INSERT INTO prefs VALUES ('Language', '$language');"
  "$drive" --data-dir "$data" "$script" >"$work/out-$language.txt" 2>"$work/log-$language.txt"
done
status=0
for language in "$@"; do
  if ! cmp -s "$work/out-$first.txt" "$work/out-$language.txt"; then
    echo "the run in $language differs from the run in $first:" >&2
    diff "$work/out-$first.txt" "$work/out-$language.txt" >&2 || true
    status=1
  fi
done
cat "$work/out-$first.txt"
exit $status
