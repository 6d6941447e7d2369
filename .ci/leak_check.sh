#!/usr/bin/env bash
# leak_check.sh COMMAND...: runs a driven game's test under the sanitizers with
# leak detection on. Mesa's software GL driver, loaded and unloaded again by
# SDL, leaves a few allocations that no suppression can name (the module is
# gone when the leaks are reported, so their stacks end in "<unknown
# module>"); only leaks whose stacks reach a module still loaded fail.
set -uo pipefail
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ASAN_OPTIONS="detect_leaks=1:exitcode=86" "$@" 2> >(tee "$log" >&2)
status=$?
wait
[ "$status" -eq 86 ] || exit "$status"
# A leak report replaces the exit status: a failed script line still fails.
grep -q "\.drive: line [0-9]*: " "$log" && exit 1
grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" || exit "$status"
grep -q "ERROR: AddressSanitizer\|runtime error" "$log" && exit "$status"
# A leak block is named ours when a frame past the allocator names a module
# other than the sanitizer runtime.
ours=$(awk '/^(Direct|Indirect) leak/ {block=1; next}
            block && /^$/ {block=0}
            block && /#[1-9][0-9]* / && !/<unknown module>/ && !/libasan\.so/ {print}' "$log")
if [ -n "$ours" ]; then
  echo "leaks in loaded code:" >&2
  echo "$ours" >&2
  exit 1
fi
echo "leak check: only leaks of the unloaded GL driver" >&2
exit 0
