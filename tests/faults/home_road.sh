#!/bin/sh
# home_road.sh DRIVE HOME.DRIVE DATA: the way back to the library that
# tools/faults/monkey.sh takes after each monkey, from the start states a
# monkey can leave: past the lesson, the lesson asked for again in the
# settings (it ends in its own dialog), and a first run (guide, results and
# the newcomer's gift). Each must reach the library with the lesson done.
set -eu
drive=$1 home=$2 data=$3
rm -rf "$data" && mkdir -p "$data"
failed=0
while IFS='|' read -r name prefs; do
  profile="$data/$name"
  mkdir -p "$profile"
  sqlite3 "$profile/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); $prefs"
  if ! (cd "$profile" && "$drive" --data-dir "$profile" --seed 3 "$home" > home.out 2> home.log); then
    echo "$name: $(grep -m1 'drive:\|line ' "$profile/home.log")" >&2
    failed=1
  elif [ "$(tail -1 "$profile/home.out")" != 0 ]; then
    echo "$name: the lesson is still due at the library" >&2
    failed=1
  else
    echo "$name: $(sed -n 's/^home: //p' "$profile/home.out" | paste -sd ' ' -)"
  fi
done <<'CASES'
past-lesson|INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('show_PlayGameWnd_first', 0);
lesson-again|INSERT INTO prefs VALUES ('NeedTutorial', 1), ('FirstTutorial', 0), ('show_PlayGameWnd_first', 0);
first-run|SELECT 1 WHERE 0;
CASES
exit $failed
