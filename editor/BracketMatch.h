#pragma once

#include <QString>
#include <functional>

#include "gml/GmlLexer.h"

namespace vestrel {

// A place in the text: line and column, both counted from 0.
struct TextPoint {
  int line = 0;
  int column = 0;
  friend bool operator==(const TextPoint&, const TextPoint&) = default;
};

// The lines a bracket search walks over, read one at a time so that a large
// script is never copied whole.
struct BracketText {
  int line_count = 0;
  std::function<QString(int line)> text;
  // The state the line starts in (inside a block comment or not).
  std::function<LineState(int line)> state_before;
};

struct BracketMatch {
  enum class Outcome {
    None,       // no code bracket beside the caret, or its partner lies too far away
    Matched,    // `partner` closes or opens `bracket`
    Unmatched,  // `bracket` has no partner: a wrong bracket or the text's end comes first
  };
  Outcome outcome = Outcome::None;
  TextPoint bracket;
  TextPoint partner;
  friend bool operator==(const BracketMatch&, const BracketMatch&) = default;
};

// How many lines beyond the caret's a search reads before it gives up, so
// that a caret beside a bracket costs little even in a huge script.
inline constexpr int kBracketSearchLines = 1000;

// Finds the partner of the bracket ((), [] or {}) just left of the caret, or
// else just right of it. Brackets inside strings, comments and "#define"
// lines are not code: they neither count as the caret's bracket nor pair
// with one.
BracketMatch MatchBracket(const BracketText& text, TextPoint caret,
                          int max_lines = kBracketSearchLines);

}  // namespace vestrel
