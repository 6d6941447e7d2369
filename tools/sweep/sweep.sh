#!/usr/bin/env bash
# sweep.sh BUILD OUTDIR: drives the whole game and fails on any warning or
# error it logs.
#
# The roads: every level scene in normal, hard and endless mode (its own
# song; a scene without a hard song of its own takes song 1002), the lesson,
# a festival level, the video level of a video fetched from the development
# server, the device import, and every window (library, pre-level, results,
# revive, pause, shop, settings, calibration, festival and ranking, search,
# dialogs, the console). Each road runs BUILD/quorvel-drive on a data folder
# of its own, four at a time.
#
#   OUTDIR/scene-<id>-<Name>-<mode>.png  each scene in each mode, in its run
#   OUTDIR/effects/                      the moments of effects.txt
#   OUTDIR/roads/<road>/                 each road's logs, data and shots
#   OUTDIR/report.txt                    what the sweep found
#
# It ends non-zero when a road fails or logs a missing lookup, a warning or
# an error that expected.txt does not excuse; each is listed with its road.
set -u
# The whole script is read before it runs: an edit during a sweep does not
# change the sweep.
{
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
e2e=$root/tests/e2e

# One road (from the queue below): --road DIR. DIR/run.sh is its command.
if [ "${1:-}" = --road ]; then
    dir=$2
    cd "$dir" || exit 0
    start=$(date +%s)
    if bash "$dir/run.sh" >"$dir/out.log" 2>"$dir/err.log"; then
        echo "ok      $(basename "$dir") ($(($(date +%s) - start)) s)"
    else
        echo "FAILED  $(basename "$dir") ($(($(date +%s) - start)) s): $(grep -v '^\[' "$dir/err.log" | tail -n 1)"
        : >"$dir/failed"
    fi
    exit 0
fi
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD OUTDIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
drive=$build/quorvel-drive
mkdir -p "$2"
out=$(cd "$2" && pwd)
jobs=${SWEEP_JOBS:-4}
for tool in sqlite3 ffmpeg; do
    command -v $tool >/dev/null || { echo "sweep: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done
[ -x "$drive" ] || { echo "sweep: no quorvel-drive in $1" >&2; exit 1; }
[ -x "$build/quorvel-serve" ] || { echo "sweep: no quorvel-serve in $1" >&2; exit 1; }

roads=$out/roads
rm -rf "$roads" "$out"/scene-*.png "$out/effects" "$out/report.txt"
mkdir -p "$roads"
export SDL_VIDEODRIVER=offscreen

# A returning player's profile, past the lesson and the pre-level window's
# guide, in English, with two stars for every song: hard and endless are
# open. DIR [SQL].
profile() {
    mkdir -p "$1"
    local stars
    stars=$(awk -F'\t' 'NR > 2 && $1 ~ /^[0-9]+$/ { printf ", (\x27%s_StarNum\x27, 2)", $1 }' \
        "$root/content/Tables/SongData_and_en.txt")
    sqlite3 "$1/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
        INSERT INTO prefs VALUES ('Language', 'English'), ('NeedTutorial', 0), ('FirstTutorial', 0),
        ('show_PlayGameWnd_first', 0), ('ShowNewUserReward', 1), ('game_enter_first', 0) $stars;
        ${2:-}"
}

# A road: NAME COMMAND... ; the command runs in the road's folder, whose
# data/ is the profile.
road() {
    local name=$1 dir=$roads/$1
    shift
    mkdir -p "$dir"
    printf '%s\n' "$*" >"$dir/run.sh"
    echo "$dir" >>"$roads/queue"
}
# A driver run of SCRIPT on the road's profile: NAME SCRIPT [OPTION...].
drive_road() {
    local name=$1 script=$2
    shift 2
    # The system country is the United States: CoinCity's balloon shows.
    road "$name" "exec env LC_ALL=en_US.UTF-8 '$drive' --data-dir data $* '$script'"
}

# ---- the video level, first: its road takes longest ----
road video "exec '$here/video_level.sh' '$build' '$e2e' '$here/video_level.drive' ."
profile "$roads/video/data"

# ---- the scenes, each in each mode ----
songs=$root/content/Tables/SongData_and_en.txt
awk -F'\t' 'NR > 2 && $1 ~ /^20[0-9][0-9]$/ { print $1, $2 }' "$root/content/Tables/SceneData_NewPd.txt" |
    while read -r id name; do
        own=$(awk -F'\t' -v s="$id" 'NR > 2 && $15 == s { print $1; exit }' "$songs")
        hard=$(awk -F'\t' -v s="$id" 'NR > 2 && $15 == s && $27 == 1 { print $1; exit }' "$songs")
        for mode in normal hard endless; do
            song=${own:-1001}
            [ $mode = normal ] || song=${hard:-1002}
            dir=$roads/scene-$id-$name-$mode
            mkdir -p "$dir"
            profile "$dir/data"
            printf '<template>\n  <object name="LevelQuickPlay"><LevelQuickPlay songId="%s" sceneId="%s"/></object>\n</template>\n' \
                "$song" "$id" >"$dir/play.xml"
            shot=$out/scene-$id-$name-$mode
            {
                echo "until LevelWnd 30"
                echo "gone LoadingWnd 30"
                echo "open play.xml"
                echo "until PlayGameWnd/BtnPlay 30"
                echo "gone LoadingWnd 30"
                echo "wait 1"
                [ $mode = hard ] && echo "tap PlayGameWnd/hardToggle"
                [ $mode = endless ] && echo "tap PlayGameWnd/EndlessToggle"
                echo "wait 0.5"
                echo "tap PlayGameWnd/BtnPlay"
                # Past the camera's fly-in.
                echo "play 0 4"
                echo "shot $shot.png"
                if [ $mode = normal ]; then
                    echo "play 0 fever"
                    echo "shot $shot-fever.png"
                fi
                echo "play"
                if [ $mode = endless ]; then
                    # The next round's banner, its faster run, then no
                    # touches until the revive window; its way back.
                    echo "wait 0.5"
                    echo "shot $shot-round2.png"
                    echo "wait 4"
                    echo "shot $shot-round2-run.png"
                    echo "until ReviveWnd 240"
                    echo "wait 2"
                    echo "tap ReviveWnd/BtnBack"
                fi
                echo "until SettlementWnd 60"
                echo "wait 3"
                echo "shot results.png"
                echo "tap SettlementWnd/BtnHomeMenu"
                echo "until LevelWnd 10"
                echo "wait 1"
            } >"$dir/scene.drive"
            drive_road "scene-$id-$name-$mode" "$dir/scene.drive" --seed 5
        done
    done

# ---- effects, shot at the moments they show (effects.txt) ----
mkdir -p "$out/effects"
grep -v '^#' "$here/effects.txt" | while IFS=$'\t' read -r name song scene mode times; do
    dir=$roads/effect-$name
    mkdir -p "$dir"
    profile "$dir/data"
    printf '<template>\n  <object name="LevelQuickPlay"><LevelQuickPlay songId="%s" sceneId="%s"/></object>\n</template>\n' \
        "$song" "$scene" >"$dir/play.xml"
    {
        printf '%s\n' "until LevelWnd 30" "gone LoadingWnd 30" "open play.xml" "until PlayGameWnd/BtnPlay 30" \
            "gone LoadingWnd 30" "wait 1"
        [ "$mode" = endless ] && printf '%s\n' "tap PlayGameWnd/EndlessToggle" "wait 0.5"
        echo "tap PlayGameWnd/BtnPlay"
        for t in $times; do
            if [ "$t" = end ]; then
                echo "play"
                for s in 1 2 3 4; do echo "wait 0.8" && echo "shot $out/effects/$name-end$s.png"; done
            else
                echo "play 0 $t" && echo "shot $out/effects/$name-$t.png"
            fi
        done
    } >"$dir/effect.drive"
    drive_road "effect-$name" "$dir/effect.drive" --seed 5
done

# ---- the lesson, the modes and the results ----
lesson() { mkdir -p "$1" && sqlite3 "$1/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES ('NeedTutorial', 1), ('FirstTutorial', 0);"; }
drive_road lesson "$e2e/tutorial_run.drive"
lesson "$roads/lesson/data"
drive_road first-run "$e2e/first_run.drive"
drive_road results-gift "$e2e/results_gift.drive" --seed 11
# The e2e scripts' own profiles: SQL file, then one more statement.
sql_profile() { mkdir -p "$1" && sqlite3 "$1/prefs.sqlite" ".read $2" "${3:-SELECT 1 WHERE 0}"; }
for script in hard_mode_run death_and_revive checkpoint_revive card_enter; do
    drive_road "$script" "$e2e/$script.drive"
done
for script in hard_mode_run checkpoint_revive card_enter; do
    sql_profile "$roads/$script/data" "$e2e/modes_prefs.sql"
done
# The profile whose revive goes back a little way from the death.
sql_profile "$roads/death_and_revive/data" "$e2e/modes_prefs.sql" "INSERT INTO prefs VALUES ('OtherChannel', 'Revive')"
for script in results_states results_buttons; do
    drive_road "$script" "$e2e/$script.drive" --seed 11
    sql_profile "$roads/$script/data" "$e2e/results_prefs.sql"
done

# ---- the windows ----
for part in home level revive console; do
    drive_road "windows-$part" "$here/../sheets/$part.drive" --seed 5
    profile "$roads/windows-$part/data" "INSERT INTO prefs VALUES ('HasClickDIYInfo', 0)"
done
drive_road windows-story "$here/../sheets/story.drive" --seed 5
for script in shop_tabs house_ad reward_cards over_results; do
    drive_road "shop-$script" "$e2e/shop/$script.drive" --seed 5
    sql_profile "$roads/shop-$script/data" "$e2e/shop/shop_prefs.sql" "INSERT INTO prefs VALUES ('Language', 'English')"
done
for script in switches languages console profile_about console_look; do
    drive_road "settings-$script" "$e2e/settings/$script.drive"
    mkdir -p "$roads/settings-$script/data"
    sqlite3 "$roads/settings-$script/data/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
        INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('IsVisualEffect', 1), ('Language', 'English');"
done
drive_road calibration "$e2e/calibration/calibration.drive"
profile "$roads/calibration/data"
drive_road currency-preview "$e2e/currency_preview.drive" --seed 5

# ---- the winter festival: its windows, and a level with its snowflakes ----
festival="--date 2026-12-24T08:30:00 --set remote_config_file=$e2e/season/festival.json"
drive_road festival "$e2e/season/festival.drive" "$festival"
profile "$roads/festival/data"
drive_road festival-level "$here/festival_level.drive" "$festival"
profile "$roads/festival-level/data"

# ---- the device import ----
music=$roads/music
"$e2e/songimport/make_music.sh" "$music" >/dev/null
for script in import shots; do
    drive_road "import-$script" "$e2e/songimport/$script.drive" "--set music_dir=$music/music"
    sql_profile "$roads/import-$script/data" "$e2e/songimport/import_prefs.sql" "INSERT INTO prefs VALUES ('HasClickDIYInfo', 0)"
done
drive_road windows-import "$here/../sheets/import.drive" "--set music_dir=$music/music"
profile "$roads/windows-import/data" "INSERT INTO prefs VALUES ('HasClickDIYInfo', 0)"
# The video search window is walked by the video level road below, which
# serves the search its answers; the sheets' own walk needs the sheets' site.

# ---- all roads, four at a time; then what they logged ----
xargs -P "$jobs" -L 1 "$0" --road <"$roads/queue" | tee "$roads/runs.log"

# Lines that a road logs on purpose; a line of expected.txt is "ROAD<TAB>REGEX".
report=$out/report.txt
: >"$report"
while read -r dir; do
    name=$(basename "$dir")
    [ -f "$dir/failed" ] && echo "$name: FAILED: $(grep -v '^\[' "$dir/err.log" | tail -n 1)" >>"$report"
    grep -a '^\[WARN\]\|^\[ERROR\]' "$dir/err.log" | sort -u | while IFS= read -r line; do
        excused=0
        while IFS=$'\t' read -r who pattern; do
            case $who in '#'* | '') continue ;; esac
            # shellcheck disable=SC2053
            [[ $name == $who ]] && [[ $line =~ $pattern ]] && excused=1 && break
        done <"$here/expected.txt"
        [ $excused = 0 ] && echo "$name: $line" >>"$report"
    done
done <"$roads/queue"
echo
echo "$(wc -l <"$roads/queue") roads, $(ls "$out"/scene-*.png 2>/dev/null | wc -l) scene shots in $out"
if [ -s "$report" ]; then
    echo "Found:"
    sort "$report"
    grep -c 'missing ' "$report" | sed 's/$/ missing lookups/'
    exit 1
fi
echo "No missing lookup, warning or error."
exit 0
}
