#!/usr/bin/env bash
# Writes packaging/windows/THIRD-PARTY-NOTICES.txt: the licences and notices of
# what the Windows vestrel.exe carries inside besides Vestrel's own code (Qt's
# qtbase with the third-party code in its source, the MinGW-w64 and GCC
# runtimes) and of Qt's Russian translation installed beside it. The texts
# come from this machine's Debian packages, the same ones the Windows build
# uses, so run it again after they change and commit the result:
#   qt6-base-dev                       pulls libqt6core6, libqt6gui6, libqt6widgets6
#   qt6-translations-l10n              qtbase_ru.qm
#   g++-mingw-w64-x86-64-posix         pulls gcc-mingw-w64-base, mingw-w64-x86-64-dev
#   base-files                         /usr/share/common-licenses
# The output is UTF-8 with a byte order mark (the installer's licence page and
# Notepad both need it to show the non-ASCII names right) and CR LF line ends.
# It depends only on the packages' contents: the same packages give the same
# bytes.
#
# Usage: packaging/windows/make-notices.sh [OUTPUT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/THIRD-PARTY-NOTICES.txt}

doc=/usr/share/doc
licenses=/usr/share/common-licenses
qt_copyrights=("$doc/libqt6core6/copyright" "$doc/libqt6gui6/copyright" "$doc/libqt6widgets6/copyright")
translations_copyright=$doc/qt6-translations-l10n/copyright
mingw_copyright=$doc/mingw-w64-x86-64-dev/copyright
gcc_copyright=$doc/gcc-mingw-w64-base/copyright
missing=0
for f in "$licenses/LGPL-3" "$licenses/GPL-3" "${qt_copyrights[@]}" "$translations_copyright" \
  "$mingw_copyright" "$gcc_copyright"; do
  [ -f "$f" ] || { echo "missing $f" >&2; missing=1; }
done
if [ "$missing" = 1 ]; then
  echo "install qt6-base-dev qt6-translations-l10n g++-mingw-w64-x86-64-posix" >&2
  exit 1
fi

source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_source=$(source_version libqt6core6)          # e.g. 6.4.2+dfsg-10
qt_version=${qt_source%%[+~-]*}                  # e.g. 6.4.2
translations_source=$(source_version qt6-translations-l10n)
mingw_source=$(source_version mingw-w64-x86-64-dev)
gcc_package_version=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-base)
gcc_version=$(sed -E 's/^[0-9]+://; s/^([0-9]+\.[0-9]+\.[0-9]+).*/\1/' <<<"$gcc_package_version")
snapshot() { printf 'https://snapshot.debian.org/package/%s/%s/' "$1" "${2//+/%2B}"; }

# The GCC Runtime Library Exception, as gcc-mingw-w64-base's copyright file
# quotes it: from its title to the end of its section 2.
gcc_exception=$(awk '
  /^GCC RUNTIME LIBRARY EXCEPTION$/ { on = 1 }
  on { print }
  on && /^2\. No Weakening of GCC Copyleft\.$/ { last = 1 }
  last && /requirements of the license of GCC\.$/ { exit }' "$gcc_copyright")
case $gcc_exception in
  *"requirements of the license of GCC.") ;;
  *) echo "the GCC Runtime Library Exception was not found in $gcc_copyright" >&2; exit 1 ;;
esac

rule='================================================================================'
heading() { printf '\n\n%s\n%s\n%s\n\n' "$rule" "$1" "$rule"; }

