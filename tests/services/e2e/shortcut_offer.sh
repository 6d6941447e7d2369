#!/bin/sh
# shortcut_offer.sh DRIVE SCRIPT_DIR SQLITE3 OUT: the desktop entry as a
# player's game gets it. The driver runs as a copy outside any build tree (a
# binary in one is never offered an entry): the first Home from the results
# asks, and the yes writes an entry that starts that copy. Shots go to OUT.
set -eu
drive=$1 scripts=$2 sqlite=$3 out=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/profile" "$work/home" "$work/none"
cp "$drive" "$work/game/quorvel-drive"
ln -s "$(dirname "$drive")/content" "$work/game/content"
"$sqlite" "$work/profile/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('Language', 'English'),
    ('show_PlayGameWnd_first', 0), ('ShowNewUserReward', 1);"
export XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/none"
cd "$work/profile"
"$work/game/quorvel-drive" --seed 11 --data-dir "$work/profile" "$scripts/shortcut_offer.drive" \
    2> "$work/offer.log" || { tail -20 "$work/offer.log" >&2; exit 1; }
entry="$work/home/applications/quorvel.desktop"
grep -q "^Exec=\"$work/game/quorvel-drive\"$" "$entry" || { echo "entry:" >&2; cat "$entry" >&2; exit 1; }
mkdir -p "$out" && cp ./*.png "$out/"
echo "the entry was offered and written for $work/game/quorvel-drive"
