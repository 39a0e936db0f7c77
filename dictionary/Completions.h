#pragma once

#include <QString>
#include <QStringView>
#include <span>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// The entries of the dictionary of `version` whose names begin with `prefix`
// (case counts, as in GML), one per name (the first the dictionary lists), in
// alphabetical order of the names by character code (digits, capitals, "_",
// small letters), so "argument" comes before "argument0" and "argument_relative".
// An empty prefix gives the whole dictionary. The span points into the
// version's index; a look-up is a binary search.
std::span<const DictionaryEntry* const> CompletionsFor(QStringView prefix,
                                                       GameMakerVersion version);

// A description of an entry for the completion list's tooltip, in the chosen
// language, the kind in the words the program uses elsewhere:
// "draw_text — функция, параметры: x, y, string", "bbox_left — переменная
// только для чтения", "alarm — массив, индексы 0..11".
QString CompletionToolTip(const DictionaryEntry& entry);

}  // namespace vestrel
