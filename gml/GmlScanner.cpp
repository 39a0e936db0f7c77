#include "gml/GmlScanner.h"

#include <string_view>

#include "gml/Vocabulary.h"

namespace vestrel::gml {
namespace {

bool Equals(QStringView text, std::string_view ascii) {
  if (text.size() != qsizetype(ascii.size())) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].unicode() != char16_t(ascii[std::size_t(i)])) return false;
  }
  return true;
}

struct WordEntry {
  std::string_view text;
  Word word;
  Sym sym;
};

// Reserved words; those that are operators or brackets are read as symbols.
constexpr WordEntry kWords[] = {
    {"if", Word::kIf, Sym::kNone},         {"then", Word::kThen, Sym::kNone},
    {"else", Word::kElse, Sym::kNone},     {"while", Word::kWhile, Sym::kNone},
    {"do", Word::kDo, Sym::kNone},         {"until", Word::kUntil, Sym::kNone},
    {"for", Word::kFor, Sym::kNone},       {"repeat", Word::kRepeat, Sym::kNone},
    {"with", Word::kWith, Sym::kNone},     {"switch", Word::kSwitch, Sym::kNone},
    {"case", Word::kCase, Sym::kNone},     {"default", Word::kDefault, Sym::kNone},
    {"break", Word::kBreak, Sym::kNone},   {"continue", Word::kContinue, Sym::kNone},
    {"exit", Word::kExit, Sym::kNone},     {"return", Word::kReturn, Sym::kNone},
    {"var", Word::kVar, Sym::kNone},       {"globalvar", Word::kGlobalVar, Sym::kNone},
    {"self", Word::kSelf, Sym::kNone},     {"other", Word::kOther, Sym::kNone},
    {"all", Word::kAll, Sym::kNone},       {"noone", Word::kNoone, Sym::kNone},
    {"global", Word::kGlobal, Sym::kNone}, {"true", Word::kTrue, Sym::kNone},
    {"false", Word::kFalse, Sym::kNone},   {"begin", Word::kNone, Sym::kLBrace},
    {"end", Word::kNone, Sym::kRBrace},    {"and", Word::kNone, Sym::kAndAnd},
    {"or", Word::kNone, Sym::kOrOr},       {"xor", Word::kNone, Sym::kXorXor},
    {"not", Word::kNone, Sym::kNot},       {"div", Word::kNone, Sym::kDiv},
    {"mod", Word::kNone, Sym::kMod},
};

// What each reserved word is read as; the words themselves are the vocabulary's.
constexpr bool SameWords() {
  if (std::size(kWords) != std::size(kReservedWords)) return false;
  for (const WordEntry& entry : kWords) {
    bool reserved = false;
    for (const std::string_view word : kReservedWords) reserved = reserved || word == entry.text;
    if (!reserved) return false;
  }
  return true;
}
static_assert(SameWords(), "every reserved word, and only those, is read as a word");

// The words by their first letter: each letter's entries of kWords, ended
// by -1. No letter begins more than four.
struct WordsByLetter {
  signed char entries[26][5];
};
constexpr WordsByLetter IndexWords() {
  WordsByLetter index{};
  for (auto& letter : index.entries)
    for (signed char& entry : letter) entry = -1;
  for (std::size_t i = 0; i < std::size(kWords); ++i) {
    signed char* letter = index.entries[kWords[i].text[0] - 'a'];
    int at = 0;
    while (letter[at] >= 0) ++at;
    letter[at] = static_cast<signed char>(i);  // a fifth would not compile: out of bounds
  }
  return index;
}
constexpr WordsByLetter kWordsByLetter = IndexWords();

// Words are 2 to 9 letters and all lower case, so most names are passed
// over by their length or first letter alone.
void ReadWord(QStringView name, Token& token) {
  if (name.size() < 2 || name.size() > 9) return;
  const char16_t first = name[0].unicode();
  if (first < u'a' || first > u'z') return;
  for (const signed char i : kWordsByLetter.entries[first - u'a']) {
    if (i < 0) return;
    const WordEntry& entry = kWords[std::size_t(i)];
    if (Equals(name, entry.text)) {
      token.word = entry.word;
      if (entry.sym != Sym::kNone) {
        token.type = TokenType::kSymbol;
        token.sym = entry.sym;
      }
      return;
    }
  }
}

}  // namespace

