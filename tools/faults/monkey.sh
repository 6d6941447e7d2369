#!/bin/sh
# monkey.sh BUILD DATA [SEEDS] [COUNT] [FIRST]: SEEDS runs (default 20, seeds
# from FIRST, default 1) of the driver's `monkey COUNT` (default 5000), each
# from a profile past the lesson in DATA/<seed>. A run must end without a crash or a sanitizer report, and
# the game must then reach the library again on the same data folder.
# Meant for a build with -DQV_SANITIZE=ON.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) data=$2 seeds=${3:-20} count=${4:-5000} first=${5:-1}
# Without its songs the lesson cannot load and every start takes the way
# round it to the library: such a build would check nothing.
[ -n "$(ls "$build/content/Sounds/Songs" 2>/dev/null)" ] ||
  { echo "monkey: $build/content holds no songs: build the content target first" >&2; exit 1; }
mkdir -p "$data"
data=$(cd "$data" && pwd)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Mesa's driver leaves allocations behind when SDL unloads it: leaks go unchecked.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
printf 'until LevelWnd 30\nmonkey %s\nwait 1\nprint windows\n' "$count" > "$data/monkey.drive"
failed=0
for seed in $(seq "$first" $((first + seeds - 1))); do
  profile="$data/$seed"
  rm -rf "$profile" && mkdir -p "$profile"
  sqlite3 "$profile/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0),
    ('show_PlayGameWnd_first', 0), ('Gem', 200), ('ResCoin', 1);"
  if ! (cd "$profile" && "$build/quorvel-drive" --data-dir "$profile" --seed "$seed" \
          "$data/monkey.drive" > monkey.out 2> monkey.log); then
    echo "seed $seed: the monkey run failed: $(grep -m1 -E 'ERROR: |runtime error|drive:' "$profile/monkey.log")" >&2
    failed=1
    continue
  fi
  # Back to the library (home.drive) as a player gets there from what the
  # monkey left: a lesson asked for again, a dialog at the start.
  if ! (cd "$profile" && "$build/quorvel-drive" --data-dir "$profile" --seed "$seed" \
          "$here/home.drive" > library.out 2> library.log); then
    echo "seed $seed: the library cannot be reached after the monkey: $(grep -m1 'drive:' "$profile/library.log")" >&2
    failed=1
    continue
  fi
  way=$(sed -n 's/^home: //p' "$profile/library.out" | paste -sd ' ' -)
  echo "seed $seed: ok, ended in $(grep -v "(hidden)" "$profile/monkey.out" | paste -sd " " -), back to the library by ${way:-no taps}"
done
exit $failed
