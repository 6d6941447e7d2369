# Sourced by the video level tests.

# clip FILE SECONDS: a moving test picture over a click on every half second
# (120 beats a minute).
clip() {
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=320x180:rate=25:duration=$2" \
    -f lavfi -i "aevalsrc='0.8*sin(2*PI*660*t)*exp(-30*mod(t\,0.5))':s=44100:d=$2" \
    -c:v mpeg4 -q:v 6 -c:a aac -b:a 96k -movflags +faststart -shortest "$1"
}

# check_clock LOG: the worst gap between the game's clock and the video's, in
# ms, of each level in LOG must be 50 ms or less.
check_clock() {
  local gaps
  gaps=$(sed -n 's/.*video clock: worst gap \([0-9.]*\) ms.*/\1/p' "$1")
  [ -n "$gaps" ] || { echo "no video level was measured in $1" >&2; exit 1; }
  echo "video clock gaps (ms): $gaps"
  for gap in $gaps; do
    awk -v g="$gap" 'BEGIN { exit !(g <= 50) }' || { echo "the game clock strayed $gap ms from the video" >&2; exit 1; }
  done
}
