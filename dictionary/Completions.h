#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// What a dictionary entry names, by its notation: "abs(x)" a function,
// "speed" a variable, "bbox_left*" a read-only one, "c_aqua#" a constant,
// "alarm[0..11]" an array, "view_xview[0..7]*" a read-only array.
enum class EntryKind { Function, Variable, ReadOnlyVariable, Constant, Array, ReadOnlyArray };
EntryKind KindOfEntry(std::string_view entry);

// The name an entry puts into a script: "abs" for "abs(x)", "alarm" for
// "alarm[0..11]", "c_aqua" for "c_aqua#".
std::string_view EntryName(std::string_view entry);

// The entries of the dictionary of `version` whose names begin with `prefix`
// (case counts, as in GML), one per name (the first the dictionary lists), in
// alphabetical order of the names by character code (digits, capitals, "_",
// small letters), so "argument" comes before "argument0" and "argument_relative".
// An empty prefix gives the whole dictionary. The span points into a list
// made at the first call for each version and kept; a look-up is a binary
// search.
std::span<const std::string_view> CompletionsFor(QStringView prefix, GameMakerVersion version);

// A description of an entry for the completion list's tooltip, in the chosen
// language, the kind in the words the program uses elsewhere:
// "draw_text — функция, параметры: x, y, string", "bbox_left — переменная
// только для чтения", "alarm — массив, индексы 0..11".
QString CompletionToolTip(std::string_view entry);

}  // namespace vestrel
