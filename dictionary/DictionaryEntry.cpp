// The one reader of the dictionaries' entry notation, and each version's
// index of the entries it reads. Everything else that needs an entry's name,
// kind, parameters or indices asks here.

#include "dictionary/DictionaryEntry.h"

#include <algorithm>

#include "dictionary/FunctionDictionary.h"

namespace vestrel {
namespace {

// Calls `visit` with each comma-separated part of a parameter list, an empty
// list being one empty part, until `visit` returns false.
template <typename Visit>
void ForEachParameter(std::string_view list, Visit visit) {
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    if (!visit(list.substr(start, end - start))) return;
    start = end + 1;
  }
}

ArgumentRange CountArguments(std::string_view list) {
  if (list.empty()) return {0, 0};
  ArgumentRange range{0, 0};
  ForEachParameter(list, [&range](std::string_view parameter) {
    if (parameter == "...") {
      range = {0, -1};
      return false;
    }
    if (!parameter.starts_with('[')) ++range.min;
    ++range.max;
    return true;
  });
  return range;
}

}  // namespace

std::vector<std::string_view> DictionaryEntry::Parameters() const {
  std::vector<std::string_view> list;
  if (kind != EntryKind::Function || parameters.empty()) return list;
  ForEachParameter(parameters, [&list](std::string_view parameter) {
    list.push_back(parameter);
    return true;
  });
  return list;
}

DictionaryEntry ReadEntry(std::string_view text) {
  DictionaryEntry entry;
  entry.text = text;
  entry.name = text.substr(0, std::min(text.size(), text.find_first_of("([*#")));
  entry.unmarked = text;
  if (const std::size_t open = text.find('('); open != std::string_view::npos) {
    entry.kind = EntryKind::Function;
    // The list runs to the last ")", or on to the end where none follows.
    std::size_t close = text.rfind(')');
    if (close == std::string_view::npos || close < open) close = text.size();
    entry.parameters = text.substr(open + 1, close - open - 1);
    entry.arguments = CountArguments(entry.parameters);
    return entry;
  }
  const bool read_only = text.ends_with('*');
  const bool constant = text.ends_with('#');
  if (read_only || constant) entry.unmarked.remove_suffix(1);
  if (const std::size_t open = text.find('['); open != std::string_view::npos) {
    entry.kind = read_only ? EntryKind::ReadOnlyArray : EntryKind::Array;
    if (const std::size_t close = text.find(']', open); close != std::string_view::npos)
      entry.indices = text.substr(open + 1, close - open - 1);
  } else if (read_only) {
    entry.kind = EntryKind::ReadOnlyVariable;
  } else if (constant) {
    entry.kind = EntryKind::Constant;
  }
  return entry;
}

std::optional<std::string_view> AsciiName(QStringView name, NameBuffer& buffer) {
  if (std::size_t(name.size()) > buffer.size()) return std::nullopt;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (c >= 0x80) return std::nullopt;
    buffer[std::size_t(i)] = char(c);
  }
  return std::string_view(buffer.data(), std::size_t(name.size()));
}

DictionaryIndex::DictionaryIndex(GameMakerVersion version) {
  const std::span<const DictionaryTable> tables = DictionaryTables(version);
  std::size_t total = 0;
  for (const DictionaryTable& table : tables) total += table.entries.size();
  entries_.reserve(total);
  for (const DictionaryTable& table : tables) {
    for (const std::string_view text : table.entries) entries_.push_back(ReadEntry(text));
  }

  // Only now, with every entry in place, may anything point at them.
  std::size_t from = 0;
  for (const DictionaryTable& table : tables) {
    letters_[std::size_t(table.letter - 'a')] =
        std::span<const DictionaryEntry>(entries_).subspan(from, table.entries.size());
    from += table.entries.size();
  }
  names_.reserve(entries_.size());
  for (const DictionaryEntry& entry : entries_) {
    Named& named = names_[entry.name];
    if (!named.first) {
      named.first = &entry;
      by_name_.push_back(&entry);
    }
    if (entry.IsFunction()) {
      if (!named.function) named.function = &entry;
      function_names_by_length_.push_back(entry.name);
    }
  }
  std::sort(by_name_.begin(), by_name_.end(),
            [](const DictionaryEntry* a, const DictionaryEntry* b) { return a->name < b->name; });
  std::stable_sort(function_names_by_length_.begin(), function_names_by_length_.end(),
                   [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
}

std::span<const DictionaryEntry> DictionaryIndex::EntriesOf(char16_t letter) const {
  // The whole UTF-16 unit counts: U+0161 must not pass for 'a'.
  if (letter < u'a' || letter > u'z') return {};
  return letters_[std::size_t(letter - u'a')];
}

const DictionaryEntry* DictionaryIndex::Find(std::string_view name) const {
  const auto found = names_.find(name);
  return found == names_.end() ? nullptr : found->second.first;
}

const DictionaryEntry* DictionaryIndex::Find(QStringView name) const {
  NameBuffer buffer;
  const std::optional<std::string_view> ascii = AsciiName(name, buffer);
  return ascii ? Find(*ascii) : nullptr;
}

const DictionaryEntry* DictionaryIndex::FindFunction(QStringView name) const {
  NameBuffer buffer;
  const std::optional<std::string_view> ascii = AsciiName(name, buffer);
  if (!ascii) return nullptr;
  const auto found = names_.find(*ascii);
  return found == names_.end() ? nullptr : found->second.function;
}

std::span<const DictionaryEntry* const> DictionaryIndex::WithPrefix(QStringView prefix) const {
  NameBuffer buffer;
  const std::optional<std::string_view> wanted = AsciiName(prefix, buffer);
  if (!wanted) return {};
  const auto first = std::lower_bound(
      by_name_.begin(), by_name_.end(), *wanted,
      [](const DictionaryEntry* entry, std::string_view name) { return entry->name < name; });
  const auto last = std::partition_point(first, by_name_.end(), [&](const DictionaryEntry* entry) {
    return entry->name.starts_with(*wanted);
  });
  return std::span<const DictionaryEntry* const>(by_name_).subspan(
      std::size_t(first - by_name_.begin()), std::size_t(last - first));
}

std::span<const std::string_view> DictionaryIndex::FunctionNamesOfLength(std::size_t length) const {
  const auto begin = function_names_by_length_.begin();
  const auto end = function_names_by_length_.end();
  const auto first = std::partition_point(
      begin, end, [length](std::string_view name) { return name.size() < length; });
  const auto last = std::partition_point(
      first, end, [length](std::string_view name) { return name.size() == length; });
  return std::span<const std::string_view>(function_names_by_length_)
      .subspan(std::size_t(first - begin), std::size_t(last - first));
}

const DictionaryIndex& IndexFor(GameMakerVersion version) {
  if (version == GameMakerVersion::Gm81) {
    static const DictionaryIndex gm81(GameMakerVersion::Gm81);
    return gm81;
  }
  static const DictionaryIndex gm7(GameMakerVersion::Gm7);
  return gm7;
}

}  // namespace vestrel
