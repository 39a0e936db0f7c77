#pragma once

#include <span>
#include <string_view>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// One letter's part of the built-in GML dictionary.
struct DictionaryTable {
  char letter;
  // The text width the table was laid out for; every entry fits within it.
  int capacity;
  // ASCII texts with their notation ("abs(x)", "bbox_left*", "c_aqua#",
  // "alarm[0..11]"), in the order the hint list shows them.
  std::span<const std::string_view> entries;
};

// The dictionary of `version`: all its tables in
// letter order, a to y without q and u. Game Maker 7's is the data below;
// Game Maker 8.1's is in Gm81Dictionary.
std::span<const DictionaryTable> DictionaryTables(GameMakerVersion version);

// The table of a lower-case letter in the dictionary of `version`, or an
// empty span for any character that has none (q, u, z, capitals, digits,
// punctuation, anything beyond ASCII).
std::span<const std::string_view> FunctionDictionary(char16_t ch, GameMakerVersion version);

}  // namespace vestrel
