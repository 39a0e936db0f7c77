#!/usr/bin/env bash
# Installs a built Vestrel setup program under Wine, silently, checks what it
# wrote, uninstalls it silently and checks that nothing of it is left and
# nothing else was touched. Two rounds in one fresh Wine prefix of its own
# (made under a temporary folder and deleted at the end):
#   1. a clean system in English: the files, the Start-menu shortcut, the
#      "Apps and features" entry and its size, the .gml association and its
#      registration for "Default apps"; the installed program runs;
#   2. a Russian system where another program already opens .gml files: the
#      installer speaks Russian, leaves that program's association alone and
#      only adds Vestrel to "Open with"; the uninstaller leaves it too.
# After each uninstall the prefix's registry and drive C: must be as they were
# before the install (the uninstaller's own copy in the temporary folder
# aside).
#
# Usage: packaging/windows/test-installer.sh SETUP_EXE [EXPECTED_FILE...]
#   EXPECTED_FILE: the files the install folder must hold besides
#   uninstall.exe, relative to it (translations/qtbase_ru.qm or
#   translations\qtbase_ru.qm); by default what the release holds.
# Prints a PASS or FAIL line per check and exits 1 when any check fails, 2
# when it cannot run. Needs wine (with wine64) and binutils.
set -uo pipefail

if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 SETUP_EXE [EXPECTED_FILE...]" >&2
  exit 2
