#!/usr/bin/env bash
# Builds Vestrel for release and packs it as a Debian package, leaving exactly
# one dist/vestrel_VERSION_ARCH.deb, then runs Debian's checks on it: lintian
# (no error allowed; its warnings are listed), desktop-file-validate on the menu
# entry and appstreamcli validate on the software-centre metadata.
# The build goes to build-package/ (ignored by git).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh dpkg-dev lintian desktop-file-utils appstream

build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVESTREL_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$PWD/cpack")

mkdir -p dist
rm -f dist/vestrel_*.deb
mv "$build"/cpack/vestrel_*.deb dist/
debs=(dist/vestrel_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "expected one package in dist/, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}
echo "== $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

echo "== lintian"
lintian --fail-on error --info "$deb"

echo "== desktop-file-validate, appstreamcli validate"
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
echo "package checked: $deb"
