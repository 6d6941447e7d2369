#!/usr/bin/env bash
# run_window.sh BUILD SCRIPT: runs the game, then the driven showcase, in a
# real X window, with data folders under the working folder's window/.
set -euo pipefail
build="$1"
script="$2"
work="$PWD/window"
rm -rf "$work"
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
