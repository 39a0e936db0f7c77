#include "actions/control/ControlTab.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab ControlTab() {
  Tab tab = MakeTab(u"Контроллеры"_s, u"control"_s, u"Background4"_s, u"Image154"_s);
  // The shared script actions stand in four groups of this page.
  tab.groups = {
      {{{u"Вопросы"_s, {0, 0}}}, QRect(0, 16, 105, 105), {{u"Image79"_s, {8, 88}, u"Image25"_s}}},
      {{{u"Остальное"_s, {112, 0}}},
       QRect(112, 16, 73, 105),
       {{u"Image80"_s, {120, 24}, u"Image26"_s},
        {u"Image84"_s, {152, 24}, u"Image28"_s, QSize(24, 25)},
        {u"Image83"_s, {120, 56}, u"Image27"_s},
        {u"Image82"_s, {152, 56}, u"Image32"_s},
        {u"Image85"_s, {120, 88}, u"Image33"_s}}},
      {{{u"Переменные"_s, {0, 128}}},
       QRect(0, 144, 105, 41),
       {{u"Image77"_s, {8, 152}, u"Image29"_s},
        {u"Image81"_s, {40, 152}, u"Image31"_s},
        {u"Image78"_s, {72, 152}, u"Image30"_s, QSize(24, 25)}}},
      {{{u"Скрипт"_s, {216, 0}}},
       QRect(219, 16, 38, 105),
       {{u"Image76"_s, {224, 24}, u"Image1"_s}}},
  };
  return tab;
}

std::span<const Action> ControlActions() { return {}; }

}  // namespace vestrel
