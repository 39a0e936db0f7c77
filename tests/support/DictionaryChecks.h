#pragma once

// Checks that the tests of each Game Maker version's dictionary share.

#include <QTest>
#include <cstdint>
#include <span>
#include <string_view>

#include "dictionary/FunctionDictionary.h"

namespace vestrel {

// What a version's table of one letter must hold.
struct ExpectedTable {
  char letter;
  int count;
  int capacity;
};

// FNV-1a over every entry and a newline after it, table by table: changes
// whenever any entry is altered, lost, added or moved.
inline std::uint64_t Fingerprint(std::span<const DictionaryTable> tables) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  const auto add = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 0x100000001b3u;
  };
  for (const DictionaryTable& table : tables) {
    for (const std::string_view entry : table.entries) {
      for (const char c : entry) add(static_cast<unsigned char>(c));
      add('\n');
    }
  }
  return hash;
}

// The tables have the letters, entry counts and capacities `expected` gives,
// in its order, and `total` entries in all; fails the running test if not.
inline void VerifyTables(std::span<const DictionaryTable> tables,
                         std::span<const ExpectedTable> expected, int total) {
  QCOMPARE(tables.size(), expected.size());
  int counted = 0;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    QCOMPARE(tables[i].letter, expected[i].letter);
    QCOMPARE(static_cast<int>(tables[i].entries.size()), expected[i].count);
    QCOMPARE(tables[i].capacity, expected[i].capacity);
    counted += expected[i].count;
  }
  QCOMPARE(counted, total);
}

}  // namespace vestrel
