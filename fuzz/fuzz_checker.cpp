// The GML checker on any text, for either Game Maker version: every problem
// it reports lies inside the text, in the text's order, with the line and
// column of its position and a message; and the same text always gives the
// same problems. The first byte chooses: its bit 0 the version (set: 8.1),
// its bit 1 whether the rest is raw UTF-16 (which lets lone surrogates in)
// rather than UTF-8, its bit 2 whether a game's names are known (scripts,
// resources, constants, extension functions and a package without its
// list); the seeds begin with "0", "1", "3" or "5".

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/GameNames.h"
#include "fuzz/FuzzCheck.h"
#include "gml/Checker.h"
#include "gml/Messages.h"

using namespace vestrel;
using gml::Diagnostic;

namespace {

// Where each line begins; lines end at CR LF, LF or CR.
std::vector<int> LineStarts(const QString& text) {
  std::vector<int> starts{0};
  const int size = int(text.size());
  for (int i = 0; i < size; ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'\r' && i + 1 < size && text[i + 1].unicode() == u'\n') ++i;
    if (c == u'\r' || c == u'\n') starts.push_back(i + 1);
  }
  return starts;
}

const GameNames& Game() {
  static const GameNames game = [] {
    GameNames names;
    names.resources.insert(QStringLiteral("scr_move"), ResourceKind::Script);
    names.resources.insert(QStringLiteral("obj_hero"), ResourceKind::Object);
    names.resources.insert(QStringLiteral("spr_hero"), ResourceKind::Sprite);
    names.constants.insert(QStringLiteral("MAX_HP"), QStringLiteral("100"));
    names.extension_functions.insert(QStringLiteral("net_send"), 2);
    names.extension_functions.insert(QStringLiteral("net_any"), -1);
    names.unlisted_extensions << QStringLiteral("Pack");
    return names;
  }();
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const GameMakerVersion version = flags & 1 ? GameMakerVersion::Gm81 : GameMakerVersion::Gm7;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const QString text =
      flags & 2 ? QString(reinterpret_cast<const QChar*>(rest.data()), qsizetype(rest.size() / 2))
                : QString::fromUtf8(rest.data(), qsizetype(rest.size()));

  const GameNames* game = flags & 4 ? &Game() : nullptr;
  const std::vector<Diagnostic> found = gml::CheckGml(text, version, game);
  FUZZ_CHECK(gml::CheckGml(text, version, game) == found);

  const std::vector<int> starts = LineStarts(text);
  const int length = int(text.size());
  int previous = 0;
  for (const Diagnostic& d : found) {
    FUZZ_CHECK(!gml::MessageText(d).isEmpty());
    FUZZ_CHECK(d.severity == gml::Severity::kError || d.severity == gml::Severity::kWarning);
    FUZZ_CHECK(d.position >= previous);
    previous = d.position;
    FUZZ_CHECK(d.length >= 1);
    // Only an error can point just past the text: what is missing at its end.
    if (d.position == length)
      FUZZ_CHECK(d.severity == gml::Severity::kError && d.length == 1);
    else
      FUZZ_CHECK(d.position < length && d.length <= length - d.position);
    const auto line = std::upper_bound(starts.begin(), starts.end(), d.position);
    const int line_number = int(line - starts.begin());
    FUZZ_CHECK(d.line == line_number);
    FUZZ_CHECK(d.column == d.position - *(line - 1) + 1);
  }
  FUZZ_CHECK(gml::Summary(found).isEmpty() == found.empty());
  return 0;
}
