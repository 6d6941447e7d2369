#!/bin/sh
# make_sheets.sh BUILD OUTDIR: contact sheets of the running game.
#
#   OUTDIR/scene-<id>-<Name>.png  each level scene in its three palettes and in fever
#   OUTDIR/scenes.png             all scenes on one sheet
#   OUTDIR/windows-<Language>.png every window of the game, in each language
#   OUTDIR/shots/                 the single pictures, 540 x 960
#
# BUILD is a build folder with quorvel-drive and quorvel-serve (which serves
# the video search and its video). Runs go four at a time, each on its own
# data folder; a run that fails is named and the others go on.
# SHEETS_LANGUAGES picks the languages, SHEETS_SCENES=0 leaves the scenes out.
set -u
# One run (from the queue below): --run NAME DIR SCRIPT. Window shots land
# in DIR/shots, scene shots where the script names them.
if [ "${1:-}" = --run ]; then
    cd "$3/shots" 2>/dev/null || cd "$3"
    # A run may bring its own music folder and options (DIR/music, DIR/args).
    music=$SHEETS_MUSIC
    [ -d "$3/music" ] && music=$3/music
    args=$(cat "$3/args" 2>/dev/null)
    # shellcheck disable=SC2086
    if "$SHEETS_DRIVE" --data-dir "$3/data" --set "music_dir=$music" --seed 5 $SHEETS_VIDEO $args "$3/$4" \
        >"$3/out.log" 2>"$3/err.log"; then
        echo "ok      $2"
    else
        echo "FAILED  $2: $(grep -m1 "$4" "$3/err.log")"
    fi
    # What a run lacks: templates, materials, sprites, sounds and texts.
    grep -h "no template\|not in the package\|no material named\|no sprite named\|Empty sprite\|Load Sound error\|leaves out a component" \
        "$3/err.log" | sort -u | sed "s/^/        $2: /"
    exit 0
fi
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD OUTDIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
drive=$(cd "$1" && pwd)/quorvel-drive
mkdir -p "$2"
out=$(cd "$2" && pwd)
jobs=${SHEETS_JOBS:-4}
languages=${SHEETS_LANGUAGES:-English German Japanese Thai Arabic ChineseSimplified}
font=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf

