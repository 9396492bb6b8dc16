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
server_pid=""
cleanup() { if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT INT TERM

if [ -x "$server" ]; then
  data_dir=${KOVALO_DEVSERVER_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/kovalo-devserver}
  mkdir -p "$data_dir"
  log="$data_dir/devserver.log"
  "$server" --seed demo --port 0 --db "$data_dir/demo.sqlite" --files "$data_dir/files" >"$log" 2>&1 &
  server_pid=$!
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

app="$build_dir/src/kovalo"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$app" "${app_args[@]}"
else
  shot=${KOVALO_SCREENSHOT:-$build_dir/kovalo-screenshot.png}
  echo "No display found: running Kovalo under xvfb-run and saving a screenshot."
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$app" "${app_args[@]}" --screenshot "$shot" --quit-after-screenshot
  echo "Screenshot: $shot"
fi
