/*
 * Builds the "Главные" palette page. MakeTab supplies the page's caption, key, background and
 * image ids. Each OwnGroup then places a caption, a frame rectangle and icons at fixed pixel
 * positions. Every icon id here matches an action id in MainActions.cpp.
 */
#include "actions/main/MainTab.h"

#include "actions/ScriptActions.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {

// Each frame's top is 16 pixels below its caption. Most icons sit 8 pixels inside their frame on a
// 32-pixel pitch.
Tab MainTab() {
  Tab tab = MakeTab(Ui("Главные"), u"main"_s, u"Background2"_s, u"Image58"_s);
  // The script group takes the page's right column, from x 224.
  tab.groups = {
      OwnGroup(Ui("Объекты"), {0, 0}, {0, 16, 105, 73},
               {{"Image34", 8, 24},
                {"Image35", 40, 24},
                {"Image36", 72, 24},
                {"Image37", 8, 56},
                {"Image38", 40, 56},
                {"Image39", 72, 56}}),
      OwnGroup(Ui("Спрайт"), {112, 0}, {112, 16, 105, 41},
               {{"Image40", 120, 24}, {"Image41", 152, 24}, {"Image42", 184, 24}}),
      ScriptGroup({224, 0}, {227, 16},
                  {u"Image66"_s, u"Image69"_s, u"Image70"_s, u"Image73"_s, u"Image74"_s,
                   u"Image67"_s, u"Image68"_s, u"Image71"_s, u"Image72"_s, u"Image75"_s}),
      OwnGroup(Ui("Звуки"), {112, 64}, {112, 80, 105, 41},
               {{"Image43", 120, 88}, {"Image44", 152, 88}, {"Image45", 184, 88}}),
      OwnGroup(Ui("Комнаты"), {0, 96}, {0, 112, 105, 73},
               {{"Image46", 8, 120},
                {"Image47", 40, 120},
                {"Image48", 72, 120},
                {"Image49", 8, 152},
                {"Image50", 40, 152},
                {"Image51", 72, 152}}),
      OwnGroup(Ui("Синхронизация"), {112, 128}, {112, 144, 73, 73},
               {{"Image52", 120, 152},
                {"Image53", 152, 152},
                {"Image54", 120, 184},
                {"Image55", 152, 184}}),
      // The only group on a 30-pixel pitch.
      OwnGroup(Ui("Информация"), {0, 192}, {0, 210, 96, 36},
               {{"Image56", 5, 215}, {"Image57", 35, 215}, {"Image22", 65, 215}}),
      OwnGroup(Ui("Игра"), {112, 224}, {112, 240, 73, 73},
               {{"Image59", 120, 248},
                {"Image60", 152, 248},
                {"Image61", 120, 280},
                {"Image62", 152, 280}}),
      OwnGroup(Ui("Ресурсы"), {0, 256}, {0, 272, 105, 41},
               {{"Image63", 8, 280}, {"Image64", 40, 280}, {"Image65", 72, 280}}),
  };
  // The tab is returned by value with its groups already filled in.
  return tab;
}

}  // namespace vestrel
