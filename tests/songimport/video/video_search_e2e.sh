#!/usr/bin/env bash
# Starts the development server on a folder of made-up videos, then drives the
# video search against it: serve drive sqlite3 prefs.sql script data-dir
set -euo pipefail
serve="$1" drive="$2" sqlite="$3" prefs="$4" script="$5" data="$6"
rm -rf "$data" && mkdir -p "$data/game" "$data/site/video"
"$sqlite" "$data/game/prefs.sqlite" ".read $prefs"
cat > "$data/site/video/videos.json" <<'JSON'
[
 {"id": "nd_0001", "title": "Night Drive (synth)", "duration": "PT3M10S"},
 {"id": "nd-0002", "title": "Night Drive Remix", "duration": "PT4M59S"},
 {"id": "nd_long", "title": "Night Drive Extended", "duration": "PT5M"},
 {"id": "chan_1", "title": "Night Drive Channel", "kind": "channel"},
 {"id": "bad id!", "title": "Night Drive Bad Id", "duration": "PT3M"},
 {"id": "nd_ftp", "title": "Night Drive Odd", "thumb": "ftp://example.invalid/a.png", "duration": "PT3M"},
 {"id": "nd_0003", "title": "Night Drive Live", "duration": "PT2M5S"},
 {"id": "broken_1", "title": "Broken Picture", "duration": "PT3M"}
]
JSON
. "$(dirname "$0")/../../e2e/start_serve.sh"
start_serve "$serve" "$data/site" "$data/serve.out" --video-key e2e-key
url="$serve_url"
"$drive" --data-dir "$data/game" --seed 5 --set "video_api_url=$url" \
  --set video_api_key=e2e-key "$script"
