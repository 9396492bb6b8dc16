#!/usr/bin/env bash
# Takes a PNG screenshot of the running app under xvfb-run: scripts/screenshot.sh OUT.png [app args]
# The app must be built (scripts/build.sh). Pass --service-origin to point it at a service.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: screenshot.sh OUT.png [app arguments]}
shift
build_dir=${KOVALO_BUILD_DIR:-$here/build}
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build_dir/src/kovalo" "$@" --screenshot "$out" --screenshot-delay "${KOVALO_SCREENSHOT_DELAY:-3000}" --quit-after-screenshot
