#include "dictionary/HintWords.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "dictionary/Completions.h"
#include "i18n/Tr.h"

namespace vestrel {
namespace {

// Only this much of a typed word takes part in the comparison.
constexpr qsizetype kMaxComparedChars = 255;

// Compares the ASCII entry with the UTF-16 word in place, so a refill makes no
// string copies.
bool EntryStartsWith(std::string_view entry, QStringView prefix) {
  if (static_cast<std::size_t>(prefix.size()) > entry.size()) return false;
  for (qsizetype i = 0; i < prefix.size(); ++i) {
    if (prefix[i].unicode() != static_cast<unsigned char>(entry[static_cast<std::size_t>(i)])) {
      return false;
    }
  }
  return true;
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString DescribeParameters(const DictionaryEntry& function) {
  QString text;
  bool open_ended = false;
  for (const std::string_view name : function.Parameters()) {
    if (name == "...") {
      open_ended = true;
    } else {
      if (!text.isEmpty()) text += QStringLiteral(", ");
      // One entry leaves its first parameter unnamed; say so rather than
      // show a stray comma.
      text += name.empty() ? Tr("(без имени)") : Latin1(name);
    }
  }
  if (!open_ended) return text;
  if (text.isEmpty()) return Tr("любое число аргументов");
  return Tr("%1 и далее любое число аргументов").arg(text);
}

bool IsHintWordChar(QChar c) {
  const char16_t u = c.unicode();
  // The digit 0 counts like the others, or names such as argument10 or
  // vk_numpad0 could never be looked up.
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
         u == u'_' || u == u'(' || u == u')' || u == u';';
}

QString WordAtCaret(QStringView line, int column) {
  const qsizetype length = line.size();
  if (length == 0) return {};
  const qsizetype caret = std::clamp<qsizetype>(column, 0, length);
  // Positions count from 1; position 0 and position length + 1 lie outside the
  // line and count as non-word characters.
  const auto is_word_at = [line, length](qsizetype pos) {
    return pos >= 1 && pos <= length && IsHintWordChar(line[pos - 1]);
  };
  qsizetype left = caret;  // the character just left of the caret
  while (is_word_at(left) && left > 1) --left;
  qsizetype right = caret + 1;  // the character just right of the caret
  while (is_word_at(right) && right < length) ++right;
  const qsizetype start = is_word_at(left) ? left : left + 1;
  const qsizetype end = is_word_at(right) ? right : right - 1;
  if (end < start) return {};
  return line.sliced(start - 1, end - start + 1).toString();
}

void FillFunctionHints(QStringView word, std::vector<const DictionaryEntry*>& out,
                       GameMakerVersion version) {
  out.clear();
  if (word.isEmpty()) return;
  // The table follows the word's first character even when that is the "("
  // the word is cut at; such a word finds nothing.
  const std::span<const DictionaryEntry> table =
      IndexFor(version).EntriesOf(word.front().unicode());
  if (table.empty()) return;
  if (const qsizetype paren = word.indexOf(u'('); paren >= 0) word.truncate(paren);
  word.truncate(std::min(word.size(), kMaxComparedChars));
  for (const DictionaryEntry& entry : table) {
    if (EntryStartsWith(entry.text, word)) out.push_back(&entry);
  }
}

QString HintInsertText(const DictionaryEntry& entry) {
  return Latin1(entry.IsFunction() ? entry.name : entry.unmarked);
}

// As the completion list says it, so that the two lists speak alike: the
// kind, then what "*" (read-only) and "#" (a constant) mark.
QString HintToolTip(const DictionaryEntry& entry) { return CompletionToolTip(entry); }

}  // namespace vestrel
