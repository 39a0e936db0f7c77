#pragma once

#include <QStringView>

#include "dictionary/GameNames.h"

namespace vestrel {

// The parameters of a game's script, read from its code.
//
// A first line that is a "///" comment naming a call gives them as written:
// "///scr_move(dx, dy)", "/// date_format(format [,datetime])",
// "///dslist(list,[pos,[val]])" (a parameter in square brackets, however
// nested, is optional and shown as "[pos]"), "///choose_weighted(v1,w1,...)"
// (open). The name in it need not be the script's; blank lines before it are
// passed over.
//
// Otherwise the arguments the code reads give them: argument0 to argument15
// and argument[N], the highest index the count, each parameter named by its
// argument ("argument0", "argument1"). Reading argument_count, or an argument
// by a computed index (argument[i]), makes the list open. Comments and strings
// do not count. Code that reads no argument takes none.
ScriptSignature ReadScriptSignature(QStringView code);

}  // namespace vestrel
