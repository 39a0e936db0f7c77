#include "actions/draw/DrawTab.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab DrawTab() {
  Tab tab;
  tab.caption = u"Рисование"_s;
  tab.background = u":/pictures/background_draw.svg"_s;
  tab.background_name = u"Background5"_s;
  tab.logo = u":/pictures/logo_draw.svg"_s;
  tab.logo_name = u"Image156"_s;
  return tab;
}

std::span<const Action> DrawActions() { return {}; }

}  // namespace vestrel
