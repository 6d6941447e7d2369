#!/usr/bin/env bash
# installed_game.sh BUILD WORK: installs the game to a fresh prefix, moves
# the prefix elsewhere, and starts the installed game from an unrelated
# folder: it must read the installed content (a broken installed settings
# file is reported under the new prefix) and keep running in a window.
set -euo pipefail
build="$1" work="$2"
rm -rf "$work" && mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$work/first" > /dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
for f in bin/quorvel share/applications/quorvel.desktop share/icons/hicolor/scalable/apps/quorvel.svg \
         share/icons/hicolor/256x256/apps/quorvel.png share/quorvel/content/settings.ini \
         share/quorvel/content/MainScript.xml; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
grep -q '^Exec=quorvel$' "$prefix/share/applications/quorvel.desktop"
# Nothing installed may point back into the source or build folder.
if links=$(find "$prefix" -type l | head -5) && [ -n "$links" ]; then
  echo "links in the installed tree: $links" >&2
  exit 1
fi
cd "$work/elsewhere"
settings="$prefix/share/quorvel/content/settings.ini"
cp "$settings" "$work/settings.ini"
echo "no_such_setting = 1" >> "$settings"
if out=$("$prefix/bin/quorvel" --data-dir "$work/data" 2>&1); then
  echo "the game started with a broken installed settings file" >&2
  exit 1
fi
grep -qF "$settings" <<< "$out" || { echo "not the installed settings file: $out" >&2; exit 1; }
cp "$work/settings.ini" "$settings"
source "$(dirname "$0")/../tests/e2e/start_xvfb.sh"
start_xvfb "$work/x"
set +e
SDL_VIDEODRIVER=x11 timeout 4 "$prefix/bin/quorvel" --data-dir "$work/data"
status=$?
set -e
[ "$status" -eq 124 ] || { echo "the installed game exited with $status" >&2; exit 1; }
