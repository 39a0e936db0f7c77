#include "actions/score/ScoreTab.h"

#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {

Tab ScoreTab() {
  Tab tab;
  tab.caption = u"Очки"_s;
  tab.background = u":/pictures/background_score.svg"_s;
  tab.background_name = u"Image97"_s;
  tab.logo = u":/pictures/logo_score.svg"_s;
  tab.logo_name = u"ScoreLogo"_s;
  tab.groups = {
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image98"_s, u"Image99"_s, u"Image100"_s, u"Image101"_s, u"Image102"_s,
                   u"Image107"_s, u"Image106"_s, u"Image105"_s, u"Image104"_s, u"Image103"_s})};
  return tab;
}

std::span<const Action> ScoreActions() { return {}; }

}  // namespace vestrel
