#!/usr/bin/env bash
# hostile.sh BUILD WORK [ROUNDS] [WAIT]: the game against a hostile resource
# storage and game server (quorvel-serve's fault modes), one case a start:
#   calm          a sound storage and server: the memory baseline
#   nul           a listed name with a NUL byte ("x/..\0/nul.txt"); then a
#                 start on a cached list holding that name, storage down
#   endless-list  the all-groups version list announces 50 GB, never ends
#   unsized-list  the same without a length
#   endless-file  a listed table whose body never ends
#   unsized-file  the same without a length
#   wrong         a table whose bytes are not the ones its list gives
#   stall         the all-groups version list stalls after its headers
#   picture       a video thumbnail of 16000 x 16000 pixels in 250 KB
# (A game-server socket that floods lines is FloodedNetManagerTest's: the
# game's scenes carry no game-server client, so a start never opens one.)
# Every start must reach the library, search the videos, play on for WAIT
# seconds (default 10), keep the player's gems, name the fault in its log
# where it has one, and stay within 256 MB of the calm start's peak memory
# (max RSS, /usr/bin/time). Each case prints its peak. ROUNDS repeats the
# whole set (default 1). Needs sqlite3 and /usr/bin/time.
set -euo pipefail
build=$(cd "$1" && pwd) work=$2 rounds=${3:-1} wait=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
margin_kb=$((256 * 1024))

fail() { echo "hostile: $1" >&2; exit 1; }

# site CASE: the served folder: one table, version lists far above the
# package's, and one video whose id picks its thumbnail.
site() {
  local dir=$work/$1/site video=calm_1
  [ "$1" = picture ] && video=huge_1
  mkdir -p "$dir/game-141/tables" "$dir/music" "$dir/video"
  printf 'id|name\n1|hostile\n' > "$dir/game-141/tables/Hostile.txt"
  "$build/quorvel-serve" --write-versions "$dir" --version 100000 > /dev/null
  echo "[{\"id\": \"$video\", \"title\": \"Hostile Clip\", \"duration\": \"PT3M\"}]" \
    > "$dir/video/videos.json"
  case $1 in
    nul) printf 'x/..\0/nul.txt|AAAAAAAAAAAAAAAAAAAAAAAAAAA=|5\n' >> "$dir/game-141.ver.txt" ;;
    wrong) printf 'id|name\n1|HOSTILE\n' > "$dir/game-141/tables/Hostile.txt" ;;
  esac
}

profile() {
  mkdir -p "$1"
  sqlite3 "$1/prefs.sqlite" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('show_PlayGameWnd_first', 0),
    ('ShowNewUserReward', 1), ('Gem', 321), ('ResCoin', 1), ('OpenRateUsCount', 2),
    ('GameDayofYear', 2026152);
SQL
}

. "$here/../../tests/e2e/start_serve.sh"
# serve CASE OPTION...: the development server on the case's site; sets url
# and serve_pid. It is killed outright at the case's end: a stalled
# answer would hold a graceful stop for a minute.
serve() {
  local out=$work/$1/serve.out
  shift
  start_serve "$build/quorvel-serve" "$work/$case/site" "$out" --video-key hostile-key "$@"
  url=$serve_url
}

# start CASE NAME RESOURCE_URL: one start of the game through the driver,
# measured; prints and returns the peak in kB through $peak.
start() {
  local dir=$work/$1 name=$2 resources=$3
  sed -e "s/@WAIT@/$wait/" -e "s|@SHOT@|$dir/$name.png|" "$here/hostile.drive" > "$dir/$name.drive"
  if ! (cd "$dir/profile" && /usr/bin/time -v -o "$dir/$name.time" \
        "$build/quorvel-drive" --data-dir "$dir/profile" --seed 7 --date 2026-06-01T12:00:00 \
        --set "resource_url=$resources" --set "video_api_url=$url" \
        --set video_api_key=hostile-key "$dir/$name.drive") \
        > "$dir/$name.out" 2> "$dir/$name.log"; then
    tail -n 5 "$dir/$name.out" >&2
    fail "$1: the $name start failed (see $dir/$name.log)"
  fi
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/$name.time")
}

# named CASE NAME TEXT: the start's log names the fault.
named() {
  grep -qF -- "$3" "$work/$1/$2.log" || fail "$1: the log of the $2 start does not say \"$3\""
}

for round in $(seq "$rounds"); do
  calm_kb=0
  for case in calm nul endless-list unsized-list endless-file unsized-file wrong stall picture; do
    mkdir -p "$work/$case" && rm -rf "$work/$case"/*
    site "$case"
    profile "$work/$case/profile"
    case $case in
      endless-list) serve "$case" --endless allver-141.ver.txt ;;
      unsized-list) serve "$case" --unsized allver-141.ver.txt ;;
      endless-file) serve "$case" --endless game-141/tables/Hostile.txt ;;
      unsized-file) serve "$case" --unsized game-141/tables/Hostile.txt ;;
      stall) serve "$case" --stall allver-141.ver.txt ;;
      *) serve "$case" ;;
    esac
    start "$case" first "$url"
    [ "$case" = calm ] && calm_kb=$peak
    most=$peak
    cache=$work/$case/profile/vercache
    case $case in
      nul)
        named nul first "the name holds the control character 0x00"
        if tr -d -c '\000' < "$cache/game-141.ver.txt" | grep -q .; then
          fail "nul: the refused name was cached"
        fi
        # The cache as a game that took the name left it, marked for
        # download with its folder made; the storage is down.
        printf 'x/..\0/nul.txt|AAAAAAAAAAAAAAAAAAAAAAAAAAA=|5|19\n' >> "$cache/game-141.ver.txt"
        mkdir -p "$cache/game-141/x"
        start nul cached http://127.0.0.1:1
        named nul cached "name dropped, the name holds the control character 0x00"
        [ "$peak" -gt "$most" ] && most=$peak ;;
      endless-list) named "$case" first "the answer announces 53687091200 bytes" ;;
      unsized-list) named "$case" first "the answer goes past the 4194304 bytes allowed" ;;
      endless-file | unsized-file) named "$case" first "is larger than listed" ;;
      wrong)
        named wrong first "not taken: its hash is"
        [ ! -e "$cache/game-141/tables/Hostile.txt" ] || fail "wrong: the wrong bytes were stored" ;;
      picture) named picture first "refused: 16000 x 16000 pixels" ;;
    esac
    kill -9 "$serve_pid" 2>/dev/null || true
    wait "$serve_pid" 2>/dev/null || true
    echo "hostile: round $round $case: peak $((most / 1024)) MB"
    if [ "$case" != calm ] && [ "$most" -gt $((calm_kb + margin_kb)) ]; then
      fail "$case: peak $((most / 1024)) MB, the calm start took $((calm_kb / 1024)) MB"
    fi
  done
done
