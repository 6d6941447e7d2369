#!/usr/bin/env bash
# run_window.sh BUILD SCRIPT: runs the game with no display (it must refuse),
# then in a real X window, then the driven showcase there, with data folders
# under the working folder's window/.
set -euo pipefail
build="$1"
script="$2"
work="$PWD/window"
rm -rf "$work"
mkdir -p "$work"

# With no display the game must say so and stop, before the story is played
# unseen: nothing but the empty store may be left in its data folder.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$build/quorvel" \
  --data-dir "$work/no-display" 2> "$work/no-display.log"
status=$?
set -e
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "quorvel with no display exited with $status instead of stopping with an error" >&2
  exit 1
fi
grep -q "no display" "$work/no-display.log" ||
  { echo "quorvel with no display did not say so:" >&2; cat "$work/no-display.log" >&2; exit 1; }
left=$(ls "$work/no-display")
[ "$left" = prefs.sqlite ] || { echo "quorvel with no display left: $left" >&2; exit 1; }

source "$(dirname "$0")/start_xvfb.sh"
start_xvfb "$work"
export SDL_VIDEODRIVER=x11

# The game itself: it must come up and keep running until it is stopped.
set +e
timeout 4 "$build/quorvel" --data-dir "$work/game"
status=$?
set -e
if [ "$status" -ne 124 ]; then
  echo "quorvel exited with $status in a window" >&2
  exit 1
fi
"$build/quorvel-drive" --data-dir "$work/drive" "$script"
