#!/usr/bin/env bash
# Formats the C++ sources with clang-format; --check only reports.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Tracked and new sources that exist (a file deleted but not yet committed is skipped).
mapfile -t files < <(cd "$root" && git ls-files -co --exclude-standard -- '*.cpp' '*.h' |
  while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
cd "$root"
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
