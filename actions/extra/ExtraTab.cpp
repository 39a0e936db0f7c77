#include "actions/extra/ExtraTab.h"

#include <initializer_list>
#include <vector>

#include "actions/ScriptActions.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A framed group whose icons stand on a grid of `columns` and `rows` (left
// and top edges). `names` gives each grid row's icons from the left, null
// for an empty place; every icon runs the action named after it.
Group GridGroup(const QString& caption, QPoint caption_pos, QRect frame,
                const std::vector<int>& columns, const std::vector<int>& rows,
                std::initializer_list<std::initializer_list<const char*>> names) {
  Group group;
  group.captions = {{caption, caption_pos}};
  group.frame = frame;
  int row = 0;
  for (const auto& line : names) {
    int column = 0;
    for (const char* name : line) {
      if (name) {
        const QString id = QLatin1String(name);
        group.icons.push_back({id, QPoint(columns.at(column), rows.at(row)), id});
      }
      ++column;
    }
    ++row;
  }
  return group;
}

}  // namespace

Tab ExtraTab() {
  Tab tab = MakeTab(Ui("Экстра"), u"extra"_s, u"Background6"_s, u"Image155"_s);
  tab.groups = {
      // The particle group stands closer than the others: a 30-pixel pitch.
      GridGroup(Ui("Частицы"), {0, 0}, {0, 16, 131, 130}, {10, 40, 70, 100}, {25, 55, 85, 115},
                {{"Image131", "Image132", "Image134", "Image140"},
                 {"Image135", "Image136", "Image137", "Image141"},
                 {"Image139", "Image138", "Image133", "Image142"},
                 {nullptr, nullptr, nullptr, "Image143"}}),
      GridGroup(u"CD"_s, {0, 160}, {0, 176, 102, 73}, {8, 40, 72}, {184, 216},
                {{"Image144", "Image145", "Image146"}, {"Image149", "Image148", "Image147"}}),
      GridGroup(Ui("Остальное"), {112, 160}, {112, 176, 73, 41}, {120, 152}, {184},
                {{"Image153", "Image152"}}),
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image113"_s, u"Image116"_s, u"Image125"_s, u"Image128"_s, u"Image129"_s,
                   u"Image114"_s, u"Image115"_s, u"Image126"_s, u"Image127"_s, u"Image130"_s})};
  return tab;
}

}  // namespace vestrel
