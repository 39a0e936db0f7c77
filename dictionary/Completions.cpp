#include "dictionary/Completions.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "dictionary/FunctionDictionary.h"
#include "dictionary/HintWords.h"
#include "i18n/Tr.h"

namespace vestrel {
namespace {

// Built-in names are short ASCII; a longer or non-ASCII prefix finds nothing.
constexpr qsizetype kLongestPrefix = 64;

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// One version's dictionary by name, for prefix searches.
struct SortedNames {
  std::vector<std::string_view> names;
  std::vector<std::string_view> entries;  // entries[i] is the entry of names[i]
};

SortedNames Sort(GameMakerVersion version) {
  std::vector<std::string_view> all;
  for (const DictionaryTable& table : DictionaryTables(version))
    all.insert(all.end(), table.entries.begin(), table.entries.end());
  // Stable, so that of two entries of one name the dictionary's first stays.
  std::stable_sort(all.begin(), all.end(), [](std::string_view a, std::string_view b) {
    return EntryName(a) < EntryName(b);
  });
  all.erase(std::unique(all.begin(), all.end(),
                        [](std::string_view a, std::string_view b) {
                          return EntryName(a) == EntryName(b);
                        }),
            all.end());
  SortedNames sorted;
  sorted.entries = std::move(all);
  sorted.names.reserve(sorted.entries.size());
  for (const std::string_view entry : sorted.entries) sorted.names.push_back(EntryName(entry));
  return sorted;
}

const SortedNames& Names(GameMakerVersion version) {
  if (version == GameMakerVersion::Gm81) {
    static const SortedNames gm81 = Sort(GameMakerVersion::Gm81);
    return gm81;
  }
  static const SortedNames gm7 = Sort(GameMakerVersion::Gm7);
  return gm7;
}

// "0..11" or "0...7" as "0..11" and "0..7".
QString Indices(std::string_view entry) {
  const std::size_t open = entry.find('[');
  const std::size_t close = entry.find(']', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  QString indices = Latin1(entry.substr(open + 1, close - open - 1));
  indices.replace(QStringLiteral("..."), QStringLiteral(".."));
  return indices;
}

}  // namespace

EntryKind KindOfEntry(std::string_view entry) {
  if (entry.find('(') != std::string_view::npos) return EntryKind::Function;
  const bool read_only = entry.ends_with('*');
  if (entry.find('[') != std::string_view::npos)
    return read_only ? EntryKind::ReadOnlyArray : EntryKind::Array;
  if (read_only) return EntryKind::ReadOnlyVariable;
  if (entry.ends_with('#')) return EntryKind::Constant;
  return EntryKind::Variable;
}

std::string_view EntryName(std::string_view entry) {
  return entry.substr(0, std::min(entry.size(), entry.find_first_of("([*#")));
}

std::span<const std::string_view> CompletionsFor(QStringView prefix, GameMakerVersion version) {
  const SortedNames& sorted = Names(version);
  if (prefix.size() > kLongestPrefix) return {};
  char ascii[kLongestPrefix];
  for (qsizetype i = 0; i < prefix.size(); ++i) {
    const char16_t c = prefix[i].unicode();
    if (c >= 0x80) return {};
    ascii[i] = char(c);
  }
  const std::string_view wanted(ascii, std::size_t(prefix.size()));
  const auto first = std::lower_bound(sorted.names.begin(), sorted.names.end(), wanted);
  const auto last =
      std::partition_point(first, sorted.names.end(),
                           [wanted](std::string_view name) { return name.starts_with(wanted); });
  const std::size_t from = std::size_t(first - sorted.names.begin());
  return std::span<const std::string_view>(sorted.entries).subspan(from, std::size_t(last - first));
}

QString CompletionToolTip(std::string_view entry) {
  const QString name = Latin1(EntryName(entry));
  switch (KindOfEntry(entry)) {
    case EntryKind::Function: {
      const std::size_t open = entry.find('(');
      std::string_view list = entry.substr(open + 1);
      if (list.ends_with(')')) list.remove_suffix(1);
      if (list.empty()) return Tr("%1 — функция без параметров").arg(name);
      return Tr("%1 — функция, параметры: %2").arg(name, DescribeParameters(list));
    }
    case EntryKind::Variable:
      return Tr("%1 — переменная").arg(name);
    case EntryKind::ReadOnlyVariable:
      return Tr("%1 — переменная только для чтения").arg(name);
    case EntryKind::Constant:
      return Tr("%1 — константа").arg(name);
    case EntryKind::Array:
      return Tr("%1 — массив, индексы %2").arg(name, Indices(entry));
    case EntryKind::ReadOnlyArray:
      return Tr("%1 — массив только для чтения, индексы %2").arg(name, Indices(entry));
  }
  return name;
}

}  // namespace vestrel