const char* SymbolText(Sym sym) {
  switch (sym) {
    case Sym::kNone:
      return "";
    case Sym::kLBrace:
      return "{";
    case Sym::kRBrace:
      return "}";
    case Sym::kLParen:
      return "(";
    case Sym::kRParen:
      return ")";
    case Sym::kLBracket:
      return "[";
    case Sym::kRBracket:
      return "]";
    case Sym::kComma:
      return ",";
    case Sym::kSemicolon:
      return ";";
    case Sym::kDot:
      return ".";
    case Sym::kColon:
      return ":";
    case Sym::kAssign:
      return "=";
    case Sym::kColonAssign:
      return ":=";
    case Sym::kPlusAssign:
      return "+=";
    case Sym::kMinusAssign:
      return "-=";
    case Sym::kStarAssign:
      return "*=";
    case Sym::kSlashAssign:
      return "/=";
    case Sym::kBarAssign:
      return "|=";
    case Sym::kAmpAssign:
      return "&=";
    case Sym::kCaretAssign:
      return "^=";
    case Sym::kEqual:
      return "==";
    case Sym::kNotEqual:
      return "!=";
    case Sym::kLess:
      return "<";
    case Sym::kLessEqual:
      return "<=";
    case Sym::kGreater:
      return ">";
    case Sym::kGreaterEqual:
      return ">=";
    case Sym::kAndAnd:
      return "&&";
    case Sym::kOrOr:
      return "||";
    case Sym::kXorXor:
      return "^^";
    case Sym::kNot:
      return "!";
    case Sym::kTilde:
      return "~";
    case Sym::kPlus:
      return "+";
    case Sym::kMinus:
      return "-";
    case Sym::kStar:
      return "*";
    case Sym::kSlash:
      return "/";
    case Sym::kDiv:
      return "div";
    case Sym::kMod:
      return "mod";
    case Sym::kBar:
      return "|";
    case Sym::kAmp:
      return "&";
    case Sym::kCaret:
      return "^";
    case Sym::kShiftLeft:
      return "<<";
    case Sym::kShiftRight:
      return ">>";
  }
  return "";
}

void Scanner::NewLine(int at) {
  ++line_;
  line_begin_ = at;
}

void Scanner::SkipSpaceAndComments(Token& token) {
  const qsizetype size = text_.size();
  while (at_ < size) {
    const char16_t c = text_[at_].unicode();
    if (c == u'\n' || c == u'\r') {
      ++at_;
      if (c == u'\r' && at_ < size && text_[at_].unicode() == u'\n') ++at_;
      NewLine(at_);
    } else if (c == u' ' || c == u'\t' || c == u'\f' || c == u'\v' || c == 0xA0 || c == 0xFEFF) {
      ++at_;
    } else if (c == u'/' && at_ + 1 < size && text_[at_ + 1].unicode() == u'/') {
      at_ += 2;
      while (at_ < size && text_[at_].unicode() != u'\n' && text_[at_].unicode() != u'\r') ++at_;
    } else if (c == u'/' && at_ + 1 < size && text_[at_ + 1].unicode() == u'*') {
      const int start = at_;
      const int start_line = line_;
      const int start_column = at_ - line_begin_ + 1;
      at_ += 2;
      bool closed = false;
      while (at_ < size) {
        const char16_t d = text_[at_].unicode();
        if (d == u'*' && at_ + 1 < size && text_[at_ + 1].unicode() == u'/') {
          at_ += 2;
          closed = true;
          break;
        }
        ++at_;
        if (d == u'\n' || (d == u'\r' && (at_ >= size || text_[at_].unicode() != u'\n')))
          NewLine(at_);
      }
      if (!closed) {
        token.type = TokenType::kUnclosedComment;
        token.position = start;
        token.length = 2;
        token.line = start_line;
        token.column = start_column;
        return;
      }
    } else {
      return;
    }
  }
}

void Scanner::ReadString(Token& token) {
  const qsizetype size = text_.size();
  const char16_t quote = text_[at_].unicode();
  ++at_;
  while (at_ < size) {
    const char16_t c = text_[at_].unicode();
    ++at_;
    if (c == quote) {
      token.type = TokenType::kString;
      return;
    }
    if (c == u'\n' || (c == u'\r' && (at_ >= size || text_[at_].unicode() != u'\n'))) NewLine(at_);
  }
  token.type = TokenType::kUnclosedString;
}

