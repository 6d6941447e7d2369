# Sourced by test scripts: start_serve SERVE SITE OUT [OPTION...] starts the
# development server on the folder SITE at a free loopback port, writing what
# it prints to OUT, stops it when the script exits, and sets serve_url to its
# address (no trailing "/"), the value of video_api_url and resource_url.
start_serve() {
  local program="$1" site="$2" out="$3"
  shift 3
  "$program" "$site" --port 0 "$@" > "$out" &
  serve_pid=$!
  trap 'kill "$serve_pid" 2>/dev/null || true' EXIT
  # Up to 20 s: a loaded machine or a sanitizer build starts slowly.
  for _ in $(seq 200); do
    grep -q '^video_api_url = ' "$out" 2>/dev/null && break
    kill -0 "$serve_pid" 2>/dev/null || break
    sleep 0.1
  done
  serve_url=$(sed -n 's/^video_api_url = //p' "$out")
  serve_url="${serve_url%/}"
  [ -n "$serve_url" ] || { echo "the development server did not start: $out" >&2; return 1; }
}
