#pragma once

#include <span>

#include "dictionary/FunctionDictionary.h"

namespace vestrel {

// The GML dictionary of Game Maker 8.1 (the language that the community's
// 8.2 keeps), in the same entry notation and per-letter layout as the
// Game Maker 7 one; readers reach it through DictionaryTables(version).
// Within a table the entries follow the order of the Game Maker 8.1
// manual's sections. It is made from the Game Maker 7 dictionary and Game
// Maker 8's differences at the first call, which may come from any thread.
//
// All tables in letter order: a to y without q and u (the same letters as
// the Game Maker 7 dictionary). Each table's capacity is the length of its
// longest entry.
std::span<const DictionaryTable> Gm81DictionaryTables();

}  // namespace vestrel
