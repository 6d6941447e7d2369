#!/bin/sh
# run_import.sh BUILD SOURCE DATA SQLITE3: the device import end to end.
# Every format charts through quorvel-chart and refusals exit 1; then three
# driver runs on one data folder: the import by taps, and the same song
# again after a restart, then once more with its file emptied. Only the beat
# may leave a chart and a record.
set -e
build=$1 src=$2 data=$3 sqlite=$4
"$src/make_music.sh" "$data/audio"
for f in "$data"/audio/formats/* "$data/audio/music/Beat #1 ?% ü.mp3"; do
  rows=$("$build/quorvel-chart" "$f" | tail -n +3 | wc -l)
  [ "$rows" -gt 20 ] || { echo "$f: $rows rows"; exit 1; }
done
for f in broken.mp3 cut.flac empty.mp3 quiet.wav "the whole night.mp3"; do
  if "$build/quorvel-chart" "$data/audio/music/$f" > /dev/null; then
    echo "$f was charted"; exit 1
  fi
done
profile="$data/profile"
rm -rf "$profile" && mkdir -p "$profile"
"$sqlite" "$profile/prefs.sqlite" ".read $src/import_prefs.sql"
cd "$profile"
"$build/quorvel-drive" --seed 5 --data-dir "$profile" --set "music_dir=$data/audio/music" "$src/import.drive"
charts=$(ls "$profile/DIYNotes")
[ "$charts" = "Beat #1 ?% ü.txt" ] || { echo "charts: $charts"; exit 1; }
records=$("$sqlite" "$profile/prefs.sqlite" "SELECT count(*) FROM prefs WHERE key LIKE 'DIYnoteName%'")
[ "$records" = 1 ] || { echo "records: $records"; exit 1; }
name=$("$sqlite" "$profile/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'DIYnoteName-914245422'")
[ "$name" = "Beat #1 ?% ü" ] || { echo "note name: $name"; exit 1; }
# The clip comes from the record's file now, not from the import.
"$build/quorvel-drive" --seed 6 --data-dir "$profile" --set "music_dir=$data/audio/music" "$src/replay.drive"
# The file emptied: the song says it cannot be read, and its record stays.
: > "$data/audio/music/Beat #1 ?% ü.mp3"
"$build/quorvel-drive" --seed 7 --data-dir "$profile" --set "music_dir=$data/audio/music" "$src/emptied.drive"
records=$("$sqlite" "$profile/prefs.sqlite" "SELECT count(*) FROM prefs WHERE key LIKE 'DIYnoteName%'")
[ "$records" = 1 ] || { echo "records after the emptied file: $records"; exit 1; }
