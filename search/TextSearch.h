#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <atomic>
#include <optional>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace vestrel {

// How the find bar searches: a match lies within one line, and the search
// either stops at the document's end (or start) or goes on from the other end.
struct SearchOptions {
  bool match_case = false;
  bool wrap_around = true;
  // A match may not begin or end inside a name (letters, digits and "_"):
  // "hp" finds "hp" in "hp-=1" but not in "hp_max" or "php".
  bool whole_word = false;
  // The search text is a regular expression, matched against each line on
  // its own; in the replacement "\1".."\9" stand for its groups, "\0" for
  // the whole match and "\\" for a backslash.
  bool regex = false;
};

// A match as document positions; `wrapped` says that the search passed the
// document's end (or start, searching backwards) to find it.
struct TextMatch {
  int start = 0;
  int end = 0;
  bool wrapped = false;
};

// A stretch [start, end) of a text.
struct TextSpan {
  qsizetype start = 0;
  qsizetype end = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A search text with its options, ready to match. It searches a text of one
// or more lines, the lines separated by QChar::ParagraphSeparator as
// QTextDocument::toRawText() gives them; no match crosses a line end and no
// match is empty. Matching never changes the pattern, so one pattern may
// search on several threads at once.
class SearchPattern {
 public:
  SearchPattern() = default;
  SearchPattern(const QString& needle, const SearchOptions& options);

  // False for an empty search text, one that holds a line end, or a regular
  // expression that does not compile.
  bool IsValid() const { return valid_; }
  // Why the regular expression does not compile, in a few words for the
  // find bar in the chosen language; empty when it compiles.
  QString Error() const;

  // The first match that starts at or after `from`.
  std::optional<TextSpan> Next(QStringView text, qsizetype from) const;
  // The last match that ends at or before `to`.
  std::optional<TextSpan> Previous(QStringView text, qsizetype to) const;
  // Whether `span` of `text` is exactly a match, as Next would find it.
  bool Matches(QStringView text, TextSpan span) const;
  // What takes the place of the match `span` of `text`.
  QString Substitute(QStringView text, TextSpan span, const QString& replacement) const;

  // Every match, each search going on where the last match ended. Stops
  // early, returning what it found so far, once `cancelled` turns true.
  std::vector<TextSpan> FindAll(QStringView text,
                                const std::atomic<bool>* cancelled = nullptr) const;

 private:
  std::optional<TextSpan> NextInLine(QStringView line, qsizetype from) const;
  bool IsWholeWord(QStringView line, qsizetype start, qsizetype end) const;

  QString needle_;
  QStringMatcher matcher_;  // looks for the needle fast, from anywhere
  Qt::CaseSensitivity case_ = Qt::CaseInsensitive;
  bool whole_word_ = false;
  bool regex_ = false;
  QRegularExpression expression_;
  bool valid_ = false;
  qsizetype error_offset_ = -1;  // where the expression goes wrong, if it does
};

// The first match at or after `from`, or with `backward` the last match that
// ends at or before `from`. Searches the raw text, so a no-break space is
// found only as itself. An empty or invalid search text matches nothing.
std::optional<TextMatch> FindText(const QTextDocument& document, const QString& needle, int from,
                                  bool backward, const SearchOptions& options);

// The same in `text`, a document's raw text, with a pattern made beforehand.
std::optional<TextMatch> FindIn(QStringView text, const SearchPattern& pattern, qsizetype from,
                                bool backward, bool wrap_around);

// Whether the cursor's selection is exactly one match.
bool SelectionMatches(const QTextCursor& cursor, const SearchPattern& pattern);

// Puts `replacement` in place of the cursor's selection when that is a match
// and returns true; the cursor then selects nothing, just after the new text.
bool ReplaceSelection(QTextCursor& cursor, const SearchPattern& pattern,
                      const QString& replacement);

// Replaces every match with `replacement` as one undo step and returns how
// many there were. Text inserted in place of a match is not searched again.
// Undoing the step puts the caret back at `caret`.
int ReplaceAll(QTextDocument& document, const QString& needle, const QString& replacement,
               const SearchOptions& options, int caret = 0);

}  // namespace vestrel
