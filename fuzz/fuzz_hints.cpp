// The hint list's logic on any line and caret: the word at the caret, the
// entries it finds and the text a chosen entry inserts.

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "dictionary/FunctionDictionary.h"
#include "dictionary/HintWords.h"

using namespace vestrel;

namespace {

// The run of word characters around the caret, found the plain way.
QStringView RunAround(QStringView line, int column) {
  const qsizetype caret = std::clamp<qsizetype>(column, 0, line.size());
  qsizetype start = caret;
  while (start > 0 && IsHintWordChar(line[start - 1])) --start;
  qsizetype end = caret;
  while (end < line.size() && IsHintWordChar(line[end])) ++end;
  return line.sliced(start, end - start);
}

bool StartsWith(std::string_view entry, QStringView prefix) {
  if (std::size_t(prefix.size()) > entry.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), entry.begin(),
                    [](QChar a, char b) { return a.unicode() == static_cast<unsigned char>(b); });
}

void CheckHints(QStringView word, GameMakerVersion version) {
  static const DictionaryEntry kStale = ReadEntry("stale");
  std::vector<const DictionaryEntry*> hints = {&kStale};
  FillFunctionHints(word, hints, version);
  if (word.isEmpty()) {
    FUZZ_CHECK(hints.empty());
    return;
  }
  // Exactly the entries of the first character's table that begin with the
  // word cut at its "(" and after 255 characters, in table order.
  QStringView prefix = word;
  if (const qsizetype paren = prefix.indexOf(u'('); paren >= 0) prefix = prefix.first(paren);
  prefix = prefix.first(std::min<qsizetype>(255, prefix.size()));
  std::vector<std::string_view> expected;
  for (const std::string_view entry : FunctionDictionary(word.front().unicode(), version)) {
    if (StartsWith(entry, prefix)) expected.push_back(entry);
  }
  FUZZ_CHECK(hints.size() == expected.size());
  for (std::size_t i = 0; i < hints.size() && i < expected.size(); ++i) {
    FUZZ_CHECK(hints[i]->text.data() == expected[i].data() &&
               hints[i]->text.size() == expected[i].size());
  }

  for (const DictionaryEntry* entry : hints) {
    const QString latin = QString::fromLatin1(entry->text.data(), qsizetype(entry->text.size()));
    const QString insert = HintInsertText(*entry);
    FUZZ_CHECK(!insert.isEmpty() && latin.startsWith(insert) && !insert.contains(u'('));
    FUZZ_CHECK(!HintToolTip(*entry).isEmpty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const int column = provider.ConsumeIntegral<std::int16_t>();
  const GameMakerVersion version =
      provider.ConsumeBool() ? GameMakerVersion::Gm81 : GameMakerVersion::Gm7;
  const std::string rest = provider.ConsumeRemainingBytesAsString();
  const QString line = QString::fromUtf8(rest.data(), qsizetype(rest.size()));

  const QString word = WordAtCaret(line, column);
  FUZZ_CHECK(word == RunAround(line, column));
  CheckHints(word, version);
  CheckHints(line, version);  // the look-up takes any text, not only a word

  // Inserting never adds to what was chosen, whatever its form.
  const DictionaryEntry any = ReadEntry(rest);
  FUZZ_CHECK(
      QString::fromLatin1(rest.data(), qsizetype(rest.size())).startsWith(HintInsertText(any)));
  HintToolTip(any);
  return 0;
}
