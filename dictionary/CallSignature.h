#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// The entry of the function called `name` in the dictionary of `version`,
// such as "draw_text(x,y,string)" for draw_text; nothing for a name that is
// no dictionary function (a variable, a constant, a script of the game, a
// name spelt in other case). Only the table of the name's first letter is
// read.
std::optional<std::string_view> FindFunctionEntry(QStringView name, GameMakerVersion version);

// The call tip's rich text for a function entry: the entry as written, with the
// parameter for argument `argument` (from 0) in bold, an optional one with its
// brackets ("display_reset(<b>[aa]</b>)"). An open-ended list
// ("choose(x1,x2,x3,...)") bolds its "..." for every argument past the named
// ones; past the end of a closed list nothing is bold.
QString CallTipMarkup(std::string_view entry, int argument);

// How many arguments a call may pass.
struct ArgumentRange {
  int min;
  int max;  // -1 for no upper bound
};

// The arguments a call of a function entry may pass: one for each parameter,
// those in square brackets optional ("f(a,[b])" 1 to 2). A list that ends in
// "..." takes any number, none included: Game Maker does not count the
// arguments of such functions, and the names before the "..." only show what
// the arguments are for ("choose(x1,x2,x3,...)"). {-1, -1} for an entry that
// is no function (a variable, a constant, an array).
ArgumentRange ArgumentCount(std::string_view entry);

}  // namespace vestrel
