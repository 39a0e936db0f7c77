#pragma once

#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// What a dictionary entry names, by its notation: "abs(x)" a function,
// "speed" a variable, "bbox_left*" a read-only one, "c_aqua#" a constant,
// "alarm[0..11]" an array, "view_xview[0..7]*" a read-only array.
enum class EntryKind : unsigned char {
  Function,
  Variable,
  ReadOnlyVariable,
  Constant,
  Array,
  ReadOnlyArray,
};

// How many arguments a call may pass.
struct ArgumentRange {
  int min;
  int max;  // -1 for no upper bound
  friend bool operator==(const ArgumentRange&, const ArgumentRange&) = default;
};

// One dictionary entry, read from its notation. Every part is a view into the
// entry's text, which must outlive it (the dictionaries' texts are constant).
struct DictionaryEntry {
  // As the dictionary writes it: "draw_text(x,y,string)", "view_xview[0..7]*".
  std::string_view text;
  // What a script writes: "draw_text", "view_xview", "c_aqua".
  std::string_view name;
  EntryKind kind = EntryKind::Variable;
  // The text without its "*" or "#" mark: "bbox_left" for "bbox_left*",
  // "view_xview[0..7]" for "view_xview[0..7]*"; the whole text otherwise.
  std::string_view unmarked;
  // A function's parameter list between its brackets: "x,y,string",
  // "x1,x2,...", "[aa]"; empty for anything else and for "f()".
  std::string_view parameters;
  // An array's index range as written between its square brackets: "0..11",
  // a few "0...7"; empty for anything else.
  std::string_view indices;
  // The arguments a call may pass: one for each parameter, those in square
  // brackets optional ("f(a,[b])" 1 to 2). A list that ends in "..." takes
  // any number, none included: Game Maker does not count the arguments of
  // such functions, and the names before the "..." only show what the
  // arguments are for ("choose(x1,x2,x3,...)" 0 to no bound). {-1, -1} for
  // anything that is no function.
  ArgumentRange arguments{-1, -1};

  bool IsFunction() const { return kind == EntryKind::Function; }
  bool IsReadOnly() const {
    return kind == EntryKind::ReadOnlyVariable || kind == EntryKind::ReadOnlyArray;
  }
  // A function's parameters one by one, as written and in order: "x",
  // "[aa]", "...", and "" for an unnamed one ("highscore_show_ext(,back,...)").
  // Each is a view into `text`. Empty for "f()" and for what is no function.
  std::vector<std::string_view> Parameters() const;
};

// Reads the notation of `text`: "name(a,b)" a function with its parameters,
// a "[a]" one optional and a trailing "..." for any number more; "name" a
// variable, "name*" a read-only one, "name#" a constant, "name[0..7]" an
// array ("name[0..7]*" a read-only one). The name ends at the first "(", "[",
// "*" or "#". Any text reads as something; only the dictionaries' own follow
// the notation exactly.
DictionaryEntry ReadEntry(std::string_view text);

// Built-in names are short ASCII: `name` in `buffer` as ASCII, or nothing for
// a longer or non-ASCII one.
inline constexpr std::size_t kLongestBuiltinName = 64;
using NameBuffer = std::array<char, kLongestBuiltinName>;
std::optional<std::string_view> AsciiName(QStringView name, NameBuffer& buffer);

// One Game Maker version's dictionary, every entry read once.
class DictionaryIndex {
 public:
  explicit DictionaryIndex(GameMakerVersion version);
  DictionaryIndex(const DictionaryIndex&) = delete;
  DictionaryIndex& operator=(const DictionaryIndex&) = delete;

  // Every entry in dictionary order: the tables in letter order, each in the
  // order the hint list shows it.
  std::span<const DictionaryEntry> Entries() const { return entries_; }

  // The table of a lower-case letter, in dictionary order; empty for any
  // character that has none (q, u, z, capitals, digits, anything beyond
  // ASCII).
  std::span<const DictionaryEntry> EntriesOf(char16_t letter) const;

  // The entry of `name`, the first the dictionary lists where it lists a
  // name twice (path_scale is a variable first, then a function); null for a
  // name it does not know. Case counts, as in GML.
  const DictionaryEntry* Find(std::string_view name) const;
  const DictionaryEntry* Find(QStringView name) const;

  // The first function entry of `name`, whatever the name's first entry is.
  const DictionaryEntry* FindFunction(QStringView name) const;

  // One entry per name (the first the dictionary lists), in order of the names
  // by character code (digits, capitals, "_", small letters), so "argument"
  // comes before "argument0" and "argument_relative".
  std::span<const DictionaryEntry* const> ByName() const { return by_name_; }
  // The stretch of ByName() whose names begin with `prefix`; all of it for an
  // empty one, nothing for a longer or non-ASCII one. A binary search.
  std::span<const DictionaryEntry* const> WithPrefix(QStringView prefix) const;

  // The names of the functions that are `length` characters long, in
  // dictionary order (a look-alike search runs through them in bulk).
  std::span<const std::string_view> FunctionNamesOfLength(std::size_t length) const;

 private:
  struct Named {
    const DictionaryEntry* first = nullptr;
    const DictionaryEntry* function = nullptr;
  };

  std::vector<DictionaryEntry> entries_;
  std::array<std::span<const DictionaryEntry>, 26> letters_{};
  std::unordered_map<std::string_view, Named> names_;
  std::vector<const DictionaryEntry*> by_name_;
  // Function names by their length, then in dictionary order.
  std::vector<std::string_view> function_names_by_length_;
};

// The index of `version`'s dictionary, made at its first use, which may come
// from any thread, and kept.
const DictionaryIndex& IndexFor(GameMakerVersion version);

}  // namespace vestrel
