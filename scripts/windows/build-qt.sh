#!/usr/bin/env bash
# Builds Qt for Windows on Debian or Ubuntu: a static qtbase (Core, Gui,
# Widgets, Test; the windows, direct2d, offscreen and minimal platform plugins,
# the windowsvista style, the gif, ico and jpeg image formats) cross-compiled
# with MinGW-w64 from the distribution's own Qt source, the same version as its
# qt6-base-dev, whose moc, rcc and uic it uses. It installs what it needs and
# builds in a cache outside the tree, keyed by the Qt version and the compiler:
#   ${XDG_CACHE_HOME:-~/.cache}/vestrel/qt-6.4.2-mingw-w64-x86_64-gcc12.2-posix-static
# The first run takes 30 to 50 minutes on two cores (build-time.txt in the
# cache records it); once the cache is complete, a run does nothing.
# No OpenGL, SQL, network, D-Bus, print support or tablet input; no Qt SVG
# (the distribution serves no source for it). Programs linked with the
# toolchain file carry the C and C++ runtimes inside: they need no MinGW DLL.
#
# Usage: scripts/windows/build-qt.sh [--cache DIR] [--cached]  (or VESTREL_CACHE=DIR)
#   --cached  only tells: prints the prefix and succeeds when the cache is
#             complete, fails at once (installing and building nothing) when not
# Progress goes to stderr; stdout gets only the install prefix, to pass as
# CMAKE_PREFIX_PATH:  qt=$(scripts/windows/build-qt.sh)
# An interrupted build resumes where it stopped; delete DIR/work for a fresh one.
set -euo pipefail
exec 3>&1 1>&2
repo=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$repo/cmake/toolchain-mingw-w64-x86_64.cmake

cache=${VESTREL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vestrel}
only_cached=
while [ $# -gt 0 ]; do
  case $1 in
    --cache) cache=${2:?--cache needs a directory}; shift 2 ;;
    --cache=*) cache=${1#*=}; shift ;;
    --cached) only_cached=1; shift ;;
    -h | --help) sed -n '2,/^set -e/{/^set -e/d;s/^# \{0,1\}//;p}' "$0" >&3; exit 0 ;;
    *) echo "unknown argument: $1 (see --help)"; exit 2 ;;
  esac
done
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ -n "$only_cached" ]; then
  # Without the compiler or the distribution's Qt there can be no cache of them.
  for p in gcc-mingw-w64-x86-64-posix qt6-base-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || exit 1
  done
fi

# Tools: the cross compiler (posix threads), windres, CMake and Ninja, the
# distribution's Qt for the build-time tools, dpkg-dev to unpack the source,
# perl for Qt's header generator.
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools cmake ninja-build
  qt6-base-dev qt6-base-dev-tools dpkg-dev perl xz-utils)
missing=()
[ -n "$only_cached" ] && packages=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
qt_version=${source_version#*:}
qt_version=${qt_version%%[+~-]*}
# The compiler calls itself "12-posix"; its package has the full version.
gcc_version=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix |
  sed -E 's/^[0-9]+://; s/^([0-9]+\.[0-9]+).*/\1/') # e.g. 12.2
key=qt-$qt_version-mingw-w64-x86_64-gcc$gcc_version-posix-static
prefix=$cache/$key
work=$cache/work/$key
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

report() {
  echo "Qt $qt_version for Windows: $prefix"
  [ -f "$prefix/build-time.txt" ] && cat "$prefix/build-time.txt"
  echo "Configure a Windows build with:"
  echo "  cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \\"
  echo "    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH=$prefix"
  echo "$prefix" >&3
}

if [ -f "$prefix/build-complete.stamp" ]; then
  echo "Already built."
  report
  exit 0
fi
[ -n "$only_cached" ] && exit 1

