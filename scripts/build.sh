#!/usr/bin/env bash
# Configures and builds everything (app, devserver, tests, benchmarks) into build/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${KOVALO_BUILD_DIR:-$here/build}
jobs=${KOVALO_JOBS:-$(nproc)}
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${KOVALO_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build_dir" -j "$jobs"
