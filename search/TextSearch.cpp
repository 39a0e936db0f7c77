/*
 * Finds and replaces text in a document's raw text, where QChar::ParagraphSeparator ends each
 * line. A SearchPattern, built once from the needle and options, searches forward and backward:
 * plain needles over the whole text, regular expressions line by line through LineStart, LineEnd
 * and NextInLine, so no match spans a separator. FindIn adds one wrap-around retry. The selection
 * functions check a selection against its own block before substituting, and ReplaceAll collects
 * every match from one copy of the text before it edits anything.
 */
#include "search/TextSearch.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr QChar kLineEnd = QChar::ParagraphSeparator;

// Letters, digits and "_": what GML names are made of.
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The start of the line that holds `position`.
qsizetype LineStart(QStringView text, qsizetype position) {
  // A negative start would mean "from the end" to lastIndexOf.
  return position <= 0 ? 0 : text.lastIndexOf(kLineEnd, position - 1) + 1;
}

// The end of the line that starts at `start`: its line end or the text's end.
qsizetype LineEnd(QStringView text, qsizetype start) {
  const qsizetype end = text.indexOf(kLineEnd, start);
  return end < 0 ? text.size() : end;
}

// The offset counts inside `line`, so the engine still sees the characters before it: ^, \b and
// lookbehinds judge by the whole line rather than by a cut-off rest.
QRegularExpressionMatch MatchAt(const QRegularExpression& expression, QStringView line,
                                qsizetype offset, QRegularExpression::MatchOptions options = {}) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  return expression.matchView(line, offset, QRegularExpression::NormalMatch, options);
#else
  return expression.match(line, offset, QRegularExpression::NormalMatch, options);
#endif
}

// How often a long search looks whether it is still wanted.
constexpr int kLinesBetweenChecks = 4096;

bool IsCancelled(const std::atomic<bool>* cancelled) {
  return cancelled && cancelled->load(std::memory_order_relaxed);
}

}  // namespace

SearchPattern::SearchPattern(const QString& needle, const SearchOptions& options)
    : needle_(needle),
      matcher_(needle, options.match_case ? Qt::CaseSensitive : Qt::CaseInsensitive),
      case_(options.match_case ? Qt::CaseSensitive : Qt::CaseInsensitive),
      whole_word_(options.whole_word),
      regex_(options.regex) {
  // An empty needle or one holding a line end leaves valid_ false and error_offset_ at -1, so
  // Error() stays empty. Plain needles need no compiling.
  if (needle.isEmpty() || needle.contains(kLineEnd)) return;
  if (regex_) {
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.match_case) flags |= QRegularExpression::CaseInsensitiveOption;
    expression_ = QRegularExpression(needle, flags);
    if (!expression_.isValid()) {
      error_offset_ = std::max(qsizetype(0), expression_.patternErrorOffset());
      return;
    }
  }
  valid_ = true;
}

QString SearchPattern::Error() const {
  if (error_offset_ < 0) return {};
  return Tr("Ошибка в регулярном выражении, символ %1").arg(error_offset_ + 1);
}

// Expects start < end within `line`. Example: "hp" in "hp-=1" ends before "-", which is no name
// character, so it passes; in "hp_max" the "p" and "_" are both name characters, so it fails.
bool SearchPattern::IsWholeWord(QStringView line, qsizetype start, qsizetype end) const {
  // A boundary is fine where a name begins or ends, or where the match
  // itself begins or ends with something that is no name.
  const bool starts_clean = start == 0 || !IsNameChar(line[start - 1]) || !IsNameChar(line[start]);
  const bool ends_clean =
      end == line.size() || !IsNameChar(line[end]) || !IsNameChar(line[end - 1]);
  return starts_clean && ends_clean;
}

// Retries because the engine may return an empty match or one that whole-word rejects. Each retry
// starts one past that match's start, so a match beginning inside a rejected one is still tried.
std::optional<TextSpan> SearchPattern::NextInLine(QStringView line, qsizetype from) const {
  for (qsizetype at = from; at <= line.size();) {
    // An offset must not split a surrogate pair.
    if (at > 0 && at < line.size() && line[at].isLowSurrogate()) ++at;
    const QRegularExpressionMatch match = MatchAt(expression_, line, at);
    if (!match.hasMatch()) return std::nullopt;
    const qsizetype start = match.capturedStart();
    const qsizetype end = match.capturedEnd();
    if (end > start && (!whole_word_ || IsWholeWord(line, start, end))) return TextSpan{start, end};
    at = start + 1;  // an empty match, or one inside a name
  }
  return std::nullopt;
}