bool Scanner::ReadSymbol(Token& token) {
  const qsizetype size = text_.size();
  const char16_t c = text_[at_].unicode();
  const char16_t n = at_ + 1 < size ? text_[at_ + 1].unicode() : u'\0';
  auto one = [&](Sym sym) {
    token.sym = sym;
    at_ += 1;
    return true;
  };
  auto two = [&](Sym sym) {
    token.sym = sym;
    at_ += 2;
    return true;
  };
  token.type = TokenType::kSymbol;
  switch (c) {
    case u'{':
      return one(Sym::kLBrace);
    case u'}':
      return one(Sym::kRBrace);
    case u'(':
      return one(Sym::kLParen);
    case u')':
      return one(Sym::kRParen);
    case u'[':
      return one(Sym::kLBracket);
    case u']':
      return one(Sym::kRBracket);
    case u',':
      return one(Sym::kComma);
    case u';':
      return one(Sym::kSemicolon);
    case u'.':
      return one(Sym::kDot);
    case u':':
      return n == u'=' ? two(Sym::kColonAssign) : one(Sym::kColon);
    case u'=':
      return n == u'=' ? two(Sym::kEqual) : one(Sym::kAssign);
    case u'+':
      return n == u'=' ? two(Sym::kPlusAssign) : one(Sym::kPlus);
    case u'-':
      return n == u'=' ? two(Sym::kMinusAssign) : one(Sym::kMinus);
    case u'*':
      return n == u'=' ? two(Sym::kStarAssign) : one(Sym::kStar);
    case u'/':
      return n == u'=' ? two(Sym::kSlashAssign) : one(Sym::kSlash);
    case u'|':
      if (n == u'|') return two(Sym::kOrOr);
      return n == u'=' ? two(Sym::kBarAssign) : one(Sym::kBar);
    case u'&':
      if (n == u'&') return two(Sym::kAndAnd);
      return n == u'=' ? two(Sym::kAmpAssign) : one(Sym::kAmp);
    case u'^':
      if (n == u'^') return two(Sym::kXorXor);
      return n == u'=' ? two(Sym::kCaretAssign) : one(Sym::kCaret);
    case u'!':
      return n == u'=' ? two(Sym::kNotEqual) : one(Sym::kNot);
    case u'~':
      return one(Sym::kTilde);
    case u'<':
      if (n == u'=') return two(Sym::kLessEqual);
      if (n == u'>') return two(Sym::kNotEqual);
      return n == u'<' ? two(Sym::kShiftLeft) : one(Sym::kLess);
    case u'>':
      if (n == u'=') return two(Sym::kGreaterEqual);
      return n == u'>' ? two(Sym::kShiftRight) : one(Sym::kGreater);
    default:
      token.type = TokenType::kUnknown;
      return false;
  }
}

Token Scanner::Next() {
  Token token;
  SkipSpaceAndComments(token);
  previous_end_ = end_;
  previous_end_line_ = end_line_;
  previous_end_column_ = end_column_;
  if (token.type == TokenType::kUnclosedComment) {
    token.line_start = token.line != last_line_;
    at_ = int(text_.size());
    return token;
  }
  token.position = at_;
  token.line = line_;
  token.column = at_ - line_begin_ + 1;
  token.line_start = line_ != last_line_;
  const qsizetype size = text_.size();
  if (at_ >= size) {
    token.type = TokenType::kEnd;
    return token;
  }

  const char16_t c = text_[at_].unicode();
  if (IsNameStart(c)) {
    while (at_ < size && IsNameChar(text_[at_].unicode())) ++at_;
    token.type = TokenType::kName;
    ReadWord(text_.sliced(token.position, at_ - token.position), token);
  } else if (IsAsciiDigit(c) ||
             (c == u'.' && at_ + 1 < size && IsAsciiDigit(text_[at_ + 1].unicode()))) {
    while (at_ < size && IsAsciiDigit(text_[at_].unicode())) ++at_;
    if (at_ < size && text_[at_].unicode() == u'.') {
      ++at_;
      while (at_ < size && IsAsciiDigit(text_[at_].unicode())) ++at_;
    }
    token.type = TokenType::kNumber;
  } else if (c == u'$' && at_ + 1 < size && IsHexDigit(text_[at_ + 1].unicode())) {
    ++at_;
    while (at_ < size && IsHexDigit(text_[at_].unicode())) ++at_;
    token.type = TokenType::kNumber;
  } else if (c == u'"' || c == u'\'') {
    ReadString(token);
  } else if (c == u'#' && token.line_start &&
             Equals(text_.sliced(at_, std::min<qsizetype>(7, size - at_)), "#define")) {
    // The rest of the line names the script (with spaces, in some formats).
    while (at_ < size && text_[at_].unicode() != u'\n' && text_[at_].unicode() != u'\r') ++at_;
    token.type = TokenType::kDefine;
  } else if (!ReadSymbol(token)) {
    // One character, or a surrogate pair, that no symbol begins with. A lone
    // high surrogate is one character: what follows it (a line end) is not.
    const bool pair = QChar::isHighSurrogate(c) && at_ + 1 < size &&
                      QChar::isLowSurrogate(text_[at_ + 1].unicode());
    at_ += pair ? 2 : 1;
  }
  token.length = at_ - token.position;
  if (token.type == TokenType::kUnclosedString) {
    token.length = 1;
  }
  end_ = at_;
  end_line_ = line_;
  end_column_ = at_ - line_begin_ + 1;
  last_line_ = line_;
  return token;
}

}  // namespace vestrel::gml
