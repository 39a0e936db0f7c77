#pragma once

#include <QFont>
#include <QString>

namespace vestrel {

// The program's windows keep the classic look: "MS Sans Serif" (or the
// platform's stand-in) at a given pixel height, which scales with the screen.
inline constexpr char kClassicFamily[] = "MS Sans Serif";

// kClassicFamily where the system has it (Windows), else the system's own
// interface font, which is what the font matcher would end up with anyway,
// after searching every font for the missing family.
QString ClassicFamily();

inline QFont PixelFont(int pixels, const QString& family = ClassicFamily()) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace vestrel
