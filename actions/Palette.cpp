#include "actions/Palette.h"

#include <algorithm>

#include "actions/Action.h"
#include "actions/ScriptActions.h"
#include "actions/control/ControlTab.h"
#include "actions/draw/DrawTab.h"
#include "actions/extra/ExtraTab.h"
#include "actions/main/MainTab.h"
#include "actions/move/MoveTab.h"
#include "actions/score/ScoreTab.h"

namespace vestrel {

std::span<const Tab> PaletteTabs() {
  static const std::vector<Tab> tabs = {MoveTab(),  MainTab(),  ControlTab(),
                                        ScoreTab(), ExtraTab(), DrawTab()};
  return tabs;
}

std::span<const Action> AllActions() {
  static const std::vector<Action> actions = [] {
    std::vector<Action> all;
    for (auto part : {ScriptActions(), MoveActions(), MainActions(), ControlActions(),
                      ScoreActions(), ExtraActions(), DrawActions()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return actions;
}

const Action* FindAction(const QString& id) {
  const auto actions = AllActions();
  const auto it = std::find_if(actions.begin(), actions.end(),
                               [&](const Action& action) { return action.id == id; });
  return it == actions.end() ? nullptr : &*it;
}

}  // namespace vestrel
