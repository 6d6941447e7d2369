#!/usr/bin/env bash
# Plays a video song end to end against the development server: a 40 s clip
# with a clear beat is made here by ffmpeg, searched for, picked, downloaded,
# charted and played to its results; then the game starts again on the same
# data folder and plays it from the library. The game's clock must stay within
# 50 ms of the video's in every level.
# A third run meets a cut download, a video far longer than its details
# say, a silent server and a stall in play; a
# fourth finds the first song's video gone from the server.
#   serve drive sqlite3 prefs.sql walk.drive again.drive faults.drive
#   timeout.drive data-dir
set -euo pipefail
serve="$1" drive="$2" sqlite="$3" prefs="$4" walk="$5" again="$6" faults="$7" timeout="$8"
data="$9"
rm -rf "$data" && mkdir -p "$data/game" "$data/site/video/media"
"$sqlite" "$data/game/prefs.sqlite" ".read $prefs"

. "$(dirname "$0")/video_level_common.sh"
clip "$data/site/video/media/beat_01.mp4" 40
cp "$data/site/video/media/beat_01.mp4" "$data/site/video/media/stall_01.mp4"
cp "$data/site/video/media/beat_01.mp4" "$data/site/video/media/cut_01.mp4"
# Five minutes and twenty seconds behind details that say forty seconds.
ffmpeg -v error -y -f lavfi -i "testsrc2=size=64x36:rate=5:duration=320" \
  -f lavfi -i "sine=f=440:r=44100:d=320" -c:v mpeg4 -c:a aac -b:a 32k -shortest \
  "$data/site/video/media/long_01.mp4"
cat > "$data/site/video/videos.json" <<'JSON'
[
 {"id": "beat_01", "title": "Beat Clip", "duration": "PT0M40S"},
 {"id": "stall_01", "title": "Stall Clip", "duration": "PT0M40S"},
 {"id": "cut_01", "title": "Cut Clip", "duration": "PT0M40S"},
 {"id": "long_01", "title": "Long Clip", "duration": "PT0M40S"}
]
JSON

. "$(dirname "$0")/../../e2e/start_serve.sh"
start_serve "$serve" "$data/site" "$data/serve.out" --video-key e2e-key
url="$serve_url"

# Shots land in the data folder.
run() {
  (cd "$data" && "$drive" --data-dir "$data/game" --seed 7 --set "video_api_url=$url" --set video_api_key=e2e-key \
    --set "video_media_url=$url/video/media/{id}.mp4" "$1" 2> "$2")
}
run "$walk" "$data/walk.log" || { tail -40 "$data/walk.log" >&2; exit 1; }
check_clock "$data/walk.log"
run "$again" "$data/again.log" || { tail -40 "$data/again.log" >&2; exit 1; }
check_clock "$data/again.log"
run "$faults" "$data/faults.log" || { tail -40 "$data/faults.log" >&2; exit 1; }
check_clock "$data/faults.log"
# The stall paused the run and the video let it go on.
grep -q 'the video waits for data, the run pauses' "$data/faults.log" || { echo "the stall did not pause the run" >&2; exit 1; }
grep -q 'the video plays, the run goes on' "$data/faults.log" || { echo "the run did not go on after the stall" >&2; exit 1; }
# The cut download left no chart, record or file behind.
if ls "$data/game/DIYNotes" "$data/game/youtube" | grep -qi 'cut'; then
  echo "the cut download left files behind" >&2; exit 1
fi
"$sqlite" "$data/game/prefs.sqlite" "SELECT key FROM prefs WHERE value = 'cut_01'" | grep -q . &&
  { echo "the cut download was recorded" >&2; exit 1; }
# The long video was refused by its sound (converted only up to just past
# five minutes), which is not kept.
grep -q 'the sound of long_01 lasts 301 s' "$data/faults.log" || { echo "the long video was not refused" >&2; exit 1; }
if ls "$data/game/DIYNotes" "$data/game/youtube" | grep -qi 'long'; then
  echo "the long video left files behind" >&2; exit 1
fi
rm "$data/site/video/media/beat_01.mp4"
run "$timeout" "$data/timeout.log" || { tail -40 "$data/timeout.log" >&2; exit 1; }
grep -q 'show_Youtbe_neterror.*-1061740720-1' "$data/timeout.log" || { echo "the time-out was not counted" >&2; exit 1; }
echo "video levels: walk, restart, faults and time-out passed"