fi
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
expected=("$@")
[ ${#expected[@]} -gt 0 ] ||
  expected=(vestrel.exe translations/qtbase_ru.qm LICENSE.txt THIRD-PARTY-NOTICES.txt README.txt)
expected=("${expected[@]//\\//}")

wine=""
for c in wine64 /usr/lib/wine/wine64 /usr/lib64/wine/wine64 wine; do
  if command -v "$c" >/dev/null; then wine=$(command -v "$c"); break; fi
done
wineserver=""
for c in wineserver /usr/lib/wine/wineserver /usr/lib64/wine/wineserver; do
  if command -v "$c" >/dev/null; then wineserver=$(command -v "$c"); break; fi
done
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
  echo "wine64 and wineserver are needed (Debian package wine64)" >&2
  exit 2
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vestrel-installer-test.XXXXXX")
export WINEPREFIX=$tmp/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko to install, and no menu entries or file types made on
# this machine for the prefix's shortcuts and associations.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
  "$wineserver" -k >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
check() { # DESCRIPTION COMMAND...: the command's output explains a failure
  local what=$1 out
  shift
  if out=$("$@" 2>&1); then
    pass "$what"
  else
    fail "$what"
    [ -z "$out" ] || printf '%s\n' "$out"
  fi
}

w() { "$wine" "$@"; }
settle() { timeout 180 "$wineserver" -w; } # every process in the prefix has ended
drive_c=$WINEPREFIX/drive_c
instdir_win='C:\Program Files\Vestrel'
instdir=$drive_c/Program\ Files/Vestrel
shortcut=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vestrel.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestrel'
progid_key='HKLM\Software\Classes\Vestrel.GmlScript'
gml_key='HKLM\Software\Classes\.gml'

# reg_value KEY [NAME]: prints the value's data (the default value without
# NAME); fails when the value is missing. ASCII data only: reg query prints
# other characters as "?".
reg_value() {
  local out
  if [ $# -lt 2 ]; then
    out=$(w reg query "$1" /ve 2>/dev/null) || return 1
  else
    out=$(w reg query "$1" /v "$2" 2>/dev/null) || return 1
  fi
  printf '%s\n' "$out" | tr -d '\r' | awk -F '    ' -v name="${2:-(Default)}" '
    $1 == "" && $2 == name { v = $4; for (i = 5; i <= NF; i++) v = v FS $i; print v; found = 1; exit }
    END { exit !found }'
}
reg_is() { # KEY NAME EXPECTED ("" as NAME: the default value)
  local got
  if [ -z "$2" ]; then got=$(reg_value "$1"); else got=$(reg_value "$1" "$2"); fi || return 1
  [ "$got" = "$3" ] || { echo "  $1 ${2:-(Default)}: '$got', expected '$3'"; return 1; }
}
is_version() { # KEY NAME: the value is MAJOR.MINOR.PATCH
  local v
  v=$(reg_value "$1" "$2") || return 1
  [[ $v =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "  '$v'"; return 1; }
}
reg_has_value() { reg_value "$1" "$2" >/dev/null; }
reg_no_value() { ! reg_value "$1" "$2" >/dev/null; }
reg_no_key() { ! w reg query "$1" >/dev/null 2>&1; }
# A key's default value as UTF-8, read from reg export (which keeps Unicode).
reg_default_utf8() {
  w reg export "$1" "$tmp/export.reg" /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16LE -t UTF-8 "$tmp/export.reg" | tr -d '\r' | sed -n 's/^@="\(.*\)"$/\1/p' | head -n 1
}

# The prefix's state to compare after an uninstall: the registry's keys, its
# values that name Vestrel or .gml, and the files of drive C: but the
# temporary folders.
snapshot() { # NAME
  settle
  local reg
  for reg in system user; do
    grep -a -v '^#time=' "$WINEPREFIX/$reg.reg" | sed 's/^\(\[.*\]\) [0-9]*$/\1/' |
      grep -a -i -E '^\[|vestrel|gml' >"$tmp/$1.$reg.reg"
  done
  (cd "$drive_c" && find . | grep -v -E '^\./users/[^/]+/(Temp|AppData/Local/Temp)(/|$)' | sort) \
    >"$tmp/$1.files"
}
same_as() { # NAME: the prefix is as snapshot NAME found it
  snapshot after
  local ok=0 part
  for part in system.reg user.reg files; do
    if ! diff "$tmp/$1.$part" "$tmp/after.$part" >"$tmp/diff" 2>&1; then
      echo "  left behind or changed ($part):"
      sed -n 's/^[<>] /    /p' "$tmp/diff" | head -n 20
      ok=1
    fi
  done
  return $ok
}

installed_files_are_expected() {
  local want got
  want=$(printf '%s\n' "${expected[@]}" uninstall.exe | sort)
  got=$(cd "$instdir" && find . -type f | sed 's|^\./||' | sort)
  [ "$want" = "$got" ] || { diff <(echo "$want") <(echo "$got") | sed -n 's/^</  missing:/p; s/^>/  unexpected:/p'; return 1; }
}
# The size in KB that the entry must give: each file rounded up to a KB.
estimated_size_is_right() {
  local kb=0 size got
  while IFS= read -r -d '' f; do
    size=$(stat -c %s "$f")
    kb=$((kb + (size + 1023) / 1024))
  done < <(find "$instdir" -type f -print0)
  got=$(reg_value "$uninstall_key" EstimatedSize) || return 1
  [ $((got)) -eq "$kb" ] || { echo "  EstimatedSize $((got)) KB, the files take $kb KB"; return 1; }
}
shortcut_targets_vestrel() {
  [ -f "$shortcut" ] && grep -a -q -F "$instdir_win\\vestrel.exe" "$shortcut"
}
program_runs() { w "$instdir_win\\vestrel.exe" --version >/dev/null 2>&1; }
install() { # extra environment for the installer...
  env "$@" "$wine" "$setup" /S
  local rc=$?
  settle
  return $rc
}
uninstall() {
  # The uninstaller copies itself to the temporary folder and returns at once;
  # the copy does the work, so wait for every process to end.
  w "$instdir_win\\uninstall.exe" /S
  local rc=$?
  settle
  return $rc
}
gone() { [ ! -e "$1" ]; }

echo "== Wine prefix $WINEPREFIX"
if ! timeout 300 "$wine" wineboot -i >/dev/null 2>&1 || ! settle; then
  echo "FAIL: wineboot could not make the prefix"
  exit 2
fi
# Vestrel's installer wants Windows 10 or later; Wine says 7 by default.
w winecfg -v win10 >/dev/null 2>&1
settle

echo "== 1. A clean system, in English"
snapshot before1
check "the installer exits with 0" install LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
check "the install folder holds ${expected[*]} and uninstall.exe, no more" installed_files_are_expected
check "the Start-menu shortcut starts vestrel.exe" shortcut_targets_vestrel
check "the installed program runs" program_runs
while IFS='|' read -r name value; do
  check "Apps and features: $name = $value" reg_is "$uninstall_key" "$name" "$value"
done <<EOF
DisplayName|Vestrel
Publisher|The Vestrel authors
DisplayIcon|$instdir_win\\vestrel.exe,0
InstallLocation|$instdir_win
UninstallString|"$instdir_win\\uninstall.exe"
QuietUninstallString|"$instdir_win\\uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF
check "Apps and features: DisplayVersion is a version" is_version "$uninstall_key" DisplayVersion
check "Apps and features: EstimatedSize is the files' size in KB" estimated_size_is_right
while IFS='|' read -r key name value; do
  check "association: $key ${name:-(Default)} = $value" reg_is "$key" "$name" "$value"
done <<EOF
$progid_key||GML script
$progid_key\\DefaultIcon||$instdir_win\\vestrel.exe,0
$progid_key\\shell\\open\\command||"$instdir_win\\vestrel.exe" "%1"
$gml_key||Vestrel.GmlScript
HKLM\\Software\\RegisteredApplications|Vestrel|Software\\Vestrel\\Capabilities
HKLM\\Software\\Vestrel\\Capabilities|ApplicationName|Vestrel
HKLM\\Software\\Vestrel\\Capabilities\\FileAssociations|.gml|Vestrel.GmlScript
EOF
check "association: .gml OpenWithProgids has Vestrel.GmlScript" \
  reg_has_value "$gml_key\\OpenWithProgids" Vestrel.GmlScript

check "the uninstaller exits with 0" uninstall
check "the install folder is gone" gone "$instdir"
check "the shortcut is gone" gone "$shortcut"
for key in "$uninstall_key" "$progid_key" "$gml_key" 'HKLM\Software\Vestrel'; do
  check "the key $key is gone" reg_no_key "$key"
done
check "RegisteredApplications no longer names Vestrel" \
  reg_no_value 'HKLM\Software\RegisteredApplications' Vestrel
check "the registry and drive C: are as before the install" same_as before1

echo "== 2. Another program opens .gml files, in Russian"
w reg add "$gml_key" /ve /d Other.GmlEditor /f >/dev/null
w reg add "$gml_key\\OpenWithProgids" /v Other.GmlEditor /d "" /f >/dev/null
snapshot before2
check "the installer exits with 0" install LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
check "the installer spoke Russian (the file type is \"Скрипт GML\")" \
  test "$(reg_default_utf8 "$progid_key")" = "Скрипт GML"
check ".gml still opens with the other program" reg_is "$gml_key" "" Other.GmlEditor
check ".gml OpenWithProgids has Vestrel.GmlScript" \
  reg_has_value "$gml_key\\OpenWithProgids" Vestrel.GmlScript
check ".gml OpenWithProgids keeps the other program" \
  reg_has_value "$gml_key\\OpenWithProgids" Other.GmlEditor
check "the uninstaller exits with 0" uninstall
check "the install folder is gone" gone "$instdir"
check ".gml still opens with the other program after the uninstall" \
  reg_is "$gml_key" "" Other.GmlEditor
check ".gml OpenWithProgids no longer has Vestrel.GmlScript" \
  reg_no_value "$gml_key\\OpenWithProgids" Vestrel.GmlScript
check "the registry and drive C: are as before the install" same_as before2

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
