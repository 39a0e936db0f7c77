#!/usr/bin/env bash
# Builds Vestrel for 64-bit Windows on Debian or Ubuntu and packs it:
#   dist/vestrel-VERSION-windows-x64.zip  a folder that runs from anywhere
#   dist/vestrel-VERSION-setup.exe        an installer (NSIS), Russian or English
# It installs what it needs, builds Qt for Windows into a cache outside the tree
# when the cache is missing (scripts/windows/build-qt.sh: half an hour to an
# hour, once), renders the artwork with this machine's Qt SVG, cross-compiles a
# static vestrel.exe in build-windows/ and packs it with Qt's Russian
# translation for the standard dialogs and the licence texts.
#
# Usage: scripts/build-windows.sh [--tests]
#   --tests  also builds the test programs (build-windows-tests/), for
#            scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

with_tests=OFF
case ${1:-} in
  --tests) with_tests=ON ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

bash scripts/deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  nsis zip qt6-translations-l10n

qt=$(bash scripts/windows/build-qt.sh)
version=$(sed -n 's/^project(Vestrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The artwork renderer runs here, with this machine's Qt and Qt SVG.
cmake -S tools -B build-windows/host-tools -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-windows/host-tools --target render_pictures
renderer=$repo/build-windows/host-tools/render_pictures

build=build-windows
[ "$with_tests" = ON ] && build=build-windows-tests
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchain-mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DVESTREL_PICTURE_RENDERER="$renderer" \
  -DVESTREL_BUILD_TESTS="$with_tests" -DVESTREL_ICON_PNGS=OFF
if [ "$with_tests" = ON ]; then
  cmake --build "$build" --target vestrel vestrel_tests
  exit 0
fi
cmake --build "$build" --target vestrel

# The folder both the zip and the installer hold.
name=vestrel-$version-windows-x64
stage=$build/stage/$name
rm -rf "$build/stage"
mkdir -p "$stage/translations"
x86_64-w64-mingw32-strip -o "$stage/vestrel.exe" "$build/vestrel.exe"
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
crlf() { sed 's/\r$//; s/$/\r/' "$1" > "$2"; }
crlf LICENSE "$stage/LICENSE.txt"
crlf packaging/windows/THIRD-PARTY-NOTICES.txt "$stage/THIRD-PARTY-NOTICES.txt"
crlf packaging/windows/README.txt "$stage/README.txt"

mkdir -p dist
rm -f dist/vestrel-*-windows-x64.zip dist/vestrel-*-setup.exe
(cd "$build/stage" && zip -q -r -X "$repo/dist/$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$repo/$stage" \
  -DOUT_FILE="$repo/dist/vestrel-$version-setup.exe" -DICON="$repo/$build/pictures/vestrel.ico" \
  packaging/windows/installer.nsi
ls -l "dist/$name.zip" "dist/vestrel-$version-setup.exe"
