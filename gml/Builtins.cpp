#include "gml/Builtins.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/CallSignature.h"
#include "dictionary/FunctionDictionary.h"

namespace vestrel::gml {
namespace {

constexpr int kLongestName = 64;
constexpr std::size_t kShortestSuggested = 5;

struct Table {
  std::unordered_map<std::string_view, Builtin> names;
  std::vector<std::vector<std::string_view>> functions_by_length;
};

Table BuildTable(GameMakerVersion version) {
  Table table;
  table.functions_by_length.resize(kLongestName + 2);
  for (const DictionaryTable& letter : DictionaryTables(version)) {
    for (std::string_view entry : letter.entries) {
      Builtin builtin;
      std::string_view name = entry;
      const std::size_t paren = entry.find('(');
      if (paren != std::string_view::npos) {
        name = entry.substr(0, paren);
        const ArgumentRange range = ArgumentCount(entry);
        builtin = {BuiltinKind::kFunction, range.min, range.max};
        if (name.size() <= kLongestName) table.functions_by_length[name.size()].push_back(name);
      } else {
        if (name.ends_with('*')) {
          builtin.kind = BuiltinKind::kReadOnlyVariable;
          name.remove_suffix(1);
        } else if (name.ends_with('#')) {
          builtin.kind = BuiltinKind::kConstant;
          name.remove_suffix(1);
        }
        const std::size_t bracket = name.find('[');
        if (bracket != std::string_view::npos) {
          name = name.substr(0, bracket);
        }
      }
      table.names.emplace(name, builtin);  // the first of two entries of a name counts
    }
  }
  return table;
}

const Table& TableOf(GameMakerVersion version) {
  if (version == GameMakerVersion::Gm81) {
    static const Table gm81 = BuildTable(GameMakerVersion::Gm81);
    return gm81;
  }
  static const Table gm7 = BuildTable(GameMakerVersion::Gm7);
  return gm7;
}

// Built-in names are short ASCII; nothing else is looked up.
std::optional<std::string_view> Ascii(QStringView name, char (&buffer)[kLongestName]) {
  if (name.isEmpty() || name.size() > kLongestName) return std::nullopt;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (c >= 0x80) return std::nullopt;
    buffer[i] = char(c);
  }
  return std::string_view(buffer, std::size_t(name.size()));
}

// Whether one edit turns `a` into `b`: a character changed, added or left
// out, or two neighbours swapped.
bool OneEditApart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (a.size() == b.size()) {
    if (i == a.size()) return false;  // the same
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.substr(i + 2) == b.substr(i + 2);
  }
  return b.size() == a.size() + 1 && a.substr(i) == b.substr(i + 1);
}

}  // namespace

std::optional<Builtin> FindBuiltin(QStringView name, GameMakerVersion version) {
  char buffer[kLongestName];
  const std::optional<std::string_view> ascii = Ascii(name, buffer);
  if (!ascii) return std::nullopt;
  const Table& table = TableOf(version);
  const auto found = table.names.find(*ascii);
  if (found == table.names.end()) return std::nullopt;
  return found->second;
}

QString NearestBuiltinFunction(QStringView name, GameMakerVersion version) {
  char buffer[kLongestName];
  const std::optional<std::string_view> ascii = Ascii(name, buffer);
  if (!ascii) return QString();
  const Table& table = TableOf(version);
  // Short names lie one letter from too many of the game's own ("dcos" from
  // cos), so only longer functions are suggested.
  for (const std::size_t length : {ascii->size(), ascii->size() + 1, ascii->size() - 1}) {
    if (length < kShortestSuggested) continue;
    if (length >= table.functions_by_length.size()) continue;
    for (const std::string_view function : table.functions_by_length[length]) {
      if (OneEditApart(*ascii, function))
        return QString::fromLatin1(function.data(), qsizetype(function.size()));
    }
  }
  return QString();
}

}  // namespace vestrel::gml
