#!/usr/bin/env bash
# The run command: installs what is missing, builds, starts the local stand-in service with
# demo data on loopback and launches the app against it. Stopping the app stops the service.
# Without a display the app runs under xvfb-run and a screenshot is saved instead.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-deps.sh"
"$here/scripts/build.sh"
build_dir=${KOVALO_BUILD_DIR:-$here/build}

app_args=("$@")
server="$build_dir/devserver/kovalo-devserver"
app="$build_dir/src/kovalo"
server_pid=""
app_pid=""

# The service and the app each start in a process group of their own (job control is on only
# while they start): the app is stopped together with what it started (xvfb-run starts Xvfb),
# and Ctrl-C reaches this script alone, which then stops both.
# Stops a background job's whole process group: politely, then for good after five seconds.
stop_group() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -TERM -- "-$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 -- "-$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop_group "$app_pid"
  app_pid=""
  stop_group "$server_pid"
  server_pid=""
}
# However the script ends (the app closed, Ctrl-C, a kill of the script), the service stops.
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if [ -x "$server" ]; then
  data_dir=${KOVALO_DEVSERVER_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/kovalo-devserver}
  mkdir -p "$data_dir"
  log="$data_dir/devserver.log"
  set -m
  "$server" --seed demo --port 0 --db "$data_dir/demo.sqlite" --files "$data_dir/files" >"$log" 2>&1 &
  server_pid=$!
  set +m
  port=""
  for _ in $(seq 1 100); do
    port=$(grep -m1 -E '^[0-9]+$' "$log" 2>/dev/null || true)
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "kovalo-devserver failed to start; see $log" >&2; exit 1; }
    sleep 0.1
  done
  [ -n "$port" ] || { echo "kovalo-devserver did not report its port; see $log" >&2; exit 1; }
  echo "kovalo-devserver with demo data on http://127.0.0.1:$port (log: $log)"
  app_args=(--service-origin "http://127.0.0.1:$port" "${app_args[@]}")
fi

status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  set -m
  "$app" "${app_args[@]}" &
  app_pid=$!
  set +m
  wait "$app_pid" || status=$?
else
  shot=${KOVALO_SCREENSHOT:-$build_dir/kovalo-screenshot.png}
  rm -f "$shot"
  echo "No display found: running Kovalo under xvfb-run and saving a screenshot."
  set -m
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$app" "${app_args[@]}" --screenshot "$shot" --quit-after-screenshot &
  app_pid=$!
  set +m
  wait "$app_pid" || status=$?
  if [ -s "$shot" ]; then
    echo "Screenshot: $shot"
  else
    echo "No screenshot was saved (the app ended with status $status)." >&2
    [ "$status" -ne 0 ] || status=1
  fi
fi
exit "$status"
