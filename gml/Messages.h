#pragma once

#include <QString>
#include <vector>

#include "gml/Diagnostic.h"

namespace vestrel::gml {

// The diagnostic's message in the language shown now:
// "draw_sprite: нужно 4 аргумента, дано 3".
QString MessageText(const Diagnostic& diagnostic);

// "Ошибка"/"Предупреждение" counts and the first problem, for a status line:
// "Ошибок: 1 — строка 3: Ожидается символ «)»"; empty without problems.
QString Summary(const std::vector<Diagnostic>& diagnostics);

}  // namespace vestrel::gml
