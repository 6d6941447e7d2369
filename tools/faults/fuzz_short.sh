#!/bin/sh
# Runs every libFuzzer target over its seed corpus and then for SECONDS more
# (default 20) each. Builds the targets first in a clang build folder
# (default build-fuzz). Exit 1 when a target finds a fault; its input is kept
# under BUILD/fuzz-out/<target>/. Exit 2 when the targets do not build: that
# is a build failure, shown with its errors, never a fault found.
#   tools/faults/fuzz_short.sh [BUILD] [SECONDS]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build-fuzz"}
seconds=${2:-20}
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }

mkdir -p "$build"
log="$build/fuzz-build.log"
build_failed() {
  echo "fuzz: the fuzz targets did not build; the end of $log:" >&2
  tail -40 "$log" >&2
  exit 2
}
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQV_FUZZ=ON -DQV_WERROR=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" >"$log" 2>&1 || build_failed
fi
ninja -C "$build" -j4 qv_fuzz_all >>"$log" 2>&1 || build_failed

status=0
for name in tables versions colors records analysis_cache server_json game_server; do
  out="$build/fuzz-out/$name"
  rm -rf "$out" && mkdir -p "$out/corpus"
  # New inputs go to the build folder's copy; the seeds in the tree stay as they are.
  if "$build/tests/fuzz/fuzz_$name" "$out/corpus" "$root/tests/fuzz/corpus/$name" \
       -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=1024 \
       -artifact_prefix="$out/" -print_final_stats=1 >"$out/log" 2>&1; then
    echo "fuzz_$name: ok, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/log" | grep -o '[0-9]*$') runs in ${seconds}s"
  else
    echo "fuzz_$name: FAULT, see $out/log" >&2
    grep -m3 -E 'ERROR|runtime error|SUMMARY' "$out/log" >&2 || true
    status=1
  fi
done
exit $status
