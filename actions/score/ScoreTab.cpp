#include "actions/score/ScoreTab.h"

#include "actions/ScriptActions.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The script group of this page, whose "else" and "draw a value" icons are
// one pixel taller than the others.
Group PageScriptGroup() {
  Group group =
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image98"_s, u"Image99"_s, u"Image100"_s, u"Image101"_s, u"Image102"_s,
                   u"Image107"_s, u"Image106"_s, u"Image105"_s, u"Image104"_s, u"Image103"_s});
  for (IconPlace& icon : group.icons) {
    if (icon.name == u"Image102"_s || icon.name == u"Image106"_s) icon.size = QSize(24, 25);
  }
  return group;
}

}  // namespace

Tab ScoreTab() {
  Tab tab = MakeTab(Ui("Очки"), u"score"_s, u"Image97"_s, u"ScoreLogo"_s);
  tab.groups = {
      OwnGroup(Ui("Очки"), {0, 0}, {0, 16, 105, 73},
               {{"Image108", 8, 24},
                {"Image109", 40, 24},
                {"Image110", 72, 24},
                {"Image111", 8, 56},
                {"Image112", 40, 56}}),
      OwnGroup(Ui("Жизни"), {112, 0}, {112, 16, 105, 73},
               {{"Image117", 120, 24},
                {"Image118", 152, 24},
                {"Image119", 184, 24},
                {"Image120", 120, 56}}),
      OwnGroup(Ui("Здоровье"), {0, 96}, {0, 112, 105, 73},
               {{"Image121", 8, 120},
                {"Image122", 40, 120},
                {"Image124", 72, 120},
                {"Image123", 8, 152}}),
      PageScriptGroup(),
  };
  return tab;
}

}  // namespace vestrel
