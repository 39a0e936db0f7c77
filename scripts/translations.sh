#!/usr/bin/env bash
# Keeps the translations of the program's texts, one .ts file an area of the
# code under translations/<language>/. Texts are marked in the code with Tr("…"),
# Ui("…") or, with a count, TrN("…", n) (see i18n/Tr.h); the Russian text is
# the key of its translation. Russian, the texts' own language, has files only
# for the areas with texts with a count, and they hold only those texts' forms.
#
#   scripts/translations.sh update [AREA...]  adds new texts to the .ts files
#                                             (unfinished) and drops gone ones
#   scripts/translations.sh check             fails when a text has no finished
#                                             translation or a translation no text
#
# Areas: one a folder of the code (actions/ without its tab folders), and one
# a palette tab (move main control score extra draw).
set -euo pipefail
cd "$(dirname "$0")/.."

tool() {
  local name=$1
  for candidate in "$(command -v "$name" 2>/dev/null || true)" "/usr/lib/qt6/bin/$name" \
                   "/usr/lib/qt6/libexec/$name"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then echo "$candidate"; return; fi
  done
  echo "$name not found (Debian: qt6-l10n-tools)" >&2
  exit 2
}
lupdate=$(tool lupdate)
lrelease=$(tool lrelease)

# The sources of an area.
sources() {
  case $1 in
    actions) find actions -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h' | sort ;;
    move|main|control|score|extra|draw) echo "actions/$1" ;;
    app|window|editor|gml|project|dictionary|files|ui|i18n|assist|search|check|recovery) echo "$1" ;;
    *) echo "unknown area $1" >&2; exit 2 ;;
  esac
}
all_areas=(app window editor gml project dictionary files ui i18n assist search check recovery actions
           move main control score extra draw)
languages=(en ru)

# The areas whose texts `language` has files for.
areas_of() {
  local area
  for area in "${all_areas[@]}"; do
    # shellcheck disable=SC2046
    if [ "$1" != ru ] || grep -rqs 'TrN("' $(sources "$area"); then echo "$area"; fi
  done
}

run_lupdate() {  # TS AREA [options]
  local ts=$1 area=$2
  shift 2
  # Its warnings that the messages have no source text are expected: the
  # Russian text is the id. Anything else it says is shown.
  local aliases=QT_TRID_NOOP+=Tr,QT_TRID_NOOP+=Ui,qtTrId+=TrN
  [ "$language" != ru ] || aliases=qtTrId+=TrN
  # shellcheck disable=SC2046
  "$lupdate" -silent -locations none -source-language ru -target-language "${language}" \
    -tr-function-alias "$aliases" "$@" $(sources "$area") -ts "$ts" \
    2> >(grep -v -e 'has no source' -e '^[^ ]*$' >&2 || true)
  perl scripts/ts-ids.pl "$ts"
}

case ${1:-} in
  update)
    shift
    areas=("$@")
    [ ${#areas[@]} -gt 0 ] || areas=("${all_areas[@]}")
    for language in "${languages[@]}"; do
      mkdir -p "translations/$language"
      for area in "${areas[@]}"; do
        areas_of "$language" | grep -qx "$area" || continue
        run_lupdate "translations/$language/$area.ts" "$area" -no-obsolete
      done
    done
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failed=0
    for language in "${languages[@]}"; do
      for area in $(areas_of "$language"); do
        ts=translations/$language/$area.ts
        if [ ! -f "$ts" ]; then
          echo "$ts: missing"; failed=1; continue
        fi
        copy=$work/$language-$area.ts
        cp "$ts" "$copy"
        run_lupdate "$copy" "$area"
        # What lupdate would add (unfinished) or drop (vanished, obsolete).
        bad=$(grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" |
              grep -oE 'id="[^"]*"' || true)
        if [ -n "$bad" ]; then
          echo "$ts: texts without a finished translation, or translations of gone texts:"
          echo "$bad" | sed 's/^/  /'
          failed=1
        fi
      done
      # One text, one translation, whichever area it is in.
      conflicts=$(perl -0777 -ne '
          while (/<message id="(.*?)">.*?<translation[^>]*>(.*?)<\/translation>/gs) {
            my ($id, $text) = ($1, $2);
            $text =~ s/&apos;/\x27/g; $text =~ s/&quot;/"/g;
            $seen{$id}{$text}{$ARGV} = 1;
          }
          END {
            for my $id (sort keys %seen) {
              next if keys %{$seen{$id}} < 2;
              print "  $id: ", join(" / ", map { "$_ (" . join(", ", sort keys %{$seen{$id}{$_}}) . ")" }
                                  sort keys %{$seen{$id}}), "\n";
            }
          }' translations/"$language"/*.ts)
      if [ -n "$conflicts" ]; then
        echo "translations/$language: one text translated differently in different areas:"
        echo "$conflicts"
        failed=1
      fi
      # The same text in several areas is merged; lrelease lists each such one.
      report=$("$lrelease" -idbased translations/"$language"/*.ts -qm "$work/$language.qm" \
        2> >(grep -v -e '^\* ID' -e '^$' -e 'dropping duplicate' >&2 || true))
      echo "$language: $(echo "$report" | grep -E 'Generated|Ignored|unfinished' | tr -s ' ' | tr '\n' ' ')"
      if echo "$report" | grep -qE '[1-9][0-9]* unfinished|Ignored [1-9]'; then failed=1; fi
    done
    [ $failed -eq 0 ] && echo "translations complete"
    exit $failed
    ;;
  *)
    echo "usage: scripts/translations.sh update [AREA...] | check" >&2
    exit 2
    ;;
esac
