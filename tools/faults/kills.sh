#!/usr/bin/env bash
# kills.sh BUILD DATA [KILLS] [SEED]: starts the game through the driver
# KILLS times (default 200) on one data folder, each time playing kills.drive
# (settings, gems from a house card, a device import, a finished level, a
# video downloaded from the development server) and killing it with SIGKILL
# at a random moment. After each kill the store must be whole, nothing may
# have been set aside as damaged, every value the game held for 0.25 s or
# more before the kill must be on disk, and the next start must work.
set -euo pipefail
build=$(cd "$1" && pwd) data=$2 kills=${3:-200} seed=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
RANDOM=$seed
keys=(Gem IsMusicOn TotalGem -914245422_ScoreNum DIYtype-914245422)

rm -rf "$data" && mkdir -p "$data/site/video/media" "$data/profile"
data=$(cd "$data" && pwd)
profile=$data/profile
"$src/tests/e2e/songimport/make_music.sh" "$data/audio" >/dev/null
beat="(random(0)*2-1)*exp(-40*mod(t\,0.5))"
ffmpeg -loglevel error -y -f lavfi -i "color=c=0x3050a0:s=320x180:r=24:d=40" \
  -f lavfi -i "aevalsrc=$beat:s=44100:d=40" -c:v mpeg4 -c:a aac -shortest \
  "$data/site/video/media/beat_clip.mp4"
echo '[{"id": "beat_clip", "title": "Beat Clip", "duration": "PT0M40S"}]' > "$data/site/video/videos.json"
sqlite3 "$profile/prefs.sqlite" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('show_PlayGameWnd_first', 0),
    ('ShowNewUserReward', 1), ('Gem', 200), ('ResCoin', 1), ('HasClickDIYInfo', 1), ('HasFreeTryDIY', 1),
    ('OpenRateUsCount', 2), ('GameDayofYear', 2026152);
SQL

. "$src/tests/e2e/start_serve.sh"
start_serve "$build/quorvel-serve" "$data/site" "$data/serve.out" --video-key kill-key
url=$serve_url

now() { date +%s.%N; }
# drive SCRIPT OUT: the driver in the background, its lines stamped with the
# wall time they were printed at; sets $pid. The date is fixed so that the
# day's prompts (rating, daily counts) stay as the profile set them.
drive() {
  rm -f "$data/lines" && mkfifo "$data/lines"
  while IFS= read -r line; do printf '%s %s\n' "$(now)" "$line"; done < "$data/lines" > "$2" &
  stamper=$!
  (cd "$profile" && exec stdbuf -oL "$build/quorvel-drive" --data-dir "$profile" --seed "$seed" \
      --date 2026-06-01T12:00:00 --set "music_dir=$data/audio/music" \
      --set "video_api_url=$url" --set video_api_key=kill-key \
      --set "video_media_url=$url/video/media/{id}.mp4" "$1") > "$data/lines" 2> "$2.log" &
  pid=$!
}
stored() { sqlite3 "$profile/prefs.sqlite" "SELECT value FROM prefs WHERE key = '$1'"; }
fail() { echo "kills: kill $1: $2" >&2; exit 1; }

# One pass without a kill gives the span the kills are spread over.
start=$(now)
drive "$here/kills.drive" "$data/pass.out"
wait "$pid" || fail 0 "the uninterrupted pass failed (see $data/pass.out.log)"
wait "$stamper" || true
span=$(awk -v a="$(now)" -v b="$start" 'BEGIN { printf "%.3f", a - b }')
echo "kills: one pass takes ${span}s"

declare -a last
for k in "${!keys[@]}"; do last[k]=$(stored "${keys[k]}"); done
for i in $(seq "$kills"); do
  out="$data/kill.out"
  delay=$(awk -v s="$span" -v r="$RANDOM" 'BEGIN { printf "%.3f", s * r / 32767 }')
  drive "$here/kills.drive" "$out"
  sleep "$delay"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || fail "$i" "the start failed before the kill (see $out.log)"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  killed=$(now)
  wait "$pid" 2>/dev/null || true
  wait "$stamper" 2>/dev/null || true
  [ "$(sqlite3 "$profile/prefs.sqlite" 'PRAGMA integrity_check')" = ok ] || fail "$i" "the store is damaged"
  ls "$profile" | grep -q damaged && fail "$i" "a store was set aside as damaged"
  # Each group of five lines is one print of the tracked values.
  for k in "${!keys[@]}"; do
    now_value=$(stored "${keys[k]}")
    allowed=$(awk -v k="$k" -v n="${#keys[@]}" -v killed="$killed" -v last="${last[k]}" '
      { line[NR] = $0 }
      END {
        held = last; later = ""
        for (g = 0; (g + 1) * n <= NR; ++g) {
          split(line[g * n + k + 1], f, " ")
          value = substr(line[g * n + k + 1], length(f[1]) + 2)
          if (f[1] <= killed - 0.25) { held = value; later = "" } else later = later "\n" value
        }
        print held later
      }' "$out")
    held=$(head -1 <<< "$allowed")
    # Gems, gems earned and the best score only grow here: a value above the one held is a later
    # gain that the kill came before printing.
    if [ "$k" -ne 1 ] && [ "$k" -ne 4 ]; then
      [ "${now_value:-0}" -ge "${held:-0}" ] && allowed=$now_value
    fi
    grep -qxF -- "$now_value" <<< "$allowed" ||
      fail "$i" "${keys[k]} is '$now_value' after a kill ${delay}s in; it was '$held' 0.25 s before"
    last[k]=$now_value
  done
done
# The start after the last kill.
drive "$here/kills.drive" "$data/after.out"
for _ in $(seq 600); do
  [ "$(wc -l < "$data/after.out")" -ge "${#keys[@]}" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$(wc -l < "$data/after.out")" -ge "${#keys[@]}" ] || fail "$kills" "the start after the last kill failed"
echo "kills: $kills kills, every start worked and kept its progress"
