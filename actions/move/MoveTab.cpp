#include "actions/move/MoveTab.h"

#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab MoveTab() {
  Tab tab = MakeTab(u"Движение"_s, u"move"_s, u"Background1"_s, u"Image23"_s);
  tab.groups = {
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image1"_s, u"Image25"_s, u"Image26"_s, u"Image27"_s, u"Image28"_s,
                   u"Image29"_s, u"Image30"_s, u"Image31"_s, u"Image32"_s, u"Image33"_s})};
  return tab;
}

std::span<const Action> MoveActions() { return {}; }

}  // namespace vestrel
