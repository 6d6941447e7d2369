#!/bin/sh
# disk_full.sh DRIVE SCRIPT WORK: the disk fills while a level is played. The
# game must not crash, must tell the player that progress cannot be saved,
# and must leave the store whole with every key saved before; once space is
# free again the next start must work.
# Needs a tiny file system of its own: skipped (77) where it cannot mount one.
set -eu
drive=$1 script=$2 work=$3
. "$(dirname "$0")/tiny_disk.sh"
tiny_disk "$work" 8m
sqlite3 "$profile/prefs.sqlite" "INSERT INTO prefs VALUES ('FillMark', 'fill the disk now');"
fail() { echo "disk_full: $1" >&2; exit 1; }
rm -f "$work/run.out"  # an old mark must not fill the disk before the start

(cd "$profile" && exec stdbuf -oL "$drive" --data-dir "$profile" "$script") > "$work/run.out" 2> "$work/run.err" &
pid=$!
# The driver prints the mark just before the level starts: fill the disk then.
while ! grep -q '^fill the disk now$' "$work/run.out" 2>/dev/null; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
sqlite3 "$profile/prefs.sqlite" "SELECT key FROM prefs ORDER BY key" > "$work/keys.before"
dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null || true
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || { tail -5 "$work/run.err" >&2; fail "the game ended with $status (see $work/run.err)"; }
grep -q "Preferences: cannot save to $profile/prefs.sqlite: database or disk is full" "$work/run.err" ||
  fail "no commit met the full disk"
grep -q 'Cannot save progress: the disk is full' "$work/run.out" ||
  fail "the player was not told that progress cannot be saved"
[ "$(sqlite3 "$profile/prefs.sqlite" 'PRAGMA integrity_check')" = ok ] || fail "the store is damaged"
ls "$profile" | grep -q damaged && fail "the store was set aside as damaged"
sqlite3 "$profile/prefs.sqlite" "SELECT key FROM prefs ORDER BY key" > "$work/keys.after"
missing=$(comm -23 "$work/keys.before" "$work/keys.after")
[ -z "$missing" ] || fail "keys saved before the disk filled are gone: $missing"
echo "disk_full: $(wc -l < "$work/keys.before") keys kept; $(grep -c 'cannot save to' "$work/run.err") failed commits"

# With space again the next start reaches the library, and clears away the
# temporaries of writes a kill cut short (here made by hand) but nothing else.
rm "$mnt/filler"
mkdir -p "$profile/DIYNotes"
for f in reminders.json.tmp-2147483646-3 DIYNotes/song.json.tmp-2147483646-0 notes.tmp-kept; do
  echo half > "$profile/$f"
done
printf 'until LevelWnd 30\n' > "$work/library.drive"
"$drive" --data-dir "$profile" "$work/library.drive" > "$work/again.out" 2> "$work/again.err" ||
  fail "the next start failed (see $work/again.err)"
[ -z "$(find "$profile" -name '*.tmp-2147483646-*')" ] || fail "stale temporaries were left"
[ -f "$profile/notes.tmp-kept" ] || fail "a file that is no temporary of ours was removed"
echo "disk_full: the next start reached the library; $(grep -o 'Removed [0-9]* unfinished temporary files' "$work/again.err")"
