// The highlighter's reader on any line and carried-in state: the state it
// hands on, the styled stretches it gives and the cheaper pass that only looks
// for strings and comments.

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "gml/GmlLexer.h"

using namespace vestrel;

namespace {

bool IsNameKind(TokenKind kind) {
  return kind == TokenKind::Keyword || kind == TokenKind::Function || kind == TokenKind::Variable ||
         kind == TokenKind::ReadOnlyVariable || kind == TokenKind::ArrayVariable ||
         kind == TokenKind::Constant;
}

bool IsNonCode(TokenKind kind) {
  return kind == TokenKind::String || kind == TokenKind::Comment || kind == TokenKind::Directive;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const LineState in = LineState(provider.ConsumeIntegralInRange(0, 3));
  const GameMakerVersion version =
      provider.ConsumeBool() ? GameMakerVersion::Gm81 : GameMakerVersion::Gm7;
  const std::string rest = provider.ConsumeRemainingBytesAsString();
  const QString line = QString::fromUtf8(rest.data(), qsizetype(rest.size()));

  std::vector<Token> tokens;
  const LineState out = LexLine(line, in, &tokens, version);
  // The state never depends on whether the stretches are wanted, nor on the version.
  FUZZ_CHECK(LexLine(line, in, nullptr, version) == out);
  const GameMakerVersion other =
      version == GameMakerVersion::Gm7 ? GameMakerVersion::Gm81 : GameMakerVersion::Gm7;
  FUZZ_CHECK(LexLine(line, in, nullptr, other) == out);

  // Stretches are non-empty, inside the line, in order and apart; a name is
  // styled as the whole name reads.
  int end = 0;
  std::vector<Token> non_code;
  for (const Token& token : tokens) {
    FUZZ_CHECK(token.length > 0 && token.start >= end && token.start + token.length <= line.size());
    end = token.start + token.length;
    if (IsNameKind(token.kind)) {
      FUZZ_CHECK(NameKind(QStringView(line).sliced(token.start, token.length), version) ==
                 token.kind);
    }
    if (IsNonCode(token.kind)) non_code.push_back(token);
  }
  // A line that ends inside a block comment or a string ends in a stretch of it.
  if (out == LineState::BlockComment && !line.isEmpty()) {
    FUZZ_CHECK(!tokens.empty() && tokens.back().kind == TokenKind::Comment && end == line.size());
  }
  if ((out == LineState::DoubleQuoted || out == LineState::SingleQuoted) && !line.isEmpty()) {
    FUZZ_CHECK(!tokens.empty() && tokens.back().kind == TokenKind::String && end == line.size());
  }

  // The cheaper pass finds the same strings and comments and the same state.
  std::vector<Token> stretches;
  FUZZ_CHECK(NonCodeStretches(line, in, &stretches) == out);
  FUZZ_CHECK(stretches == non_code);
  return 0;
}
