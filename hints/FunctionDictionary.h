#pragma once

#include <span>
#include <string_view>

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

// All tables in letter order: a to y without q and u.
std::span<const DictionaryTable> DictionaryTables();

// The table of a lower-case letter, or an empty span for any character that
// has none (q, u, z, capitals, digits, punctuation, anything beyond ASCII).
std::span<const std::string_view> FunctionDictionary(char16_t ch);

}  // namespace vestrel
