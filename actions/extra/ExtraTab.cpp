#include "actions/extra/ExtraTab.h"

#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab ExtraTab() {
  Tab tab = MakeTab(u"Экстра"_s, u"extra"_s, u"Background6"_s, u"Image155"_s);
  tab.groups = {
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image113"_s, u"Image116"_s, u"Image125"_s, u"Image128"_s, u"Image129"_s,
                   u"Image114"_s, u"Image115"_s, u"Image126"_s, u"Image127"_s, u"Image130"_s})};
  return tab;
}

std::span<const Action> ExtraActions() { return {}; }

}  // namespace vestrel
