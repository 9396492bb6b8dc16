#!/usr/bin/env bash
# Installs what building, running, testing and packaging Kovalo needs on Debian 12, only what
# is missing:
# the Debian packages (through sudo when not root) and the Varela Round font (npm registry).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake ninja-build pkg-config git python3
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev qt6-pdf-dev
  qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite qt6-l10n-tools
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-pdf qml6-module-qtquick-shapes qml6-module-qt-labs-platform qml6-module-qttest
  qml6-module-qt-labs-folderlistmodel
  libsimdjson-dev libcpp-httplib-dev libsodium-dev libsqlite3-dev libssl-dev openssl
  libbenchmark-dev googletest
  xvfb xauth libgl1-mesa-dri libegl1 libxkbcommon-x11-0 libxcb-cursor0
  fonts-dejavu-core fonts-material-design-icons-iconfont poppler-utils
  librsvg2-bin desktop-file-utils appstream dpkg-dev lintian file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Varela Round (SIL Open Font License) from the npm registry, bundled into the app at build time.
font_dir="$here/third_party/fonts"
font="$font_dir/VarelaRound-Regular.ttf"
if [ ! -f "$font" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  if (cd "$tmp" && npm pack --silent @expo-google-fonts/varela-round@0.4.1 >/dev/null 2>&1 \
        && tar xzf expo-google-fonts-varela-round-*.tgz); then
    mkdir -p "$font_dir"
    cp "$tmp/package/400Regular/VarelaRound_400Regular.ttf" "$font"
    cp "$tmp/package/LICENSE_FONT" "$font_dir/VarelaRound-OFL.txt" 2>/dev/null || true
    echo "Fetched Varela Round into $font"
  else
    echo "warning: could not fetch Varela Round from the npm registry; the default font will be used" >&2
  fi
fi
