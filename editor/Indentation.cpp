#include "editor/Indentation.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <vector>

#include "gml/Vocabulary.h"

namespace vestrel {
namespace {

constexpr int kSpacesPerLevel = 4;

bool IsIndentChar(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

QString IndentUnit(bool tabs) {
  return tabs ? QStringLiteral("\t") : QString(kSpacesPerLevel, u' ');
}

QStringView LeadingIndent(QStringView line) {
  qsizetype length = 0;
  while (length < line.size() && IsIndentChar(line[length])) ++length;
  return line.first(length);
}

bool OpensBlock(QStringView line, LineState in) {
  std::vector<Token> stretches;
  NonCodeStretches(line, in, &stretches);
  // Drop trailing spaces and the comments at the end, from the right.
  qsizetype end = line.size();
  for (;;) {
    while (end > 0 && line[end - 1].isSpace()) --end;
    if (stretches.empty()) break;
    const Token& last = stretches.back();
    if (last.start + last.length < end) break;          // code after it
    if (last.kind != TokenKind::Comment) return false;  // a string or "#define" line
    end = last.start;
    stretches.pop_back();
  }
  const QStringView code = line.first(end);
  if (code.endsWith(u'{')) return true;
  if (!code.endsWith(u"begin")) return false;
  const qsizetype before = code.size() - 6;
  return before < 0 || !IsWordChar(code[before].unicode());
}

int LastLevelLength(QStringView indent) {
  if (indent.isEmpty()) return 0;
  if (indent.back() == u'\t') return 1;
  int spaces = 0;
  while (spaces < indent.size() && indent[indent.size() - 1 - spaces] == u' ') ++spaces;
  const int over = spaces % kSpacesPerLevel;
  return over == 0 ? kSpacesPerLevel : over;
}

bool IsBlankLine(QStringView line) {
  return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

LineCut CommentMarker(QStringView line) {
  const int at = int(LeadingIndent(line).size());
  if (!line.sliced(at).startsWith(u"//")) return {at, 0};
  const bool space = at + 2 < line.size() && line[at + 2] == u' ';
  return {at, space ? 3 : 2};
}

LineCommentPlan PlanLineComments(const QStringList& lines) {
  LineCommentPlan plan;
  plan.uncomment = true;
  int column = INT_MAX;
  for (const QString& line : lines) {
    if (IsBlankLine(line)) continue;
    plan.any = true;
    const LineCut marker = CommentMarker(line);
    if (marker.length == 0) plan.uncomment = false;
    column = std::min(column, marker.at);
  }
  if (!plan.any) return {};
  plan.column = column;
  return plan;
}

}  // namespace vestrel
