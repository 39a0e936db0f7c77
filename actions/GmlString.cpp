/*
 * Turns text into a GML string literal with no escapes. It splits the text into pieces, each
 * holding at most one kind of quote mark, quotes each piece with the other mark and joins the
 * pieces with +.
 */
#include "actions/GmlString.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Quoted(QStringView piece) {
  const QChar mark = piece.contains(u'"') ? u'\'' : u'"';
  return mark + piece.toString() + mark;
}

}  // namespace

QString GmlString(QStringView text) {
  // The longest pieces that lack one of the two marks, from the start.
  QString literal;
  qsizetype start = 0;
  bool has_double = false;
  bool has_single = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool is_double = text[i] == u'"';
    const bool is_single = text[i] == u'\'';
    // A piece ends only when the mark it lacks turns up; that mark starts the next piece. For "say
    // "hi"'s", the ' splits it into 'say "hi"' and "'s".
    if ((is_double && has_single) || (is_single && has_double)) {
      literal += Quoted(text.sliced(start, i - start)) + u'+';
      start = i;
      has_double = has_single = false;
    }
    has_double = has_double || is_double;
    has_single = has_single || is_single;
  }
  return literal + Quoted(text.sliced(start));
}

}  // namespace vestrel