for tool in sqlite3 montage ffmpeg; do
    command -v $tool >/dev/null || { echo "make_sheets: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done
[ -x "$drive" ] || { echo "make_sheets: no quorvel-drive in $1" >&2; exit 1; }
serve=$(cd "$1" && pwd)/quorvel-serve
[ -x "$serve" ] || { echo "make_sheets: no quorvel-serve in $1" >&2; exit 1; }

work=$out/work
rm -rf "$work" "$out/shots"
mkdir -p "$work" "$out/shots"
export SDL_VIDEODRIVER=offscreen SHEETS_DRIVE="$drive" SHEETS_MUSIC="$work/music"

# A profile past the lesson in a language: LANGUAGE DATA-DIR [EXTRA SQL].
profile() {
    mkdir -p "$2"
    sqlite3 "$2/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
        INSERT INTO prefs VALUES ('Language', '$1'), ('NeedTutorial', 0), ('FirstTutorial', 0),
        ('show_PlayGameWnd_first', 0), ('HasClickDIYInfo', 0), ('1002_StarNum', 2); ${3:-}"
}

# ---- the video site: one clip with a clear beat, found by "night drive" ----
site=$work/site
mkdir -p "$site/video/media"
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=320x180:rate=25:duration=30" \
    -f lavfi -i "aevalsrc='0.8*sin(2*PI*660*t)*exp(-30*mod(t\,0.5))':s=44100:d=30" \
    -c:v mpeg4 -q:v 6 -c:a aac -b:a 96k -movflags +faststart -shortest "$site/video/media/drive_01.mp4"
cat >"$site/video/videos.json" <<'EOF'
[
 {"id": "drive_01", "title": "Night Drive through Lantern Town (extended)", "duration": "PT0M30S"}
]
EOF
"$serve" "$site" --port 0 --video-key sheets >"$work/serve.out" 2>&1 &
serve_pid=$!
trap 'kill "$serve_pid" 2>/dev/null' EXIT
for _ in $(seq 200); do
    grep -q '^video_api_url = ' "$work/serve.out" 2>/dev/null && break
    sleep 0.1
done
url=$(sed -n 's/^video_api_url = //p' "$work/serve.out")
url=${url%/}
[ -n "$url" ] || { echo "make_sheets: the development server did not start" >&2; exit 1; }
export SHEETS_VIDEO="--set video_api_url=$url --set video_api_key=sheets --set video_media_url=$url/video/media/{id}.mp4"

# ---- the scenes ----
# A song of each scene plays it; a scene without a song of its own (the
# video stage) is played by the first song on it.
songs=$root/content/Tables/SongData_and_en.txt
scenes=$root/content/Tables/SceneData_NewPd.txt
: >"$work/jobs"
[ "${SHEETS_SCENES:-1}" = 0 ] || awk -F'\t' 'NR > 2 && $1 ~ /^20[0-9][0-9]$/ { print $1, $2 }' "$scenes" | while read -r id name; do
    song=$(awk -F'\t' -v s="$id" 'NR > 2 && $15 == s { print $1; exit }' "$songs")
    if [ ! -f "$root/content/scenes/$name.xml" ]; then
        echo "scene $id $name: not in this build yet, left out" | tee -a "$work/missing"
        continue
    fi
    dir=$work/scene-$id
    mkdir -p "$dir"
    for palette in 1 2 3; do
        cat >"$dir/palette$palette.xml" <<EOF
<template>
  <object name="LevelQuickPlay"><LevelQuickPlay songId="${song:-1001}" sceneId="$id" palette="$palette"/></object>
</template>
EOF
    done
    {
        echo "until LevelWnd 30"
        for palette in 1 2 3; do
            echo "open palette$palette.xml"
            echo "until PlayGameWnd/BtnPlay 30"
            echo "gone LoadingWnd 30"
            echo "wait 0.5"
            echo "tap PlayGameWnd/BtnPlay"
            # Past the camera's fly-in, before the chart's first colour change.
            echo "play 0 2.5"
            echo "shot $out/shots/scene-$id-$name-palette$palette.png"
        done
        echo "play 0 fever"
        echo "shot $out/shots/scene-$id-$name-fever.png"
    } >"$dir/scene.drive"
    profile English "$dir/data"
    echo "scene-$id $dir scene.drive" >>"$work/jobs"
done

# ---- the windows, a walk of several parts in each language ----
music=$work/music
mkdir -p "$music"
ffmpeg -loglevel error -y -f lavfi -i "aevalsrc=(random(0)*2-1)*exp(-40*mod(t\,0.5)):s=44100:d=30" \
    -c:a libmp3lame "$music/Night Drive.mp3"
for lang in $languages; do
    for part in home level revive console import import-many video search season story; do
        dir=$work/$lang-$part
        mkdir -p "$dir/shots"
        case $part in
            story)  # A first start: the story comes before everything.
                mkdir -p "$dir/data"
                sqlite3 "$dir/data/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
                    INSERT INTO prefs VALUES ('Language', '$lang');" ;;
            home)  # Counts of five and six figures in the currency bar.
                profile "$lang" "$dir/data" "INSERT INTO prefs VALUES ('TotalStar', 12480),
                    ('Gem', 123456), ('ResCoin', 10500);" ;;
            video)  # The newcomer's gift is met after the import: not over these results.
                profile "$lang" "$dir/data" "INSERT INTO prefs VALUES ('ShowNewUserReward', 1);" ;;
            *) profile "$lang" "$dir/data" ;;
        esac
        case $part in
            import-many)  # Several songs, one of them with a long name.
                mkdir -p "$dir/music"
                for name in "A Long Night Drive through Lantern Town before the Sun Comes Up" \
                    "Back Alley Beat" "Coin City" "Deep Current (live)" "Ember"; do
                    cp "$music/Night Drive.mp3" "$dir/music/$name.mp3"
                done ;;
            season)
                cp "$here/season.json" "$dir/"
                echo "--date 2026-12-24T08:30:00 --set remote_config_file=$dir/season.json" >"$dir/args" ;;
        esac
        cp "$here/$part.drive" "$dir/"
        echo "$lang-$part $dir $part.drive" >>"$work/jobs"
    done
done

xargs -P "$jobs" -L 1 "$0" --run <"$work/jobs" | tee "$work/runs.log"

# ---- the sheets ----
sheet() {  # OUTPUT COLUMNS FILES...
    target=$1 columns=$2
    shift 2
    [ $# -gt 0 ] || return 0
    montage -font "$font" -pointsize 18 -fill white -background '#1d1b2b' -label '%t' "$@" \
        -tile "${columns}x" -geometry 270x480+8+8 "$target"
}
for lang in $languages; do
    for f in "$work/$lang"-*/shots/*.png; do
        [ -f "$f" ] && cp "$f" "$out/shots/$lang-$(basename "$f")"
    done
    # shellcheck disable=SC2046
    sheet "$out/windows-$lang.png" 7 $(ls "$out/shots/$lang-"*.png 2>/dev/null)
done
for f in "$out"/shots/scene-*-palette1.png; do
    [ -f "$f" ] || continue
    base=${f%-palette1.png}
    # shellcheck disable=SC2046
    sheet "$out/$(basename "$base").png" 4 $(ls "$base"-palette?.png "$base"-fever.png 2>/dev/null)
done
# Two scenes a row, each in its palettes and then in fever.
# shellcheck disable=SC2046
sheet "$out/scenes.png" 8 $(for f in "$out"/shots/scene-*-palette1.png; do
    [ -f "$f" ] && ls "${f%-palette1.png}"-palette?.png "${f%-palette1.png}"-fever.png 2>/dev/null
done)
[ -f "$work/missing" ] && cat "$work/missing"
ls "$out"/*.png
! grep -q FAILED "$work/runs.log"
