#!/usr/bin/env bash
# Tests the Windows build under Wine on Debian or Ubuntu:
#  1. every test program of the Windows build, on Qt's offscreen platform;
#  2. a real window under Xvfb: vestrel.exe started on a script in a folder
#     with spaces and Cyrillic letters on another drive (D:), as Game Maker
#     starts it, some typing, Ctrl+Q, and the script written back byte for byte;
#  3. `vestrel.exe --check` gives the very lines the Linux build gives, on the
#     corpus of real scripts (or the test scripts when the corpus is missing);
#  4. the portable zip runs from a folder with spaces and Cyrillic letters, and
#     the installer installs, runs and uninstalls leaving nothing behind.
# It builds what it needs (scripts/build-windows.sh, with and without the
# tests) and prints a PASS, FAIL or NOT RUN line for each part; it fails if any
# part fails.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

bash scripts/deps.sh wine wine64 xvfb xdotool unzip
bash scripts/build-windows.sh
bash scripts/build-windows.sh --tests
version=$(sed -n 's/^project(Vestrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
exe=$repo/build-windows/stage/vestrel-$version-windows-x64/vestrel.exe

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/wine WINEDEBUG=-all
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
env -u DISPLAY "$wine" wineboot -i > /dev/null 2>&1
failures=0
pass() { echo "PASS     $*"; }
fail() { echo "FAIL     $*"; failures=$((failures + 1)); }
skip() { echo "NOT RUN  $*"; }

# 1. The test programs. Wine does not hand QT_* variables on, so the platform
# is given as an argument; Wine's Windows speaks Russian, as the tests expect
# of a system with no language chosen.
for test in build-windows-tests/test_*.exe; do
  name=$(basename "$test" .exe)
  case $name in
    test_process)
      skip "$name: it starts Xvfb, xdotool and Linux processes, which a Windows" \
        "program cannot; part 2 below is its real-window round trip for Windows"
      continue ;;
  esac
  log=$work/$name.log
  # A test without a GUI application takes no -platform argument.
  platform=(-platform offscreen)
  source=$(find tests -name "$name.cpp" | head -n 1)
  grep -q -E 'QTEST_(GUILESS|APPLESS)_MAIN' "$source" && platform=()
  # The test's own report goes to a file: a Windows program's standard output
  # does not reach this shell.
  status=0
  timeout 300 env -u DISPLAY LC_ALL=ru_RU.UTF-8 "$wine" "$test" "${platform[@]}" \
    -o "Z:${log//\//\\},txt" > "$log.out" 2>&1 || status=$?
  totals=$(grep -a -o 'Totals: [^,]*, [^,]*' "$log" 2> /dev/null | tail -1 || true)
  if [ "$status" -eq 0 ]; then
    pass "$name ($totals)"
  elif [ "$status" -eq 124 ] && [[ $totals == *", 0 failed" ]]; then
    # Under Wine a test program that ran a script-reading thread does not
    # end after its report (its static destructors wait); vestrel.exe itself
    # ends after such a load (part 2). The report decides.
    pass "$name ($totals; the process hung at exit under Wine and was stopped)"
  else
    fail "$name"
    { grep -a -E '^(FAIL!|   Loc|   Actual|   Expected)' "$log" ||
      tail -5 "$log" "$log.out" 2> /dev/null || true; } |
      head -20 | sed 's/^/         /'
  fi
done

# 2. The round trip Game Maker makes, in a real window. Wine's desktop process,
# started without a display for the tests above, would keep every window off
# the screen: the prefix's programs end first.
wineserver -k 2> /dev/null || true
wineserver -w 2> /dev/null || true
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(tr -d '\n' < "$work/display")
# Starts vestrel.exe on the D: path $1 and sets $vestrel_pid, and $window to
# the first visible window whose title matches $2 (empty if none showed in
# $3 looks 0.2 s apart; 100 by default).
start_on() {
  "$wine" "$exe" --no-splash "$1" > "$work/window.log" 2>&1 &
  vestrel_pid=$!
  window=""
  for _ in $(seq "${3:-100}"); do
    window=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
}
# Waits up to 30 s for vestrel.exe to end; fails if it has not.
ended() {
  for _ in $(seq 150); do kill -0 "$vestrel_pid" 2>/dev/null || return 0; sleep 0.2; done
  return 1
}
mkdir -p "$work/d/Temp folder/Папка игры"
ln -s "$work/d" "$WINEPREFIX/dosdevices/d:"
script="$work/d/Temp folder/Папка игры/скрипт.gml"
printf '// \xcf\xf0\xe8\xe2\xe5\xf2\r\nif (hp <= 0) {\r\n    instance_destroy();\r\n}\r\n' > "$script"
cp "$script" "$work/original.gml"
start_on 'D:\Temp folder\Папка игры\скрипт.gml' 'скрипт\.gml'
if [ -z "$window" ]; then
  fail "real window: it never showed"
