#include "gml/Vocabulary.h"

#include <QLatin1String>
#include <algorithm>
#include <iterator>

namespace vestrel {

bool IsGmlKeyword(QStringView word) {
  return std::any_of(std::begin(kReservedWords), std::end(kReservedWords),
                     [word](std::string_view keyword) {
                       return QLatin1String(keyword.data(), qsizetype(keyword.size())) == word;
                     });
}

WordBounds WordAt(QStringView line, int column) {
  const int size = int(line.size());
  int start = std::clamp(column, 0, size);
  int end = start;
  while (start > 0 && IsWordChar(line[start - 1].unicode())) --start;
  while (end < size && IsWordChar(line[end].unicode())) ++end;
  return {start, end};
}

}  // namespace vestrel