// In plain mode a rejected hit moves the search on by one character, so overlapping hits are
// tried: whole-word "aa" in "aaa aa" rejects 0 and 1 and returns [4, 6).
std::optional<TextSpan> SearchPattern::Next(QStringView text, qsizetype from) const {
  if (!valid_) return std::nullopt;
  from = qBound(qsizetype(0), from, text.size());
  if (!regex_) {
    for (qsizetype at = matcher_.indexIn(text, from); at >= 0;
         at = matcher_.indexIn(text, at + 1)) {
      if (!whole_word_ || IsWholeWord(text, at, at + needle_.size()))
        return TextSpan{at, at + needle_.size()};
    }
    return std::nullopt;
  }
  for (qsizetype start = LineStart(text, from);;) {
    const qsizetype end = LineEnd(text, start);
    if (auto found = NextInLine(text.sliced(start, end - start), qMax(from - start, qsizetype(0))))
      return TextSpan{found->start + start, found->end + start};
    if (end == text.size()) return std::nullopt;
    start = end + 1;
  }
}

std::optional<TextSpan> SearchPattern::Previous(QStringView text, qsizetype to) const {
  if (!valid_) return std::nullopt;
  to = qBound(qsizetype(0), to, text.size());
  if (!regex_) {
    // A negative start would mean "from the end" to lastIndexOf.
    const qsizetype last_start = to - needle_.size();
    // A match must end by `to`, so the last start tried is `to` minus the needle's length: 3 for
    // "ab" with to = 5. The step stops at 0 rather than pass -1 to lastIndexOf.
    for (qsizetype at = last_start < 0 ? -1 : text.lastIndexOf(needle_, last_start, case_); at >= 0;
         at = at == 0 ? -1 : text.lastIndexOf(needle_, at - 1, case_)) {
      if (!whole_word_ || IsWholeWord(text, at, at + needle_.size()))
        return TextSpan{at, at + needle_.size()};
    }
    return std::nullopt;
  }
  // Each line, from the one holding `to` back to the first, is scanned forward, and its last match
  // ending by the limit is kept. On earlier lines qMin(to, end) is end, so the limit is the whole
  // line.
  for (qsizetype start = LineStart(text, to);;) {
    const qsizetype end = LineEnd(text, start);
    const QStringView line = text.sliced(start, end - start);
    const qsizetype limit = qMin(to, end) - start;
    std::optional<TextSpan> last;
    for (auto found = NextInLine(line, 0); found && found->end <= limit;
         found = NextInLine(line, found->end))
      last = found;
    if (last) return TextSpan{last->start + start, last->end + start};
    if (start == 0) return std::nullopt;
    // start - 1 is the separator before this line, so LineStart gives the previous line's start.
    start = LineStart(text, start - 1);
  }
}

// Regular expressions are matched anchored at span.start within its line and must end exactly at
// span.end, so a span shorter than what the engine takes there fails: "a+" over "aaa" rejects [0,
// 2).
bool SearchPattern::Matches(QStringView text, TextSpan span) const {
  if (!valid_ || span.start < 0 || span.end <= span.start || span.end > text.size()) return false;
  if (!regex_) {
    return span.end - span.start == needle_.size() &&
           text.sliced(span.start, needle_.size()).compare(needle_, case_) == 0 &&
           (!whole_word_ || IsWholeWord(text, span.start, span.end));
  }
  const qsizetype start = LineStart(text, span.start);
  const qsizetype end = LineEnd(text, start);
  if (span.end > end) return false;
  const QStringView line = text.sliced(start, end - start);
  const QRegularExpressionMatch match =
      MatchAt(expression_, line, span.start - start, QRegularExpression::AnchorAtOffsetMatchOption);
  return match.hasMatch() && match.capturedEnd() == span.end - start &&
         (!whole_word_ || IsWholeWord(line, span.start - start, span.end - start));
}

// Expects `span` to be a match. The expression is rerun anchored at span.start within its line to
// get the groups: "\0" to "\9" give a group's text, empty if it took no part or does not exist,
// "\\" gives one backslash, and any other backslash is copied. Example: "(\w+)=(\w+)" on "a=b"
// with "\2=\1" gives "b=a".
QString SearchPattern::Substitute(QStringView text, TextSpan span,
                                  const QString& replacement) const {
  if (!regex_ || !replacement.contains(u'\\')) return replacement;
  const qsizetype start = LineStart(text, span.start);
  const QStringView line = text.sliced(start, LineEnd(text, start) - start);
  const QRegularExpressionMatch match =
      MatchAt(expression_, line, span.start - start, QRegularExpression::AnchorAtOffsetMatchOption);
  QString result;
  result.reserve(replacement.size());
  for (qsizetype i = 0; i < replacement.size(); ++i) {
    const QChar c = replacement[i];
    const QChar after = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
    if (c == u'\\' && after >= u'0' && after <= u'9') {
      result += match.capturedView(after.unicode() - u'0');
      ++i;
    } else if (c == u'\\' && after == u'\\') {
      result += u'\\';
      ++i;
    } else {
      result += c;
    }
  }
  return result;
}