write_text() {
  cat <<EOF
Vestrel for Windows: third-party notices (UTF-8 text, CR LF line ends)

Vestrel itself is under the MIT licence (LICENSE.txt beside this file). The
program vestrel.exe also contains other people's software, linked into it,
under the licences below. This file names it, says where its source is, and
quotes every licence and notice it comes with.

По-русски: сам Vestrel распространяется по лицензии MIT (LICENSE.txt рядом с
этим файлом). В vestrel.exe встроены Qt $qt_version под GNU LGPL версии 3 и
сторонний код, который Qt несёт с собой, а также библиотеки времени выполнения
MinGW-w64 и GCC; ниже перечислено, что это, где взять исходный код и полные
тексты лицензий. Исходный код Vestrel открыт: программу можно собрать заново
с другой или изменённой версией Qt (раздел README "Build for Windows").

Contents

  1. Qt $qt_version (qtbase), under the GNU LGPL version 3
  2. Qt's Russian translation (translations\\qtbase_ru.qm)
  3. The MinGW-w64 and GCC runtimes
  A. GNU Lesser General Public License, version 3
  B. GNU General Public License, version 3
  C. Copyright and licences of Qt's qtbase $qt_source, as Debian records them
  D. Copyright and licences of Qt's translations $translations_source, as Debian records them
  E. Copyright and licences of MinGW-w64 $mingw_source, as Debian records them
  F. GCC Runtime Library Exception, version 3.1
EOF

  heading "1. Qt $qt_version (qtbase), under the GNU LGPL version 3"
  cat <<EOF
vestrel.exe contains the Qt Core, Qt Gui and Qt Widgets libraries of Qt
$qt_version and the Qt plugins it needs on Windows (platform, style, image
formats), linked statically. Qt is
Copyright (C) The Qt Company Ltd. and other contributors. Vestrel uses it
under the GNU Lesser General Public License version 3 (part A, which builds
on the GNU General Public License version 3 in part B).

Qt's source: this Qt was built, unmodified, from Debian's qt6-base source
package, version $qt_source:
  apt-get source qt6-base=$qt_source
  $(snapshot qt6-base "$qt_source")
Debian's package is Qt's own qtbase-everywhere-src-$qt_version with a few files
that are not free software or not in their preferred form taken out (none of
them is used on Windows) and Debian's patches applied. Qt's original is at
  https://download.qt.io/archive/qt/${qt_version%.*}/$qt_version/submodules/
  https://download.qt.io/

Relinking: the LGPL lets you use Vestrel with a changed or another Qt. Vestrel's
own source is public; the section "Build for Windows" of its README says how to
build Qt and Vestrel for Windows from source (scripts/windows/build-qt.sh and
scripts/build-windows.sh), and so how to rebuild vestrel.exe against your own
Qt.

Qt's source carries third-party code (its src/3rdparty folder), licensed as
part C records. Of it, vestrel.exe contains, among others: zlib; PCRE2 with
SLJIT; FreeType; HarfBuzz; libpng; libjpeg-turbo; double-conversion; md4c;
TinyCBOR; Robert Penner's easing equations; the SHA-1, SHA-3, RFC 6234 and MD4
hash code. FreeType is used under the FreeType License (FTL, in part C):
portions of this software are copyright (C) 1996-2019 The FreeType Project
(www.freetype.org). All rights reserved. This software is based in part on
the work of the Independent JPEG Group.
EOF

  heading "2. Qt's Russian translation (translations\\qtbase_ru.qm)"
  cat <<EOF
translations\\qtbase_ru.qm beside the program is Qt's Russian translation of its
own dialogs and messages, unchanged from Debian's qt6-translations-l10n package
(qttranslations $translations_source). Vestrel loads it when its interface
is Russian. It is licensed as part D records: under the GNU General Public
License version 3 (part B) with The Qt Company GPL Exception 1.0. Its source:
  apt-get source qt6-translations=$translations_source
  $(snapshot qt6-translations "$translations_source")
  https://download.qt.io/archive/qt/${qt_version%.*}/$qt_version/submodules/
EOF

  heading "3. The MinGW-w64 and GCC runtimes"
  cat <<EOF
vestrel.exe was compiled with GCC $gcc_version for MinGW-w64 (Debian's
gcc-mingw-w64 $gcc_package_version) and contains, linked statically:

- the MinGW-w64 $mingw_source start-up code and C runtime support and its
  winpthreads library, licensed as part E records (winpthreads:
  Copyright (c) 2011-2016 mingw-w64 project, under the Expat (MIT) licence,
  and Copyright (c) 2010 Lockless Inc., under the 3-clause BSD licence quoted
  there);
- GCC's runtime libraries libgcc and libstdc++, under the GNU General Public
  License version 3 (part B) with the GCC Runtime Library Exception version 3.1
  (part F), which lets programs compiled with GCC carry them under terms of
  their own choice.
EOF

  heading "A. GNU Lesser General Public License, version 3"
  cat "$licenses/LGPL-3"
  heading "B. GNU General Public License, version 3"
  cat "$licenses/GPL-3"

  # libqt6core6, libqt6gui6 and libqt6widgets6 come from the same source and
  # usually share one copyright file; each different text is quoted once.
  heading "C. Copyright and licences of Qt's qtbase $qt_source, as Debian records them"
  local quoted=() f q same
  for f in "${qt_copyrights[@]}"; do
    same=0
    for q in "${quoted[@]}"; do cmp -s "$f" "$q" && same=1; done
    [ "$same" = 1 ] && continue
    [ ${#quoted[@]} -gt 0 ] && printf '\n\n--- %s ---\n\n' "${f#"$doc"/}"
    cat "$f"
    quoted+=("$f")
  done

  heading "D. Copyright and licences of Qt's translations $translations_source, as Debian records them"
  cat "$translations_copyright"
  heading "E. Copyright and licences of MinGW-w64 $mingw_source, as Debian records them"
  cat "$mingw_copyright"
  heading "F. GCC Runtime Library Exception, version 3.1"
  printf '%s\n' "$gcc_exception"
}

tmp=$(mktemp "$out.XXXXXX")
trap 'rm -f "$tmp"' EXIT
{
  printf '\xEF\xBB\xBF'
  write_text | sed 's/$/\r/'
} >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$out"
trap - EXIT
echo "wrote $out ($(wc -c <"$out") bytes)"
