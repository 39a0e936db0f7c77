/*
 * Lays out the "Рисование" palette page: DrawTab makes the tab with MakeTab and fills it with
 * three framed groups, each built by OwnGroup from rows of icon names whose positions step from a
 * starting point.
 */
#include "actions/draw/DrawTab.h"

#include <initializer_list>

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A framed group whose icons stand in rows on a 30-pixel pitch from
// `first`, each running the action named after the icon.
Group OwnGroup(const QString& caption, QPoint caption_pos, QRect frame, QPoint first,
               std::initializer_list<std::initializer_list<const char*>> rows) {
  Group group;
  group.captions = {{caption, caption_pos}};
  group.frame = frame;
  int top = first.y();
  for (const auto& row : rows) {
    int left = first.x();
    for (const char* name : row) {
      const QString id = QLatin1String(name);
      group.icons.push_back({id, QPoint(left, top), id});
      // Example: the first group starts at (10, 25), so its first row lands at x 10, 40, 70 and
      // 100, and its rows at y 25, 55 and 85.
      left += 30;
    }
    top += 30;
  }
  return group;
}

}  // namespace

Tab DrawTab() {
  Tab tab = MakeTab(Ui("Рисование"), u"draw"_s, u"Background5"_s, u"Image156"_s);
  tab.groups = {
      OwnGroup(Ui("Рисование"), {5, 5}, QRect(5, 20, 126, 96), {10, 25},
               {{"Image157", "Image158", "Image159", "Image160"},
                {"Image161", "Image162", "Image163", "Image164"},
                {"Image165", "Image166", "Image167"}}),
      OwnGroup(Ui("Установки"), {140, 5}, QRect(140, 20, 96, 36), {145, 25},
               {{"Image168", "Image169", "Image170"}}),
      OwnGroup(Ui("Остальное"), {140, 65}, QRect(140, 80, 66, 36), {145, 85},
               {{"Image171", "Image172"}}),
  };
  return tab;
}

}  // namespace vestrel
