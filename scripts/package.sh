#!/usr/bin/env bash
# Builds the Debian packages: kovalo (the app) and kovalo-devserver (the local stand-in
# service), from the build in build/, into build/packages/, then runs lintian on them and fails
# on any error it reports. Installs what is missing and builds first (scripts/build.sh).
#
#   scripts/package.sh            then: sudo apt install ./build/packages/kovalo_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${KOVALO_BUILD_DIR:-$here/build}
out=${KOVALO_PACKAGE_DIR:-$build_dir/packages}

"$here/scripts/setup-deps.sh"
"$here/scripts/build.sh"

rm -rf "$out"
mkdir -p "$out"
(cd "$build_dir" && cpack --config CPackConfig.cmake -B "$out")
rm -rf "$out/_CPack_Packages"

status=0
for deb in "$out"/*.deb; do
  echo "lintian $(basename "$deb")"
  report=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
  [ -n "$report" ] && echo "$report"
  if grep -q '^E:' <<<"$report"; then status=1; fi
done
[ $status -eq 0 ] || { echo "lintian reported errors" >&2; exit 1; }
echo "Packages:"
ls -1 "$out"/*.deb
