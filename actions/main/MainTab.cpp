#include "actions/main/MainTab.h"

#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab MainTab() {
  Tab tab = MakeTab(u"Главные"_s, u"main"_s, u"Background2"_s, u"Image58"_s);
  tab.groups = {
      ScriptGroup({224, 0}, {227, 16},
                  {u"Image66"_s, u"Image69"_s, u"Image70"_s, u"Image73"_s, u"Image74"_s,
                   u"Image67"_s, u"Image68"_s, u"Image71"_s, u"Image72"_s, u"Image75"_s})};
  return tab;
}

std::span<const Action> MainActions() { return {}; }

}  // namespace vestrel
