#include "editor/HighlightStyle.h"

#include <array>

namespace vestrel {
namespace {

// Calm, mid-dark colours of clearly different hues, each at least 4.5:1
// against white; the dark set keeps the hues and is as readable on black.
// Only colours change, never the font, so styled text takes the same room as
// plain text.
struct KindColours {
  TokenKind kind;
  QRgb on_light;
  QRgb on_dark;
};

constexpr std::array<KindColours, kTokenKindCount> kColours = {{
    {TokenKind::Keyword, 0x1c3fa8, 0x86a9ff},           // blue
    {TokenKind::Number, 0xa04f00, 0xf0a35c},            // orange
    {TokenKind::String, 0xa31515, 0xf28b82},            // red
    {TokenKind::Comment, 0x3b7a35, 0x8fcc86},           // green
    {TokenKind::Directive, 0x8a2a9c, 0xd89be6},         // purple
    {TokenKind::Function, 0x00707a, 0x5fd0d8},          // teal
    {TokenKind::Variable, 0x6b5c00, 0xd9c25e},          // ochre
    {TokenKind::ReadOnlyVariable, 0xa8245e, 0xf08cb8},  // raspberry
    {TokenKind::ArrayVariable, 0x27679c, 0x7dbbeb},     // steel blue
    {TokenKind::Constant, 0x5b3cc0, 0xb3a3f7},          // violet
    {TokenKind::GameName, 0x8c3b1e, 0xe8957a},          // sienna
}};

}  // namespace

QColor TokenColour(TokenKind kind, bool dark_background) {
  for (const KindColours& colours : kColours) {
    if (colours.kind == kind)
      return QColor::fromRgb(dark_background ? colours.on_dark : colours.on_light);
  }
  return {};
}

QColor PlainColour() { return QColor::fromRgb(0xd6dae2); }

bool IsDarkBackground(const QColor& background) {
  // Perceived brightness, with the weights of the eye's sensitivity.
  const int brightness =
      (background.red() * 299 + background.green() * 587 + background.blue() * 114) / 1000;
  return brightness < 128;
}

}  // namespace vestrel
