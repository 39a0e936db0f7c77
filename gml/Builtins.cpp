#include "gml/Builtins.h"

#include <optional>
#include <string_view>
#include <utility>

#include "dictionary/DictionaryEntry.h"

namespace vestrel::gml {
namespace {

constexpr std::size_t kShortestSuggested = 5;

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

QString NearestBuiltinFunction(QStringView name, GameMakerVersion version) {
  NameBuffer buffer;
  const std::optional<std::string_view> ascii = AsciiName(name, buffer);
  if (!ascii || ascii->empty()) return QString();
  const DictionaryIndex& index = IndexFor(version);
  // Short names lie one letter from too many of the game's own ("dcos" from
  // cos), so only longer functions are suggested.
  for (const std::size_t length : {ascii->size(), ascii->size() + 1, ascii->size() - 1}) {
    if (length < kShortestSuggested) continue;
    for (const std::string_view function : index.FunctionNamesOfLength(length)) {
      if (OneEditApart(*ascii, function))
        return QString::fromLatin1(function.data(), qsizetype(function.size()));
    }
  }
  return QString();
}

}  // namespace vestrel::gml
