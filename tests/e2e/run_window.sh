#!/usr/bin/env bash
# Runs the game, then the driven showcase, in a real X window under Xvfb.
set -euo pipefail
build="$1"
script="$2"
screen="-screen 0 1080x1920x24"
# The game itself: it must come up and keep running until it is stopped.
set +e
xvfb-run -a -s "$screen" env SDL_VIDEODRIVER=x11 timeout 4 "$build/quorvel" --data-dir "$(mktemp -d)"
status=$?
set -e
if [ "$status" -ne 124 ]; then
  echo "quorvel exited with $status in a window" >&2
  exit 1
fi
xvfb-run -a -s "$screen" env SDL_VIDEODRIVER=x11 "$build/quorvel-drive" --data-dir "$(mktemp -d)" "$script"
