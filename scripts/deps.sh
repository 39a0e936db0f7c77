#!/usr/bin/env bash
# Installs what building and testing Vestrel need (Xvfb and xdotool drive the
# end-to-end test of a real window, openbox and xprop the test of its frame
# under a window manager; Qt's translations make its standard dialogs
# speak Russian; Qt's translation tools compile and check the English texts) on
# Debian or Ubuntu, if it is missing. Packages given as arguments are installed
# too (the package build adds Debian's packaging tools).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools libgl-dev
  fonts-dejavu-core xvfb xdotool openbox x11-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
