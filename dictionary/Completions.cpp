#include "dictionary/Completions.h"

#include <string_view>

#include "dictionary/HintWords.h"
#include "i18n/Tr.h"

namespace vestrel {
namespace {

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "0..11" or "0...7" as "0..11" and "0..7".
QString Indices(const DictionaryEntry& entry) {
  QString indices = Latin1(entry.indices);
  indices.replace(QStringLiteral("..."), QStringLiteral(".."));
  return indices;
}

}  // namespace

std::span<const DictionaryEntry* const> CompletionsFor(QStringView prefix,
                                                       GameMakerVersion version) {
  return IndexFor(version).WithPrefix(prefix);
}

QString CompletionToolTip(const DictionaryEntry& entry) {
  const QString name = Latin1(entry.name);
  switch (entry.kind) {
    case EntryKind::Function:
      if (entry.parameters.empty()) return Tr("%1 — функция без параметров").arg(name);
      return Tr("%1 — функция, параметры: %2").arg(name, DescribeParameters(entry));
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
