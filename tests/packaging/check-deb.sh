#!/usr/bin/env bash
# Makes the Debian packages from the built tree with CPack (as scripts/package.sh does, without
# building first), unpacks them into a scratch root with dpkg -x and checks that a desktop finds
# what it expects there, that the desktop entry and the AppStream metadata validate, that the
# package depends on what the app loads at run time and that lintian reports no error.
#
#   check-deb.sh BUILD_DIR SOURCE_DIR QML_ROOT APP_ID VERSION WITH_DEVSERVER(0|1) SIZE...
set -uo pipefail
build=${1:?}; src=${2:?}; qml_root=${3:?}; id=${4:?}; version=${5:?}; with_devserver=${6:?}
shift 6
sizes=("$@")

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! (cd "$build" && "${CPACK:-cpack}" --config CPackConfig.cmake -B "$scratch/out") >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
arch=$(dpkg --print-architecture)
app_deb=$scratch/out/kovalo_${version}_${arch}.deb
dev_deb=$scratch/out/kovalo-devserver_${version}_${arch}.deb
expected_debs=("$app_deb")
[ "$with_devserver" = 1 ] && expected_debs+=("$dev_deb")
check "cpack makes exactly the expected packages: ${expected_debs[*]##*/}" \
  test "$(ls "$scratch"/out/*.deb | sort)" = "$(printf '%s\n' "${expected_debs[@]}" | sort)"
[ -f "$app_deb" ] || { echo "FAIL: no $app_deb"; ls -l "$scratch/out"; exit 1; }

field() { dpkg-deb -f "$1" "$2"; }
# The Depends field as one package name a line, version constraints and alternatives dropped.
depends_of() { field "$1" Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sort -u; }

# --- the app package ---------------------------------------------------------------------
root=$scratch/root
dpkg -x "$app_deb" "$root"
check "Package is kovalo" test "$(field "$app_deb" Package)" = kovalo
check "Version is $version" test "$(field "$app_deb" Version)" = "$version"
check "Maintainer is set" test -n "$(field "$app_deb" Maintainer)"

expected_files=(
  usr/bin/kovalo
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/doc/kovalo/copyright
  usr/share/doc/kovalo/changelog.gz
  usr/share/man/man1/kovalo.1.gz
)
for n in "${sizes[@]}"; do expected_files+=("usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
actual=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected_files[@]}" | sort)
if [ "$actual" = "$wanted" ]; then
  pass "the app package holds exactly the program, desktop entry, icons, metadata and docs"
else
  fail "the app package's files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$actual") | sed 's/^/    /'
fi

bin=$root/usr/bin/kovalo
check "usr/bin/kovalo is an executable" test -x "$bin"
check "usr/bin/kovalo is stripped" grep -q ', stripped' <(file -b "$bin")
version_out=$(QT_QPA_PLATFORM=offscreen "$bin" --version 2>&1)
check "the installed program runs and tells its version ($version_out)" \
  grep -qx "kovalo $version" <<<"$version_out"

desktop=$root/usr/share/applications/$id.desktop
desktop_value() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
check "desktop-file-validate passes" desktop-file-validate "$desktop"
check "the desktop entry's Icon is the app id" test "$(desktop_value Icon)" = "$id"
exec_program=$(desktop_value Exec | awk '{print $1}')
check "the desktop entry's Exec ($exec_program) is installed in usr/bin" \
  test -x "$root/usr/bin/$exec_program"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
check "appstreamcli validate passes" appstreamcli validate --no-net "$metainfo"
check "the metadata's id is the app id" grep -q "<id>$id</id>" "$metainfo"
check "the metadata launches the desktop entry" \
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
latest_release=$(grep -oE '<release [^>]*version="[^"]+"' "$metainfo" | head -n1 | sed -E 's/.*version="([^"]+)"/\1/')
check "the metadata's latest release is $version (found $latest_release)" test "$latest_release" = "$version"

check "the scalable icon is an SVG" \
  grep -q 'SVG' <(file -b "$root/usr/share/icons/hicolor/scalable/apps/$id.svg")
for n in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png
  check "the ${n}x${n} icon is a $n x $n PNG" grep -q "^PNG image data, $n x $n," <(file -b "$png")
done

changelog_version=$(gzip -dc "$root/usr/share/doc/kovalo/changelog.gz" | head -n1 | sed -nE 's/^[a-z0-9.+-]+ \(([^)]+)\).*/\1/p')
check "the changelog's latest entry is $version (found $changelog_version)" \
  test "$changelog_version" = "$version"

# Dependencies: computed shared libraries, and the packages of the QML modules loaded at run time.
depends=$(depends_of "$app_deb")
check "Depends has the shared libraries found by dpkg-shlibdeps" grep -qx libqt6quick6 <<<"$depends"
if needed=$("$src/tests/packaging/qml-runtime-packages.sh" "$src" "$qml_root"); then
  missing=$(comm -23 <(echo "$needed") <(echo "$depends"))
  check "Depends covers every QML module the app loads${missing:+ (missing: $(echo $missing))}" \
    test -z "$missing"
else
  fail "finding the QML modules the app loads"
fi

# --- the devserver package ----------------------------------------------------------------
if [ "$with_devserver" = 1 ] && [ -f "$dev_deb" ]; then
  dev_root=$scratch/dev-root
  dpkg -x "$dev_deb" "$dev_root"
  actual=$(cd "$dev_root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
  wanted=$(printf '%s\n' usr/bin/kovalo-devserver usr/share/doc/kovalo-devserver/copyright \
             usr/share/doc/kovalo-devserver/changelog.gz usr/share/man/man1/kovalo-devserver.1.gz |
           sort)
  if [ "$actual" = "$wanted" ]; then
    pass "the devserver package holds exactly the service and its docs"
  else
    fail "the devserver package's files differ from the expected list:"
    diff <(echo "$wanted") <(echo "$actual") | sed 's/^/    /'
  fi
  check "kovalo-devserver's Depends has its shared libraries" \
    grep -qx libsqlite3-0 <(depends_of "$dev_deb")
  help_out=$("$dev_root/usr/bin/kovalo-devserver" --help 2>&1)
  check "the installed kovalo-devserver runs" grep -q -- '--port' <<<"$help_out"
fi

# --- lintian -----------------------------------------------------------------------------
for deb in "${expected_debs[@]}"; do
  [ -f "$deb" ] || continue
  report=$(lintian --tag-display-limit 0 "$deb" 2>&1)
  [ -n "$report" ] && sed 's/^/    /' <<<"$report"
  check "lintian reports no error on ${deb##*/}" test -z "$(grep '^E:' <<<"$report")"
done

echo "$failures failed"
[ "$failures" -eq 0 ]
