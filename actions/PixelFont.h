#pragma once

#include <QFont>
#include <QString>

namespace vestrel {

// The program's windows keep the classic look: "MS Sans Serif" (or the
// platform's stand-in) at a given pixel height, which scales with the screen.
inline constexpr char kClassicFamily[] = "MS Sans Serif";

inline QFont PixelFont(int pixels, const QString& family = QString::fromLatin1(kClassicFamily)) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace vestrel
