// The call tip's logic on any text before the caret: the call around the
// caret, its dictionary entry and the entry's markup with one parameter bold.

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "gml/CallContext.h"
#include "dictionary/CallSignature.h"

using namespace vestrel;

namespace {

bool IsNameChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
         u == u'_';
}

// The markup is the escaped entry with at most one non-empty stretch in bold.
void CheckMarkup(std::string_view entry, int argument) {
  const QString markup = CallTipMarkup(ReadEntry(entry), argument);
  const QString escaped =
      QString::fromLatin1(entry.data(), qsizetype(entry.size())).toHtmlEscaped();
  const qsizetype open = markup.indexOf(u"<b>");
  if (open < 0) {
    FUZZ_CHECK(markup == escaped);
    return;
  }
  const qsizetype close = markup.indexOf(u"</b>", open);
  FUZZ_CHECK(close > open + 3);
  FUZZ_CHECK(markup.indexOf(u"<b>", close) < 0);
  QString plain = markup;
  plain.remove(close, 4).remove(open, 3);
  FUZZ_CHECK(plain == escaped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const int argument = provider.ConsumeIntegral<std::int16_t>();
  const GameMakerVersion version =
      provider.ConsumeBool() ? GameMakerVersion::Gm81 : GameMakerVersion::Gm7;
  const std::string rest = provider.ConsumeRemainingBytesAsString();
  const QString text = QString::fromUtf8(rest.data(), qsizetype(rest.size()));

  CheckMarkup(rest, argument);

  const std::optional<CallContext> call = FindCallContext(text);
  if (!call) return 0;
  FUZZ_CHECK(call->open_paren >= 0 && call->open_paren < text.size());
  FUZZ_CHECK(text[call->open_paren] == u'(');
  FUZZ_CHECK(!call->name.isEmpty() &&
             std::all_of(call->name.begin(), call->name.end(), IsNameChar));
  FUZZ_CHECK(text.lastIndexOf(call->name, call->open_paren) >= 0);
  FUZZ_CHECK(call->argument >= 0 && call->argument <= text.count(u','));
  // Cut just after its "(", the text finds the same call at its first
  // argument: nothing after the parenthesis changes how it was read.
  const std::optional<CallContext> at_open = FindCallContext(text.first(call->open_paren + 1));
  FUZZ_CHECK(at_open && at_open->name == call->name && at_open->argument == 0 &&
             at_open->open_paren == call->open_paren);

  if (const DictionaryEntry* entry = FindFunctionEntry(call->name, version)) {
    const QString latin = QString::fromLatin1(entry->text.data(), qsizetype(entry->text.size()));
    FUZZ_CHECK(latin.startsWith(call->name + u'('));
    CheckMarkup(entry->text, call->argument);
  }
  return 0;
}
