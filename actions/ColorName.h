#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace vestrel {

// A colour in the classic Windows encoding: low byte red, then green, then
// blue; system colours and the special values have the top byte set.
using TColor = std::uint32_t;

TColor ToTColor(const QColor& colour);

// The identifier of a colour: one of the 52 named colours (clRed, clWindow,
// ...) or "$" followed by the value as 8 upper-case hexadecimal digits.
QString ColorToIdent(TColor colour);

// clRed -> c_red; any other name is only lower-cased (ASCII letters).
QString ColorNameToGml(QStringView name);

// What a colour row of the parameter dialog contributes to the GML. Game
// Maker knows only the sixteen basic colour constants, so the four extra
// named colours (money green, sky blue, cream, medium grey) are written in
// hexadecimal like any other colour.
QString GmlColour(const QColor& colour);

}  // namespace vestrel
