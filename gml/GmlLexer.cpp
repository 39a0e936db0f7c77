// The GML reader behind the highlighting and the bracket matching.
//
// Language knowledge is data: the reserved words of the vocabulary and the
// built-in names of the version's dictionary index, which tells each entry's
// kind. The reader itself only knows how numbers, strings, comments and
// "#define" lines are written.

#include "gml/GmlLexer.h"

#include <QString>
#include <algorithm>
#include <array>
#include <string_view>

#include "dictionary/DictionaryEntry.h"
#include "gml/Vocabulary.h"

namespace vestrel {
namespace {

constexpr std::string_view kDefine = "#define";

// The reserved words by first letter, so that telling a name from one takes
// at most three comparisons.
constexpr std::size_t kMostReservedPerLetter = 3;
using ReservedByLetter = std::array<std::array<std::string_view, kMostReservedPerLetter>, 26>;

constexpr ReservedByLetter SortReserved() {
  ReservedByLetter by_letter{};
  for (const std::string_view word : kReservedWords) {
    for (std::string_view& slot : by_letter[std::size_t(word.front() - 'a')]) {
      if (slot.empty()) {
        slot = word;
        break;
      }
    }
  }
  return by_letter;
}

// Whether every reserved word has a place in the table.
constexpr bool AllReservedPlaced() {
  const ReservedByLetter by_letter = SortReserved();
  for (const std::string_view word : kReservedWords) {
    bool placed = false;
    for (const std::string_view slot : by_letter[std::size_t(word.front() - 'a')])
      placed = placed || slot == word;
    if (!placed) return false;
  }
  return true;
}
static_assert(AllReservedPlaced(), "a letter begins more reserved words than it has room for");

constexpr ReservedByLetter kReservedByLetter = SortReserved();

bool IsReserved(std::string_view name) {
  if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;
  for (const std::string_view word : kReservedByLetter[std::size_t(name.front() - 'a')]) {
    if (word == name) return true;
  }
  return false;
}

class LineReader {
 public:
  LineReader(QStringView line, std::vector<Token>* tokens, bool names,
             GameMakerVersion version = GameMakerVersion::Gm7, const GameNames* game = nullptr)
      : text_(line.utf16()),
        size_(int(line.size())),
        tokens_(tokens),
        names_(names),
        version_(version),
        game_(game) {}

  LineState Read(LineState in) {
    if (IsDefineLine(QStringView(text_, size_))) {
      // Game Maker splits a .gml file into scripts at these lines, so a
      // comment left open in one script does not run on into the next.
      Emit(0, size_, TokenKind::Directive);
      return LineState::Code;
    }
    int i = 0;
    if (in == LineState::BlockComment && !CloseComment(0, 0, &i)) return LineState::BlockComment;
    if ((in == LineState::DoubleQuoted || in == LineState::SingleQuoted) &&
        !CloseString(0, 0, in == LineState::DoubleQuoted ? u'"' : u'\'', &i))
      return in;
    while (i < size_) {
      const char16_t c = text_[i];
      const char16_t next = i + 1 < size_ ? text_[i + 1] : u'\0';
      if (c == u'/' && next == u'/') {
        Emit(i, size_ - i, TokenKind::Comment);
        return LineState::Code;
      }
      if (c == u'/' && next == u'*') {
        if (!CloseComment(i, i + 2, &i)) return LineState::BlockComment;
      } else if (c == u'"' || c == u'\'') {
        if (!CloseString(i, i + 1, c, &i))
          return c == u'"' ? LineState::DoubleQuoted : LineState::SingleQuoted;
      } else if (!names_) {
        ++i;
      } else if (IsAsciiDigit(c) ||
                 (c == u'.' && IsAsciiDigit(next) && (i == 0 || !IsWordChar(text_[i - 1])))) {
        i = ReadDecimal(i);
      } else if (c == u'$' && IsHexDigit(next)) {
        int end = i + 1;
        while (end < size_ && IsHexDigit(text_[end])) ++end;
        Emit(i, end - i, TokenKind::Number);
        i = end;
      } else if (IsWordStart(c)) {
        i = ReadName(i);
      } else {
        ++i;
      }
    }
    return LineState::Code;
  }

 private:
  // A comment that starts at `from`, where "*/" may close it from `search`
  // on (past its own "/*"). Returns whether it closes on this line; `end` is
  // then just after the "*/".
  bool CloseComment(int from, int search, int* end) {
    for (int j = search; j + 1 < size_; ++j) {
      if (text_[j] == u'*' && text_[j + 1] == u'/') {
        Emit(from, j + 2 - from, TokenKind::Comment);
        *end = j + 2;
        return true;
      }
    }
    Emit(from, size_ - from, TokenKind::Comment);
    *end = size_;
    return false;
  }

  // A string that starts at `from`, where its `quote` may close it from
  // `search` on. GML 8 strings know no escapes: the next quote of its kind
  // closes it. Returns whether it closes on this line; `end` is then just
  // after the quote.
  bool CloseString(int from, int search, char16_t quote, int* end) {
    int j = search;
    while (j < size_ && text_[j] != quote) ++j;
    const bool closed = j < size_;
    *end = closed ? j + 1 : size_;
    Emit(from, *end - from, TokenKind::String);
    return closed;
  }

