#pragma once

#include <QStringView>
#include <cstdint>

namespace vestrel::gml {

// The symbols of classic GML. The word operators (and, or, xor, not, div,
// mod) and begin/end are read as the symbols they stand for.
enum class Sym : std::uint8_t {
  kNone,
  kLBrace,        // { begin
  kRBrace,        // } end
  kLParen,        // (
  kRParen,        // )
  kLBracket,      // [
  kRBracket,      // ]
  kComma,         // ,
  kSemicolon,     // ;
  kDot,           // .
  kColon,         // :
  kAssign,        // =
  kColonAssign,   // :=
  kPlusAssign,    // +=
  kMinusAssign,   // -=
  kStarAssign,    // *=
  kSlashAssign,   // /=
  kBarAssign,     // |=
  kAmpAssign,     // &=
  kCaretAssign,   // ^=
  kEqual,         // ==
  kNotEqual,      // != <>
  kLess,          // <
  kLessEqual,     // <=
  kGreater,       // >
  kGreaterEqual,  // >=
  kAndAnd,        // && and
  kOrOr,          // || or
  kXorXor,        // ^^ xor
  kNot,           // ! not
  kTilde,         // ~
  kPlus,          // +
  kMinus,         // -
  kStar,          // *
  kSlash,         // /
  kDiv,           // div
  kMod,           // mod
  kBar,           // |
  kAmp,           // &
  kCaret,         // ^
  kShiftLeft,     // <<
  kShiftRight,    // >>
};

// The reserved words that begin or shape statements, and the values that are
// words.
enum class Word : std::uint8_t {
  kNone,
  kIf,
  kThen,
  kElse,
  kWhile,
  kDo,
  kUntil,
  kFor,
  kRepeat,
  kWith,
  kSwitch,
  kCase,
  kDefault,
  kBreak,
  kContinue,
  kExit,
  kReturn,
  kVar,
  kGlobalVar,
  kSelf,
  kOther,
  kAll,
  kNoone,
  kGlobal,
  kTrue,
  kFalse,
};

enum class TokenType : std::uint8_t {
  kEnd,   // the end of the text
  kName,  // a name or a reserved word (see word)
  kNumber,
  kString,
  kSymbol,   // see sym
  kDefine,   // a "#define NAME" line: a new script begins
  kUnknown,  // a character that belongs to no symbol
  kUnclosedString,
  kUnclosedComment,
};

struct Token {
  TokenType type = TokenType::kEnd;
  Sym sym = Sym::kNone;
  Word word = Word::kNone;
  bool line_start = false;  // the first token on its line
  int position = 0;         // in UTF-16 units of the text
  int length = 0;
  int line = 1;    // from 1
  int column = 1;  // from 1, in UTF-16 units
};

// Reads GML text into tokens, one at a time, skipping white space and
// comments. Lines end in CR LF, LF or CR. Strings ("..." or '...') have no
// escapes and may run over several lines. A string or comment that is never
// closed gives a token of its own, after which the text ends.
class Scanner {
 public:
  explicit Scanner(QStringView text) : text_(text) {}

  Token Next();

  // Where the token before the last one returned by Next ended: line,
  // column and position just past it.
  int PreviousEndPosition() const { return previous_end_; }
  int PreviousEndLine() const { return previous_end_line_; }
  int PreviousEndColumn() const { return previous_end_column_; }

 private:
  void SkipSpaceAndComments(Token& token);
  void NewLine(int at);
  bool ReadSymbol(Token& token);
  void ReadString(Token& token);

  QStringView text_;
  int at_ = 0;
  int line_ = 1;
  int line_begin_ = 0;  // the position where line_ begins
  int last_line_ = 0;   // the line of the last token, to tell a line's first
  int end_ = 0;         // where the last token ended
  int end_line_ = 1;
  int end_column_ = 1;
  int previous_end_ = 0;  // the same for the token before it
  int previous_end_line_ = 1;
  int previous_end_column_ = 1;
};

// The text of a symbol as written, for messages ("{" for both { and begin).
const char* SymbolText(Sym sym);

}  // namespace vestrel::gml
