#!/bin/sh
# Equips a weapon, an outfit and an accessory in the shop, then plays a
# quick level; then starts the game again on the same data folder. Both
# levels' runners must carry the frying pan, the winter courier body and the
# blue cap. Usage: equip_and_restart.sh DRIVE DATA SQLITE3 SCRIPTS_DIR
set -eu
drive=$1 data=$2 sqlite=$3 dir=$4
rm -rf "$data" && mkdir -p "$data"
"$sqlite" "$data/prefs.sqlite" < "$dir/shop_prefs.sql"
cd "$data"
for run in equip restart; do
  "$drive" --data-dir "$data" --seed 5 "$dir/$run.drive" > "$run.out"
  for part in Pan CourierBotSnow RunnerCapBlue; do
    if ! grep -q "^ *$part\( (inactive)\)\?$" "$run.out"; then
      echo "$run: the runner has no $part" >&2
      exit 1
    fi
  done
done
echo "the runner wore its shop choices in both runs"
