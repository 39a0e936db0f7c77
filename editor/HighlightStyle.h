#pragma once

#include <QColor>

#include "gml/GmlLexer.h"

namespace vestrel {

// The colour of each kind of text. There are two sets: one for the white
// background the editor starts with and for any light one, and a lighter set
// for a dark background picked with "Цвет зада".
QColor TokenColour(TokenKind kind, bool dark_background);

// The colour of the rest of the code (operators, the script's own names) and
// of the caret on a dark background; on a light one the editor keeps the
// window's text colour.
QColor PlainColour();

// Whether text on `background` needs the light set of colours.
bool IsDarkBackground(const QColor& background);

}  // namespace vestrel
