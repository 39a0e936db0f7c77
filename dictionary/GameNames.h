#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vestrel {

// The kinds of resource a Game Maker project names, in the order Game Maker
// keeps them.
enum class ResourceKind { Sound, Sprite, Background, Path, Script, Font, TimeLine, Object, Room };

// The names a game gives beside Game Maker's own: what a call or a name in
// its scripts may resolve to.
struct GameNames {
  QHash<QString, ResourceKind> resources;  // scripts too
  QHash<QString, QString> constants;       // name, value
  // The functions of the extension packages whose lists were found.
  QHash<QString, int> extension_functions;  // name, arguments (-1: any number)
  // Packages the game uses whose function lists were not found: an unknown
  // call may be theirs.
  QStringList unlisted_extensions;

  bool IsScript(const QString& name) const {
    const auto found = resources.constFind(name);
    return found != resources.constEnd() && *found == ResourceKind::Script;
  }
};

}  // namespace vestrel
