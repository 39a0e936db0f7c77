#pragma once

#include <QChar>
#include <QStringView>
#include <string_view>

namespace vestrel {

// The words of GML: what is reserved, and what makes up a name. Every reader
// of GML text (the highlighter's lexer, the checker's scanner, the call-tip
// reader, completion, indentation) takes them from here.

// The reserved words of GML 8, operators and brackets spelt as words
// included ("and", "div", "begin", ...).
inline constexpr std::string_view kReservedWords[] = {
    "if",     "then",  "else",    "while", "do",       "until", "for",    "repeat", "with",
    "switch", "case",  "default", "break", "continue", "exit",  "return", "var",    "globalvar",
    "self",   "other", "all",     "noone", "global",   "true",  "false",  "begin",  "end",
    "and",    "or",    "xor",     "not",   "div",      "mod",
};

// Whether `word` is one of the reserved words; case counts, as in GML.
bool IsGmlKeyword(QStringView word);

constexpr bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
constexpr bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsHexDigit(char16_t c) {
  return IsAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A name as Game Maker compiles it: an ASCII letter or "_", then digits too.
constexpr bool IsNameStart(char16_t c) { return IsAsciiLetter(c) || c == u'_'; }
constexpr bool IsNameChar(char16_t c) { return IsNameStart(c) || IsAsciiDigit(c); }

// A word as the editor treats it: a name, or the letters of any script, so
// that a Cyrillic word stays one word to colour, complete or indent by
// (Game Maker itself would not take it as a name).
inline bool IsWordStart(char16_t c) { return IsNameStart(c) || (c >= 0x80 && QChar::isLetter(c)); }
inline bool IsWordChar(char16_t c) { return IsWordStart(c) || IsAsciiDigit(c); }

// The word around a caret after `column` characters of `line`: the run of
// word characters touching it, [start, end) in the line; start == end when
// there is none.
struct WordBounds {
  int start = 0;
  int end = 0;
  friend bool operator==(const WordBounds&, const WordBounds&) = default;
};
WordBounds WordAt(QStringView line, int column);

}  // namespace vestrel
