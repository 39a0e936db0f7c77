#!/usr/bin/env bash
# Does with the package what a user does: installs dist/vestrel_*.deb with apt,
# runs the installed program (--version, and --check on a real script), purges
# the package and checks that none of its files is left. Needs root (or sudo);
# run scripts/package.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

debs=(dist/vestrel_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in dist/: run scripts/package.sh" >&2; exit 1; }
deb=./${debs[0]}

echo "== install $deb"
if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb"; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb"
fi
mapfile -t files < <(dpkg-query -L vestrel)

echo "== run"
/usr/bin/vestrel --version
# A script from the corpus of real Game Maker scripts beside the repository
# where there is one, else the sample of our own.
script=$(find ../shared/corpus -maxdepth 1 -name '*.gml' 2>/dev/null | sort | head -n 1 || true)
[ -n "$script" ] || script=tests/data/sample.gml
echo "vestrel --check --gm 8.1 $script"
/usr/bin/vestrel --check --gm 8.1 "$script"
man -w vestrel >/dev/null 2>&1 && echo "manual page: $(man -w vestrel)"

echo "== purge"
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q vestrel
if dpkg-query -W -f='${Status}' vestrel 2>/dev/null | grep -q "installed"; then
  echo "vestrel is still installed" >&2
  exit 1
fi
left=()
for f in "${files[@]}"; do
  # Shared folders (/usr/bin, /usr/share/...) stay; the package's own files
  # and its own folders must not.
  if [ -e "$f" ] && { [ ! -d "$f" ] || [[ "$f" == *vestrel* ]]; }; then
    left+=("$f")
  fi
done
if [ ${#left[@]} -gt 0 ]; then
  printf 'left after purge: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "installed, ran and purged cleanly (${#files[@]} paths)"
