#pragma once

#include <QString>
#include <QStringView>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/GameMakerVersion.h"
#include "dictionary/GameNames.h"

namespace vestrel {

// The entry of the function called `name` in the dictionary of `version`,
// such as "draw_text(x,y,string)" for draw_text; null for a name that is no
// dictionary function (a variable, a constant, a script of the game, a name
// spelt in other case). A name the dictionary lists as a variable and as a
// function (path_scale) finds its function.
const DictionaryEntry* FindFunctionEntry(QStringView name, GameMakerVersion version);

// The call tip's rich text for a function entry: the entry as written, with the
// parameter for argument `argument` (from 0) in bold, an optional one with its
// brackets ("display_reset(<b>[aa]</b>)"). An open-ended list
// ("choose(x1,x2,x3,...)") bolds its "..." for every argument past the named
// ones; past the end of a closed list nothing is bold.
QString CallTipMarkup(const DictionaryEntry& entry, int argument);

// A call of the game's script `name` as its signature gives it, the
// parameters after ", ": "scr_move(dx, dy)", "scr_any(argument0, ...)".
QString ScriptSignatureText(const QString& name, const ScriptSignature& signature);

// The call tip's rich text for a call of the game's script `name`: its
// signature text with the parameter for argument `argument` (from 0) in bold,
// an optional one with its brackets; an open list bolds its "..." for every
// argument past the named ones; past the end of a closed list nothing is bold.
QString CallTipMarkup(const QString& name, const ScriptSignature& signature, int argument);

}  // namespace vestrel
