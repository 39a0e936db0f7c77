#include "files/rtf/RtfLexer.h"

#include <algorithm>
#include <climits>

namespace vestrel {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EndsText(char c) { return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n'; }

}  // namespace

RtfToken RtfLexer::Next() {
  while (!AtEnd()) {
    const char c = input_[pos_];
    switch (c) {
      case '{':
        ++pos_;
        return {.kind = RtfToken::Kind::kGroupStart};
      case '}':
        ++pos_;
        return {.kind = RtfToken::Kind::kGroupEnd};
      case '\r':
      case '\n':
        // Line breaks in RTF source only keep its lines short.
        ++pos_;
        break;
      case '\\':
        ++pos_;
        if (std::optional<RtfToken> token = ReadEscape()) return *token;
        break;
      default: {
        const qsizetype start = pos_;
        while (!AtEnd() && !EndsText(input_[pos_])) ++pos_;
        return {.kind = RtfToken::Kind::kText, .text = input_.sliced(start, pos_ - start)};
      }
    }
  }
  return {};
}

std::optional<RtfToken> RtfLexer::ReadEscape() {
  if (AtEnd()) return RtfToken{};
  const char c = input_[pos_];
  if (IsLetter(c)) return ReadControlWord();
  ++pos_;
  if (c == '\'') {
    // A truncated \'h is dropped with its one digit rather than guessed at.
    const int high = HexValue(Peek());
    if (high < 0) return std::nullopt;
    ++pos_;
    const int low = HexValue(Peek());
    if (low < 0) return std::nullopt;
    ++pos_;
    return RtfToken{.kind = RtfToken::Kind::kHexByte, .byte = std::uint8_t(high * 16 + low)};
  }
  // The format defines a backslash before a line break as a paragraph mark.
  const char symbol = (c == '\r' || c == '\n') ? '\n' : c;
  return RtfToken{.kind = RtfToken::Kind::kControlSymbol, .symbol = symbol};
}

RtfToken RtfLexer::ReadControlWord() {
  // Words longer than the format's 32 letters are read whole, so that their
  // tail never turns into text; no known word matches them.
  const qsizetype start = pos_;
  while (!AtEnd() && IsLetter(input_[pos_])) ++pos_;
  RtfToken token{.kind = RtfToken::Kind::kControlWord,
                 .text = input_.sliced(start, pos_ - start),
                 .parameter = ReadParameter()};
  if (Peek() == ' ') ++pos_;
  if (token.text == "bin") {
    const qsizetype length = std::max(0, token.parameter.value_or(0));
    pos_ += std::min(length, input_.size() - pos_);
    token.kind = RtfToken::Kind::kBinary;
  }
  return token;
}

std::optional<int> RtfLexer::ReadParameter() {
  const bool negative = Peek() == '-' && IsDigit(Peek(1));
  if (negative) ++pos_;
  if (!IsDigit(Peek())) return std::nullopt;
  long long value = 0;
  while (IsDigit(Peek())) {
    // Saturate instead of overflowing; the remaining digits are still eaten.
    value = std::min<long long>(value * 10 + (Peek() - '0'), 1LL + INT_MAX);
    ++pos_;
  }
  if (negative) value = -value;
  return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace vestrel