# apt-get source needs a deb-src entry for the distribution's own suites; add
# one beside each deb entry for them (one-line and deb822 formats) unless the
# source is served already.
qt_source_served() {
  apt-cache showsrc qt6-base 2>/dev/null | grep -qx 'Package: qt6-base'
}
if ! qt_source_served; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
  suite_re="^$codename([-/][a-z]+)?\$"
  lists=() sources=()
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && lists+=("$f"); done
  for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && sources+=("$f"); done
  one_line=""
  if [ ${#lists[@]} -gt 0 ]; then
    one_line=$(awk -v re="$suite_re" '
      $1 == "deb" {
        line = $0; rest = $0
        sub(/^[ \t]*deb[ \t]+/, "", rest)
        if (rest ~ /^\[/) sub(/^\[[^]]*\][ \t]*/, "", rest)
        split(rest, f, /[ \t]+/)
        if (f[2] ~ re) { sub(/^[ \t]*deb/, "deb-src", line); print line }
      }' "${lists[@]}")
  fi
  deb822=""
  if [ ${#sources[@]} -gt 0 ]; then
    deb822=$(awk -v re="$suite_re" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = ""; suites = ""; enabled = "yes"
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Types:/) { types = $i; sub(/^Types:[ \t]*/, "", types) }
          if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[ \t]*/, "", suites) }
          if ($i ~ /^Enabled:/) { enabled = tolower($i); sub(/^enabled:[ \t]*/, "", enabled) }
        }
        if (enabled == "no" || (" " types " ") !~ / deb / || (" " types " ") ~ / deb-src / || suites == "") next
        n = split(suites, s, /[ \t]+/)
        for (j = 1; j <= n; j++) if (s[j] != "" && s[j] !~ re) next
        out = ""
        for (i = 1; i <= NF; i++) out = out ($i ~ /^Types:/ ? "Types: deb-src" : $i) "\n"
        printf "%s%s", (printed++ ? "\n" : ""), out
      }' "${sources[@]}")
  fi
  if [ -z "$one_line$deb822" ]; then
    echo "No deb entry for $codename in /etc/apt to add a deb-src entry beside; add one for qt6-base's source."
    exit 1
  fi
  if [ -n "$one_line" ]; then
    echo "Adding /etc/apt/sources.list.d/vestrel-deb-src.list:"
    printf '%s\n' "$one_line" | as_root tee /etc/apt/sources.list.d/vestrel-deb-src.list
  fi
  if [ -n "$deb822" ]; then
    echo "Adding /etc/apt/sources.list.d/vestrel-deb-src.sources:"
    printf '%s\n' "$deb822" | as_root tee /etc/apt/sources.list.d/vestrel-deb-src.sources
  fi
  as_root apt-get update -q
  qt_source_served || { echo "apt still serves no source for qt6-base."; exit 1; }
fi

# A prefix without the stamp is a failed or interrupted install.
rm -rf "$prefix"
mkdir -p "$work"

if [ ! -f "$work/source.stamp" ]; then
  rm -rf "$work/source"
  mkdir -p "$work/source"
  (cd "$work/source" && apt-get source -q --only-source "qt6-base=$source_version")
  touch "$work/source.stamp"
fi
src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { echo "No qt6-base source under $work/source"; exit 1; }

# Qt's qt.toolchain.cmake (behind qt-cmake) loads the toolchain it was built
# with; a copy in the prefix keeps the cache independent of this checkout.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/"
configure=(
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$prefix/$(basename "$toolchain")"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
  -DQt6HostInfo_DIR="$host_cmake/Qt6HostInfo"
  -DBUILD_SHARED_LIBS=OFF
  # Links libstdc++ and winpthread statically; libgcc needs the toolchain's -static.
  -DFEATURE_static_runtime=ON
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  # Debian's source leaves out src/3rdparty/wintab.
  -DFEATURE_tabletevent=OFF
  # Qt's bundled copies; the MinGW sysroot has none of these.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
)
started=$(date +%s)
echo "== configure $src"
cmake -S "$src" -B "$work/build" "${configure[@]}"
echo "== build ($(nproc) jobs, nice 19)"
nice -n 19 cmake --build "$work/build" --parallel "$(nproc)"
echo "== install $prefix"
cmake --install "$work/build"

seconds=$(($(date +%s) - started))
printf 'Configure, build and install took %d h %02d min (%d s) on %d cores, %s.\n' \
  $((seconds / 3600)) $((seconds % 3600 / 60)) "$seconds" "$(nproc)" "$(date -u +%Y-%m-%d)" \
  >"$prefix/build-time.txt"
rm -rf "$work"
rmdir "$cache/work" 2>/dev/null || true
printf 'Qt %s (%s) for Windows, built with gcc-mingw-w64-x86-64-posix %s.\n' "$qt_version" \
  "$source_version" "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix)" >"$prefix/build-complete.stamp"
report
