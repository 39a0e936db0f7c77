#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vestrel::gml {

enum class Severity { kError, kWarning };

// What a problem is, one kind of message each; the diagnostic's words and
// numbers fill it in, and gml/Messages.h words it.
enum class Message : std::uint8_t {
  // Errors. The script or a string or comment ends too early.
  kUnexpectedEnd,
  kUnclosedString,
  kUnclosedComment,
  // Never closed: words[0] is the opening "{", "begin", "(" or "[".
  kBlockNotClosed,
  kBracketNotClosed,
  // A close that seems one too many: words are the close and the bracket it
  // closed, numbers[0] that bracket's line.
  kExtraClose,
  // Something with no place there; words[0] is the word or symbol.
  kUnexpectedNumber,
  kUnexpectedNumberInExpression,
  kUnexpectedString,
  kUnexpectedStringInExpression,
  kUnexpectedWord,
  kUnexpectedWordInExpression,
  kUnexpectedSymbol,
  kUnexpectedSymbolInExpression,
  kUnexpectedBlockClose,  // a "}" with no block open
  kValueInDeclaration,    // words[0] is the "=" or ":=" after var's name
  kTooDeep,
  // Something missing.
  kExpectedUntil,
  kExpectedVariableName,
  kExpectedAssignment,
  kExpectedOpenParenthesis,
  kExpectedCloseParenthesis,
  kExpectedCloseBracket,
  kExpectedOpenBrace,
  kExpectedColon,
  kExpectedCommaOrClose,
  // Too much: more than two array indices, more than numbers[0] arguments.
  kTooManyIndices,
  kTooManyArguments,
  // A built-in function called with the wrong number of arguments: words[0]
  // is its name; numbers are the least it takes, the most (-1: no limit) and
  // how many it was given.
  kArgumentCount,
  // Warnings; words[0] is the name concerned.
  kReadOnlyVariable,
  kConstant,
  kOnlyInGm8,        // a function of Game Maker 8 under version 7
  kOnlyInGm7,        // a function of Game Maker 7 under version 8.1
  kUnknownFunction,  // words[1] is the built-in function it is most like
  // With the game's names known: a call of no script or function (an error),
  // or one that may be an extension's, words[1] naming the packages whose
  // functions are unknown (a warning); a resource's name assigned to.
  kUnknownScript,
  kUnknownMaybeExtension,
  kAssignToResource,
};

// One problem in a script: where it is and what it is, as data. It is worded
// where it is shown, in the language shown then (gml/Messages.h).
struct Diagnostic {
  Severity severity = Severity::kError;
  int line = 1;      // from 1
  int column = 1;    // from 1, in UTF-16 units of the line
  int position = 0;  // in UTF-16 units of the text, from 0
  int length = 1;    // how much of the text it covers, at least 1
  Message message = Message::kUnexpectedEnd;
  // What fills the message in, in the order its text takes them: text of the
  // script (a name, a symbol, a bracket) and numbers (a line, counts).
  std::array<QString, 2> words;
  std::array<int, 3> numbers{};
  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

}  // namespace vestrel::gml
