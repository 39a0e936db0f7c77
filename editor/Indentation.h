#pragma once

#include <QString>
#include <QStringView>

#include "gml/GmlLexer.h"

namespace vestrel {

// The rules of the editor's indentation, on plain lines of text.

// One level of indentation: a tab, or four spaces.
QString IndentUnit(bool tabs);

// The spaces and tabs a line starts with.
QStringView LeadingIndent(QStringView line);

// Whether a line, which starts in state `in`, opens a block: it ends in "{"
// or in the word "begin", not counting trailing spaces and comments. A brace
// or "begin" inside a string or comment opens nothing.
bool OpensBlock(QStringView line, LineState in);

// How many characters at the end of `indent` (spaces and tabs) make up its
// last level: a tab, or the spaces back to the previous multiple of four
// (one to four of them). 0 for no indentation.
int LastLevelLength(QStringView indent);

// A stretch of a line, in characters.
struct LineCut {
  int at = 0;
  int length = 0;
  friend bool operator==(const LineCut&, const LineCut&) = default;
};

// The "//" that starts a line after its indentation, with one space after it
// if there is one: what uncommenting takes out. Empty (length 0) when the
// line does not start with "//".
LineCut CommentMarker(QStringView line);

// What Ctrl+/ does to a group of lines. Blank lines are left alone and do not
// count.
struct LineCommentPlan {
  // Every line that is not blank starts with "//": take the markers out.
  // Otherwise "// " goes into every line that is not blank.
  bool uncomment = false;
  // Where "// " goes: the smallest indentation of the lines that are not
  // blank, so that the markers stand in one column.
  int column = 0;
  // Whether any line is not blank; without one there is nothing to do.
  bool any = false;
};
LineCommentPlan PlanLineComments(const QStringList& lines);

// Whether a line holds nothing but spaces and tabs.
bool IsBlankLine(QStringView line);

}  // namespace vestrel
