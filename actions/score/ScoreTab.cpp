#include "actions/score/ScoreTab.h"

#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab ScoreTab() {
  Tab tab = MakeTab(u"Очки"_s, u"score"_s, u"Image97"_s, u"ScoreLogo"_s);
  tab.groups = {
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image98"_s, u"Image99"_s, u"Image100"_s, u"Image101"_s, u"Image102"_s,
                   u"Image107"_s, u"Image106"_s, u"Image105"_s, u"Image104"_s, u"Image103"_s})};
  return tab;
}

std::span<const Action> ScoreActions() { return {}; }

}  // namespace vestrel
