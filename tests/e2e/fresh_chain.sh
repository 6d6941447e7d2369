#!/usr/bin/env bash
# fresh_chain.sh BUILD SOURCE DATA: one player's way through the whole game
# from a fresh profile (fresh_chain.drive), with a music folder for the
# device import and the development server for the video import.
set -euo pipefail
build="$1" src="$2" data="$3"
rm -rf "$data" && mkdir -p "$data/site/video/media"
"$src/songimport/make_music.sh" "$data/audio"
# A 65 s video whose sound is the import tests' beat: a noise burst every half second.
beat="(random(0)*2-1)*exp(-40*mod(t\,0.5))"
ffmpeg -loglevel error -y -f lavfi -i "color=c=0x3050a0:s=320x180:r=24:d=65" \
  -f lavfi -i "aevalsrc=$beat:s=44100:d=65" -c:v mpeg4 -c:a aac -shortest \
  "$data/site/video/media/beat_clip.mp4"
cat > "$data/site/video/videos.json" <<'JSON'
[{"id": "beat_clip", "title": "Beat Clip", "duration": "PT1M5S"}]
JSON
source "$src/start_serve.sh"
start_serve "$build/quorvel-serve" "$data/site" "$data/serve.out" --video-key chain-key
url="$serve_url"
mkdir -p "$data/profile" && cd "$data/profile"
"$build/quorvel-drive" --data-dir "$data/profile" --seed 3 \
  --set "music_dir=$data/audio/music" --set "video_api_url=$url" \
  --set video_api_key=chain-key --set "video_media_url=$url/video/media/{id}.mp4" \
  "$src/fresh_chain.drive"