  int ReadDecimal(int from) {
    int end = from;
    while (end < size_ && IsAsciiDigit(text_[end])) ++end;
    if (end < size_ && text_[end] == u'.') {
      ++end;
      while (end < size_ && IsAsciiDigit(text_[end])) ++end;
    }
    Emit(from, end - from, TokenKind::Number);
    return end;
  }

  int ReadName(int from) {
    int end = from + 1;
    while (end < size_ && IsWordChar(text_[end])) ++end;
    if (tokens_) {
      const QStringView name(text_ + from, end - from);
      if (const std::optional<TokenKind> kind = NameKind(name, version_))
        Emit(from, end - from, *kind);
      else if (game_ && IsGameName(name))
        Emit(from, end - from, TokenKind::GameName);
    }
    return end;
  }

  void Emit(int start, int length, TokenKind kind) {
    if (tokens_ && length > 0) tokens_->push_back({start, length, kind});
  }

  const char16_t* text_;
  int size_;
  std::vector<Token>* tokens_;
  bool names_;                // numbers and names too, not only what is not code
  GameMakerVersion version_;  // whose built-in names are styled
  const GameNames* game_;     // the game's names; null: none

  bool IsGameName(QStringView name) const {
    const QString word = name.toString();
    return game_->resources.contains(word) || game_->constants.contains(word) ||
           game_->extension_functions.contains(word);
  }
};

}  // namespace

bool IsDefineLine(QStringView line) {
  if (!line.startsWith(QLatin1StringView(kDefine.data(), qsizetype(kDefine.size())))) return false;
  return line.size() == qsizetype(kDefine.size()) || !IsWordChar(line[kDefine.size()].unicode());
}

QString DefinedScriptName(QStringView line) {
  if (!IsDefineLine(line)) return QString();
  return line.sliced(kDefine.size()).trimmed().toString();
}

std::vector<DefineSection> DefineSections(QStringView text) {
  std::vector<DefineSection> sections;
  const QLatin1StringView define(kDefine.data(), qsizetype(kDefine.size()));
  int line = 0;
  qsizetype counted = 0;  // the lines before here are in `line`
  for (qsizetype at = text.indexOf(define); at >= 0; at = text.indexOf(define, at + 1)) {
    if (at > 0 && text[at - 1] != u'\n') continue;
    line += int(text.sliced(counted, at - counted).count(u'\n'));
    counted = at;
    qsizetype end = text.indexOf(u'\n', at);
    if (end < 0) end = text.size();
    const QStringView whole = text.sliced(at, end - at);
    if (IsDefineLine(whole)) sections.push_back({DefinedScriptName(whole), line});
  }
  return sections;
}

LineState LexLine(QStringView line, LineState in, std::vector<Token>* tokens,
                  GameMakerVersion version, const GameNames* game) {
  // Without tokens only the state matters, and names cannot change it.
  return LineReader(line, tokens, tokens != nullptr, version, game).Read(in);
}

LineState NonCodeStretches(QStringView line, LineState in, std::vector<Token>* stretches) {
  return LineReader(line, stretches, false).Read(in);
}

TokenKind TokenKindOf(EntryKind kind) {
  switch (kind) {
    case EntryKind::Function:
      return TokenKind::Function;
    case EntryKind::Variable:
      return TokenKind::Variable;
    case EntryKind::ReadOnlyVariable:
    case EntryKind::ReadOnlyArray:
      return TokenKind::ReadOnlyVariable;
    case EntryKind::Constant:
      return TokenKind::Constant;
    case EntryKind::Array:
      return TokenKind::ArrayVariable;
  }
  return TokenKind::Variable;
}

std::optional<TokenKind> NameKind(QStringView name, GameMakerVersion version) {
  NameBuffer buffer;
  const std::optional<std::string_view> ascii = AsciiName(name, buffer);
  if (!ascii || ascii->empty()) return std::nullopt;
  // A keyword keeps its style where the dictionary lists the same word too
  // ("all").
  if (IsReserved(*ascii)) return TokenKind::Keyword;
  const DictionaryEntry* entry = IndexFor(version).Find(*ascii);
  if (!entry) return std::nullopt;
  return TokenKindOf(entry->kind);
}

bool IsCodeAt(QStringView line, int column, LineState in) {
  const QStringView before = line.first(std::clamp<qsizetype>(column, 0, line.size()));
  std::vector<Token> stretches;
  NonCodeStretches(before, in, &stretches);
  if (stretches.empty()) return true;
  const Token& last = stretches.back();
  const int end = last.start + last.length;
  if (end < before.size()) return true;  // code follows the last of them
  // The last stretch reaches the caret: the caret is in it unless it is a
  // string or block comment that closes right there.
  const QStringView text = before.sliced(last.start, last.length);
  switch (last.kind) {
    case TokenKind::String: {
      const bool continued =
          last.start == 0 && (in == LineState::DoubleQuoted || in == LineState::SingleQuoted);
      if (continued)
        return !text.isEmpty() && text.back() == (in == LineState::DoubleQuoted ? u'"' : u'\'');
      return text.size() >= 2 && text.back() == text.front();
    }
    case TokenKind::Comment: {
      const bool continued = last.start == 0 && in == LineState::BlockComment;
      if (!continued && text.startsWith(u"//")) return false;
      return text.endsWith(u"*/") && text.size() >= (continued ? 2 : 4);
    }
    default:
      return false;  // a "#define" line
  }
}

LineState LexLine(QStringView line, LineState in) {
  return LexLine(line, in, nullptr, GameMakerVersion::Gm7);
}

}  // namespace vestrel
