#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "dictionary/GameMakerVersion.h"
#include "dictionary/GameNames.h"
#include "gml/Diagnostic.h"

namespace vestrel::gml {

// Checks `text` (a script, or several after "#define" lines) as Game Maker of
// `version` compiles it: syntax errors, calls of its built-in functions with
// the wrong number of arguments, and, as warnings, calls of unknown names one
// letter away from a built-in function and assignments to read-only built-in
// variables or constants. Other unknown names are the game's own (scripts,
// objects, resources) and are not reported. After an error the check goes on
// at the next statement, so that one run finds several mistakes, but one
// mistake gives one error. In the order of the text.
//
// With the game's names (`game`), a call resolves as Game Maker resolves it:
// to a script of the game, a built-in function or an extension's function;
// any other call is an error ("Неизвестная функция или скрипт"), or a
// warning where the game uses extensions whose functions are not known. An
// extension's function called with other than the number of arguments its
// package declares is an error, as a built-in one is. A resource's name
// assigned to is an error too.
std::vector<Diagnostic> CheckGml(QStringView text, GameMakerVersion version,
                                 const GameNames* game = nullptr);

}  // namespace vestrel::gml
