#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <optional>

namespace vestrel {

// One piece of RTF syntax. The lexer knows nothing of destinations or
// formatting; it only cuts the byte stream up.
struct RtfToken {
  enum class Kind {
    kEnd,
    kGroupStart,
    kGroupEnd,
    kControlWord,    // `text` holds the letters, `parameter` the number
    kControlSymbol,  // `symbol`; a backslash before a line break comes as '\n'
    kHexByte,        // \'hh, in `byte`
    kText,           // literal bytes, never containing a brace, backslash, CR or LF
    kBinary,         // \binN; its data has already been stepped over
  };
  Kind kind = Kind::kEnd;
  QByteArrayView text = {};
  std::optional<int> parameter = {};
  char symbol = 0;
  std::uint8_t byte = 0;
};

// Splits RTF into tokens in one forward pass. Malformed input never makes it
// read past the end: a truncated escape is dropped, a \bin longer than the
// rest of the input ends at the end, and numbers saturate at the int range.
class RtfLexer {
 public:
  explicit RtfLexer(QByteArrayView input) : input_(input) {}

  RtfToken Next();

 private:
  // Reads what follows a backslash; nullopt when it yields no token (a \'
  // without two hex digits).
  std::optional<RtfToken> ReadEscape();
  RtfToken ReadControlWord();
  std::optional<int> ReadParameter();
  bool AtEnd() const { return pos_ >= input_.size(); }
  char Peek(qsizetype ahead = 0) const {
    return pos_ + ahead < input_.size() ? input_[pos_ + ahead] : '\0';
  }

  QByteArrayView input_;
  qsizetype pos_ = 0;
};

}  // namespace vestrel
