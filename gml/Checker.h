#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "dictionary/GameMakerVersion.h"

namespace vestrel::gml {

enum class Severity { kError, kWarning };

// One problem in a script, where it is and what it is, in Russian.
struct Diagnostic {
  Severity severity = Severity::kError;
  int line = 1;      // from 1
  int column = 1;    // from 1, in UTF-16 units of the line
  int position = 0;  // in UTF-16 units of the text, from 0
  int length = 1;    // how much of the text it covers, at least 1
  QString message;
  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// Checks `text` (a script, or several after "#define" lines) as Game Maker of
// `version` compiles it: syntax errors, calls of its built-in functions with
// the wrong number of arguments, and, as warnings, calls of unknown names one
// letter away from a built-in function and assignments to read-only built-in
// variables or constants. Other unknown names are the game's own (scripts,
// objects, resources) and are not reported. After an error the check goes on
// at the next statement, so that one run finds several mistakes, but one
// mistake gives one error. In the order of the text.
std::vector<Diagnostic> CheckGml(QStringView text, GameMakerVersion version);

// "Ошибка"/"Предупреждение" counts and the first problem, for a status line:
// "Ошибок: 1 — строка 3: Ожидается символ «)»"; empty without problems.
QString Summary(const std::vector<Diagnostic>& diagnostics);

}  // namespace vestrel::gml
