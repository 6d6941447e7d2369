#!/bin/sh
# Daily reminder by the scripted driver: with 08:30 configured, leaving the
# game at 07:59 schedules one reminder for 08:30 (in 31 minutes), and coming
# back removes it again.
#   reminder_leave_return.sh DRIVE DATA_DIR SCRIPT_DIR SQLITE3
set -eu
drive=$1 data=$2 scripts=$3 sqlite=$4
rm -rf "$data"
mkdir -p "$data/_assets"
# A player past the lesson, so the library is the first screen.
"$sqlite" "$data/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('Language', 'English');"
printf '1\tversion\n08:30\tdaily reminder\n09:00\n21:00\nA\357\274\214B\nB\nC\n' \
    > "$data/_assets/pushconfig.txt"
export TZ=UTC
"$drive" --data-dir "$data" --date 2026-03-02T07:59:00 "$scripts/leave.drive" 2> "$data/leave.log"
grep -q 'reminder Music in 1860 s' "$data/leave.log"
grep -q '"due": "2026-03-02T08:30:00Z"' "$data/reminders.json"
grep -q '"event": "Music"' "$data/reminders.json"
grep -q '"interval_s": 0' "$data/reminders.json"
"$drive" --data-dir "$data" --date 2026-03-02T07:59:00 "$scripts/leave_and_return.drive" \
    2> "$data/return.log"
grep -q 'reminder Music in 1860 s' "$data/return.log"
# Gaining focus again cancels it: nothing stays scheduled.
tr -d ' \n' < "$data/reminders.json" | grep -q '"scheduled":\[\]'
echo "reminder scheduled for 08:30 at 07:59 and cancelled on return"