// Plain matches chain through Next from each match's end, so they never overlap: "aa" in "aaaa"
// gives [0, 2) and [2, 4).
std::vector<TextSpan> SearchPattern::FindAll(QStringView text,
                                             const std::atomic<bool>* cancelled) const {
  std::vector<TextSpan> all;
  if (!valid_) return all;
  if (!regex_) {
    for (auto found = Next(text, 0); found; found = Next(text, found->end)) {
      all.push_back(*found);
      // Here the flag is looked at once per 4096 matches found, so a long text with few matches is
      // searched to its end.
      if (all.size() % kLinesBetweenChecks == 0 && IsCancelled(cancelled)) break;
    }
    return all;
  }
  // Line by line, so that a long text with few matches can be called off too.
  int lines = 0;
  for (qsizetype start = 0;;) {
    const qsizetype end = LineEnd(text, start);
    const QStringView line = text.sliced(start, end - start);
    for (auto found = NextInLine(line, 0); found; found = NextInLine(line, found->end))
      all.push_back({found->start + start, found->end + start});
    if (end == text.size()) break;
    if (++lines % kLinesBetweenChecks == 0 && IsCancelled(cancelled)) break;
    start = end + 1;
  }
  return all;
}

std::optional<TextMatch> FindText(const QTextDocument& document, const QString& needle, int from,
                                  bool backward, const SearchOptions& options) {
  // The raw text: one character for each document position, a paragraph
  // separator between lines and no-break spaces kept as they are. One search
  // over it is much faster than fetching the text of every line.
  return FindIn(document.toRawText(), SearchPattern(needle, options), from, backward,
                options.wrap_around);
}

// A failed search is retried once over the whole text, forward from 0 or backward from its end,
// and only a match found that way is marked wrapped.
std::optional<TextMatch> FindIn(QStringView text, const SearchPattern& pattern, qsizetype from,
                                bool backward, bool wrap_around) {
  if (!pattern.IsValid()) return std::nullopt;
  std::optional<TextSpan> found =
      backward ? pattern.Previous(text, from) : pattern.Next(text, from);
  bool wrapped = false;
  if (!found && wrap_around) {
    found = backward ? pattern.Previous(text, text.size()) : pattern.Next(text, 0);
    wrapped = true;
  }
  if (!found) return std::nullopt;
  return TextMatch{int(found->start), int(found->end), wrapped};
}

// block.length() counts the block's trailing separator, so a block at 10 of length 6 accepts
// selections ending at 15 or before and rejects any reaching into the next block.
bool SelectionMatches(const QTextCursor& cursor, const SearchPattern& pattern) {
  if (!cursor.hasSelection() || !pattern.IsValid()) return false;
  const QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
  if (cursor.selectionEnd() > block.position() + block.length() - 1) return false;
  return pattern.Matches(block.text(), {cursor.selectionStart() - block.position(),
                                        cursor.selectionEnd() - block.position()});
}

bool ReplaceSelection(QTextCursor& cursor, const SearchPattern& pattern,
                      const QString& replacement) {
  if (!SelectionMatches(cursor, pattern)) return false;
  // Substitute needs the block's text and a span relative to it to rerun the expression for its
  // groups.
  const QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
  const QString text = pattern.Substitute(
      block.text(),
      {cursor.selectionStart() - block.position(), cursor.selectionEnd() - block.position()},
      replacement);
  cursor.insertText(text);
  return true;
}

// Every match comes from one copy of the raw text taken before any edit, so inserted text is never
// searched again and Substitute reads groups from that copy.
int ReplaceAll(QTextDocument& document, const QString& needle, const QString& replacement,
               const SearchOptions& options, int caret) {
  const SearchPattern pattern(needle, options);
  if (!pattern.IsValid()) return 0;
  const QString text = document.toRawText();
  const std::vector<TextSpan> matches = pattern.FindAll(text);
  if (matches.empty()) return 0;
  QTextCursor cursor(&document);
  // Undone, the step puts the caret back here.
  cursor.setPosition(std::clamp(caret, 0, document.characterCount() - 1));
  cursor.beginEditBlock();
  // From the end back, so the earlier positions stay valid.
  for (auto it = matches.crbegin(); it != matches.crend(); ++it) {
    // Example: with matches [2, 4) and [8, 10), replacing [8, 10) first, whatever its new length,
    // leaves [2, 4) where it was.
    cursor.setPosition(int(it->start));
    cursor.setPosition(int(it->end), QTextCursor::KeepAnchor);
    cursor.insertText(pattern.Substitute(text, *it, replacement));
  }
  cursor.endEditBlock();
  return int(matches.size());
}

}  // namespace vestrel
