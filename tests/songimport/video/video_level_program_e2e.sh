#!/usr/bin/env bash
# A video song whose video the downloader program fetched, video_media_url
# empty: a stand-in program of this test, first on PATH under the name the game
# calls, copies the video from the test's site folder. The level must find the
# video the import kept, play it with the game's clock within 50 ms of the
# video's, after a restart play it again without a second fetch, and fetch it
# again once the kept copy is gone.
#   serve drive sqlite3 prefs.sql walk.drive again.drive data-dir
set -euo pipefail
serve="$1" drive="$2" sqlite="$3" prefs="$4" walk="$5" again="$6" data="$7"
rm -rf "$data" && mkdir -p "$data/game" "$data/site/video/media" "$data/bin"
"$sqlite" "$data/game/prefs.sqlite" ".read $prefs"

. "$(dirname "$0")/video_level_common.sh"
clip "$data/site/video/media/beat_01.mp4" 40
echo '[{"id": "beat_01", "title": "Beat Clip", "duration": "PT0M40S"}]' > "$data/site/video/videos.json"

# The stand-in: the video of the watch address's id into the file after -o; each
# call is counted.
cat > "$data/bin/yt-dlp" <<STANDIN
#!/bin/sh
out= page=
while [ \$# -gt 0 ]; do
  case "\$1" in -o) out=\$2; shift ;; --) page=\$2; shift ;; esac
  shift
done
echo "\$page" >> "$data/fetches"
cp "$data/site/video/media/\${page##*v=}.mp4" "\$out"
STANDIN
chmod +x "$data/bin/yt-dlp"

. "$(dirname "$0")/../../e2e/start_serve.sh"
start_serve "$serve" "$data/site" "$data/serve.out" --video-key e2e-key
url="$serve_url"

run() {
  (cd "$data" && PATH="$data/bin:$PATH" "$drive" --data-dir "$data/game" --seed 7 \
    --set "video_api_url=$url" --set video_api_key=e2e-key --set video_media_url= "$1" 2> "$2")
}
run "$walk" "$data/walk.log" || { tail -40 "$data/walk.log" >&2; exit 1; }
check_clock "$data/walk.log"
[ "$(grep -c 'watch?v=beat_01$' "$data/fetches")" -eq 1 ] && [ "$(wc -l < "$data/fetches")" -eq 1 ] ||
  { echo "the downloader was not called once for beat_01: $(cat "$data/fetches")" >&2; exit 1; }
[ -s "$data/game/youtube/beat_01_video.mp4" ] || { echo "the video was not kept" >&2; exit 1; }
run "$again" "$data/again.log" || { tail -40 "$data/again.log" >&2; exit 1; }
check_clock "$data/again.log"
[ "$(wc -l < "$data/fetches")" -eq 1 ] || { echo "the level fetched its video again" >&2; exit 1; }
# The kept video is lost: the level fetches it again behind its loading view.
rm "$data/game/youtube/beat_01_video.mp4"
run "$again" "$data/refetch.log" || { tail -40 "$data/refetch.log" >&2; exit 1; }
check_clock "$data/refetch.log"
[ "$(wc -l < "$data/fetches")" -eq 2 ] || { echo "the level did not fetch its lost video" >&2; exit 1; }
echo "video level from the downloader program: import, level, restart and lost video passed"
