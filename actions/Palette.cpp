#include "actions/Palette.h"

#include <QHash>
#include <algorithm>

#include "actions/Action.h"
#include "actions/ScriptActions.h"
#include "actions/control/ControlTab.h"
#include "actions/draw/DrawTab.h"
#include "actions/extra/ExtraTab.h"
#include "actions/main/MainTab.h"
#include "actions/move/MoveTab.h"
#include "actions/score/ScoreTab.h"
#include "editor/ActiveGameMaker.h"

namespace vestrel {

Tab MakeTab(const QString& caption, const QString& stem, const QString& background_name,
            const QString& logo_name) {
  Tab tab;
  tab.caption = caption;
  tab.background = QStringLiteral(":/pictures/background_%1.svg").arg(stem);
  tab.background_name = background_name;
  tab.logo = QStringLiteral(":/pictures/logo_%1.svg").arg(stem);
  tab.logo_name = logo_name;
  return tab;
}

Group OwnGroup(const QString& caption, QPoint caption_pos, QRect frame,
               std::initializer_list<OwnIcon> icons) {
  Group group;
  group.captions = {{caption, caption_pos}};
  group.frame = frame;
  for (const OwnIcon& icon : icons) {
    const QString name = QLatin1String(icon.name);
    group.icons.push_back({name, QPoint(icon.left, icon.top), name});
  }
  return group;
}

std::span<const Tab> PaletteTabs() {
  static const std::vector<Tab> tabs = {MoveTab(),  MainTab(),  ControlTab(),
                                        ScoreTab(), ExtraTab(), DrawTab()};
  return tabs;
}

QStringList TabPictures(const Tab& tab) {
  QStringList pictures{tab.background};
  for (const Group& group : tab.groups)
    for (const IconPlace& place : group.icons)
      if (const Action* action = FindAction(place.action, ActiveVersion()))
        pictures << action->icon;
  pictures << tab.logo;
  pictures.removeDuplicates();
  return pictures;
}

namespace {

// Every action as Game Maker 7 has it; the other versions start from this.
std::vector<Action> Gm7Actions() {
  std::vector<Action> all;
  for (auto part : {ScriptActions(), MoveActions(), MainActions(), ControlActions(), ScoreActions(),
                    ExtraActions(), DrawActions()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// `all` with a version's `own` declarations in place of those of their ids.
std::vector<Action> WithOwnActions(std::vector<Action> all, std::span<const Action> own) {
  for (const Action& action : own) {
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Action& common) { return common.id == action.id; });
    Q_ASSERT(it != all.end());  // a version changes actions, it adds none
    if (it != all.end()) *it = action;
  }
  return all;
}

}  // namespace

std::span<const Action> AllActions(GameMakerVersion version) {
  static const std::vector<Action> gm7 = Gm7Actions();
  // Made when Game Maker 8.1's actions are first asked for.
  if (version == GameMakerVersion::Gm81) {
    static const std::vector<Action> gm81 = WithOwnActions(gm7, MainGm81Actions());
    return gm81;
  }
  return gm7;
}

const Action* FindAction(const QString& id, GameMakerVersion version) {
  // Every icon of a page is looked up while the window is built: by name,
  // not by a walk through all of them. The first of an id wins, as in order.
  using Index = QHash<QString, const Action*>;
  const auto make_index = [](std::span<const Action> actions) {
    Index index;
    index.reserve(qsizetype(actions.size()));
    for (const Action& action : actions)
      if (!index.contains(action.id)) index.insert(action.id, &action);
    return index;
  };
  if (version == GameMakerVersion::Gm81) {
    static const Index gm81 = make_index(AllActions(GameMakerVersion::Gm81));
    return gm81.value(id);
  }
  static const Index gm7 = make_index(AllActions(GameMakerVersion::Gm7));
  return gm7.value(id);
}

}  // namespace vestrel
