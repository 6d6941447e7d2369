#!/usr/bin/env bash
# video_level.sh BUILD E2E SCRIPT DIR: a video found on the development
# server, fetched, charted and played as a video level (SCRIPT), from a
# profile past the lesson in DIR/data.
set -euo pipefail
build=$1 e2e=$2 script=$3 dir=$(cd "$4" && pwd)
mkdir -p "$dir/site/video/media"
# A 65 s video whose sound is a noise burst every half second.
beat="(random(0)*2-1)*exp(-40*mod(t\,0.5))"
ffmpeg -loglevel error -y -f lavfi -i "color=c=0x3050a0:s=320x180:r=24:d=65" \
  -f lavfi -i "aevalsrc=$beat:s=44100:d=65" -c:v mpeg4 -c:a aac -shortest \
  "$dir/site/video/media/beat_clip.mp4"
echo '[{"id": "beat_clip", "title": "Beat Clip", "duration": "PT1M5S"}]' >"$dir/site/video/videos.json"
source "$e2e/start_serve.sh"
start_serve "$build/quorvel-serve" "$dir/site" "$dir/serve.out" --video-key sweep-key
"$build/quorvel-drive" --data-dir "$dir/data" --seed 3 --set "video_api_url=$serve_url" \
  --set video_api_key=sweep-key --set "video_media_url=$serve_url/video/media/{id}.mp4" "$script"