else
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+End
  xdotool type --delay 40 'score += 1;'
  sleep 0.5
  xdotool key ctrl+q
  ended || true  # the file decides below
  { cat "$work/original.gml"; printf 'score += 1;\r\n'; } > "$work/expected.gml"
  if cmp -s "$script" "$work/expected.gml"; then
    pass "real window: a script on D: in a folder with spaces and Cyrillic written back"
  else
    fail "real window: the script written back differs"
    xxd "$script" | tail -3 | sed 's/^/         /'
  fi
fi

# 2a. A script large enough to be read by a thread behind the window: loaded,
# closed unchanged, the process ends and the file stays byte for byte.
big="$work/d/Temp folder/Папка игры/big.gml"
seq 1 40000 | awk '{ printf "a_%d = %d;\r\n", $1, $1 }' > "$big"
cp "$big" "$work/big-original.gml"
# The title names the script once it has loaded.
start_on 'D:\Temp folder\Папка игры\big.gml' '^big\.gml' 150
if [ -z "$window" ]; then
  fail "large script: it never loaded"
else
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+q
  if ! ended; then
    fail "large script: Vestrel did not end after Ctrl+Q"
    kill "$vestrel_pid" 2>/dev/null || true
  elif ! cmp -s "$big" "$work/big-original.gml"; then
    fail "large script: the file changed"
  else
    pass "large script: read behind the window, closed, the process ended, the file untouched"
  fi
fi

# 2b. Logging off keeps the typing in the recovery copy and hands Game Maker its
# script untouched, as SIGTERM does on Linux: Wine ends the session of its
# programs as Windows does.
printf 'a = 1;\r\n' > "$script"
start_on 'D:\Temp folder\Папка игры\скрипт.gml' 'скрипт\.gml'
recovery="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Vestrel/Vestrel/recovery"
if [ -z "$window" ]; then
  fail "logging off: the window never showed"
else
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+End
  xdotool type --delay 40 'kept = 2;'
  sleep 3  # the recovery copy follows the typing within a second or two
  "$wine" wineboot --end-session > /dev/null 2>&1 || true
  if ! ended; then
    fail "logging off: Vestrel is still running"
    kill "$vestrel_pid" 2>/dev/null || true
  elif [ "$(cat "$script")" != "$(printf 'a = 1;\r\n')" ]; then
    fail "logging off: the script was written back"
  elif ! grep -l -a 'kept = 2;' "$recovery"/*.recovery > /dev/null 2>&1; then
    fail "logging off: no recovery copy holds the typing"
  else
    pass "logging off: the typing kept in the recovery copy, the script untouched"
  fi
fi

# 3. --check: the same lines as the Linux build, in the same language.
corpus=$repo/../shared/corpus
[ -d "$corpus" ] || corpus=$repo/tests/data
linux=$repo/build/vestrel
if [ ! -x "$linux" ]; then
  skip "--check against Linux: no Linux build in build/ (scripts/test.sh makes one)"
else
  mkdir -p "$work/config/Vestrel" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Vestrel"
  printf '[ui]\r\nlanguage=russian\r\n' > "$work/config/Vestrel/Vestrel.ini"
  cp "$work/config/Vestrel/Vestrel.ini" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Vestrel/"
  same=1
  for gm in 7 8.1; do
    (cd "$corpus" && XDG_CONFIG_HOME=$work/config "$linux" --check --gm "$gm" -- *.gml) \
      > "$work/linux-$gm.txt" 2>&1 || true
    (cd "$corpus" && "$wine" "$exe" --check --gm "$gm" -- *.gml) 2>&1 | tr -d '\r' \
      > "$work/windows-$gm.txt" || true
    if ! cmp -s "$work/linux-$gm.txt" "$work/windows-$gm.txt"; then
      same=0
      diff "$work/linux-$gm.txt" "$work/windows-$gm.txt" | head -10 | sed 's/^/         /'
    fi
  done
  lines=$(cat "$work/linux-7.txt" "$work/linux-8.1.txt" | wc -l)
  if [ "$same" = 1 ]; then
    pass "--check: the same $lines lines as the Linux build on $(ls "$corpus"/*.gml | wc -l) scripts"
  else
    fail "--check: the lines differ from the Linux build's"
  fi
fi

# 4. The zip and the installer.
zip_dir="$WINEPREFIX/drive_c/Portable Папка"
mkdir -p "$zip_dir"
unzip -q "dist/vestrel-$version-windows-x64.zip" -d "$zip_dir"
printed=$("$wine" "C:\\Portable Папка\\vestrel-$version-windows-x64\\vestrel.exe" --version 2>&1 |
  tr -d '\r' || true)
if [ "$printed" = "Vestrel $version" ]; then
  pass "zip: unpacked into a folder with spaces and Cyrillic, runs (--version)"
else
  fail "zip: --version printed '$printed'"
fi
if bash packaging/windows/test-installer.sh "dist/vestrel-$version-setup.exe"; then
  pass "installer: installs, runs and uninstalls, leaving nothing behind"
else
  fail "installer"
fi

[ "$failures" -eq 0 ] || { echo "$failures part(s) failed"; exit 1; }
echo "All Windows tests passed."
