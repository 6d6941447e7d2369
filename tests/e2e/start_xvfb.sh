# Sourced by test scripts: start_xvfb DIR starts a virtual X server of the
# game's portrait size, exports DISPLAY for it and stops it when the script
# exits. The server picks a free display itself (-displayfd) and needs no
# authority file, so tests running at once never race for a display number
# or a lock; what it prints goes to DIR/xvfb.log.
start_xvfb() {
  local dir="$1"
  mkdir -p "$dir"
  rm -f "$dir/display"
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.log" &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  # The number is written once the server accepts clients: up to 30 s under load.
  for _ in $(seq 300); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! [ -s "$dir/display" ]; then
    echo "Xvfb did not start (see $dir/xvfb.log):" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -1 "$dir/display")"
}
