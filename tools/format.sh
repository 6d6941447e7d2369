#!/usr/bin/env bash
# Formats the C++ sources with clang-format.
#   tools/format.sh                 every tracked and new source
#   tools/format.sh PATH...         only the sources under these files or folders
#   tools/format.sh --check [PATH...]   only reports
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
# Paths given relative to the caller's folder are made relative to the root.
paths=()
for p in "$@"; do paths+=("$(realpath --relative-to="$root" "$p")"); done
# Tracked and new sources that exist (a file deleted but not yet committed is skipped).
mapfile -t files < <(cd "$root" && git ls-files -co --exclude-standard -- "${paths[@]}" |
  grep -E '\.(cpp|h)$' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
cd "$root"
if [ $check -eq 1 ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
