#include "dictionary/CallSignature.h"

#include <cstddef>
#include <span>

#include "dictionary/FunctionDictionary.h"

namespace vestrel {
namespace {

QString Escaped(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// Whether `entry` is the function `name`: the name, then its "(".
bool IsFunctionNamed(std::string_view entry, QStringView name) {
  const auto length = static_cast<std::size_t>(name.size());
  if (entry.size() <= length || entry[length] != '(') return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (name[static_cast<qsizetype>(i)].unicode() != static_cast<unsigned char>(entry[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

ArgumentRange ArgumentCount(std::string_view entry) {
  const std::size_t open = entry.find('(');
  if (open == std::string_view::npos || !entry.ends_with(')')) return {-1, -1};
  const std::string_view list = entry.substr(open + 1, entry.size() - open - 2);
  if (list.empty()) return {0, 0};
  ArgumentRange range{0, 0};
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view parameter = list.substr(start, end - start);
    if (parameter == "...") return {0, -1};
    if (!parameter.starts_with('[')) ++range.min;
    ++range.max;
    start = end + 1;
  }
  return range;
}

std::optional<std::string_view> FindFunctionEntry(QStringView name, GameMakerVersion version) {
  if (name.isEmpty()) return std::nullopt;
  for (const std::string_view entry : FunctionDictionary(name.front().unicode(), version)) {
    if (IsFunctionNamed(entry, name)) return entry;
  }
  return std::nullopt;
}

QString CallTipMarkup(std::string_view entry, int argument) {
  const std::size_t open = entry.find('(');
  if (open == std::string_view::npos) return Escaped(entry);
  std::size_t close = entry.rfind(')');
  if (close == std::string_view::npos || close < open) close = entry.size();

  // The parameters as spans of the entry; the one to bold is picked first so
  // that an open-ended list can hand it to its "...".
  std::size_t bold_start = std::string_view::npos;
  std::size_t bold_end = 0;
  int index = 0;
  for (std::size_t start = open + 1; start <= close; ++index) {
    std::size_t end = entry.find(',', start);
    if (end == std::string_view::npos || end > close) end = close;
    const std::string_view parameter = entry.substr(start, end - start);
    if (!parameter.empty() && (index == argument || (parameter == "..." && index < argument))) {
      bold_start = start;
      bold_end = end;
    }
    start = end + 1;
  }
  if (open + 1 == close || bold_start == std::string_view::npos) return Escaped(entry);
  return Escaped(entry.substr(0, bold_start)) + QStringLiteral("<b>") +
         Escaped(entry.substr(bold_start, bold_end - bold_start)) + QStringLiteral("</b>") +
         Escaped(entry.substr(bold_end));
}

}  // namespace vestrel
