#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup-deps.sh"
"$here/scripts/build.sh"
build_dir=${KOVALO_BUILD_DIR:-$here/build}
cd "$build_dir"
ctest --output-on-failure -j "${KOVALO_TEST_JOBS:-2}" "$@"
