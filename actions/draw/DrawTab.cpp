#include "actions/draw/DrawTab.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab DrawTab() {
  Tab tab = MakeTab(u"Рисование"_s, u"draw"_s, u"Background5"_s, u"Image156"_s);
  return tab;
}

std::span<const Action> DrawActions() { return {}; }

}  // namespace vestrel
