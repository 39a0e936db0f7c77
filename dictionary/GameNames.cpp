#include "dictionary/GameNames.h"

#include <QtGlobal>
#include <algorithm>

namespace vestrel {
namespace {

// By ResourceKind.
constexpr const char* kResourceKinds[] = {QT_TRID_NOOP("звук игры"),
                                          QT_TRID_NOOP("спрайт игры"),
                                          QT_TRID_NOOP("фон игры"),
                                          QT_TRID_NOOP("путь игры"),
                                          QT_TRID_NOOP("скрипт игры"),
                                          QT_TRID_NOOP("шрифт игры"),
                                          QT_TRID_NOOP("временная линия игры"),
                                          QT_TRID_NOOP("объект игры"),
                                          QT_TRID_NOOP("комната игры")};

}  // namespace

std::vector<GameNameRow> GameNameRows(const GameNames& names) {
  std::vector<GameNameRow> rows;
  rows.reserve(std::size_t(names.resources.size() + names.constants.size() +
                           names.extension_functions.size()));
  for (auto it = names.resources.cbegin(); it != names.resources.cend(); ++it) {
    rows.push_back({it.key(), kResourceKinds[int(it.value())], it.value() == ResourceKind::Script});
  }
  for (auto it = names.constants.cbegin(); it != names.constants.cend(); ++it)
    rows.push_back({it.key(), QT_TRID_NOOP("константа игры"), false});
  for (auto it = names.extension_functions.cbegin(); it != names.extension_functions.cend(); ++it)
    rows.push_back({it.key(), QT_TRID_NOOP("функция расширения"), true});
  // A name given twice (a script and a constant) keeps both, in a fixed order.
  std::sort(rows.begin(), rows.end(), [](const GameNameRow& a, const GameNameRow& b) {
    const int order = QString::compare(a.name, b.name);
    return order != 0 ? order < 0 : qstrcmp(a.kind, b.kind) < 0;
  });
  return rows;
}

}  // namespace vestrel
