#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace vestrel {

// The kinds of resource a Game Maker project names, in the order Game Maker
// keeps them.
enum class ResourceKind { Sound, Sprite, Background, Path, Script, Font, TimeLine, Object, Room };

// The parameters a script of the game takes, as its first line names them
// ("///scr_move(dx, dy)") or as its code reads them (argument0, argument[1]).
struct ScriptSignature {
  // As shown, in order: "dx", "[speed]" for an optional one, "argument0".
  QStringList parameters;
  // It takes any number more: its first line ends in "...", or its code
  // reads argument_count or an argument by a computed index.
  bool open = false;

  friend bool operator==(const ScriptSignature&, const ScriptSignature&) = default;
};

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
  // The scripts whose code is known, worked out once when the project is
  // read. A script known by its name only has none.
  QHash<QString, ScriptSignature> script_signatures;

  bool IsScript(const QString& name) const {
    const auto found = resources.constFind(name);
    return found != resources.constEnd() && *found == ResourceKind::Script;
  }
};

// One of the game's names as the hint list and the completion list offer it.
struct GameNameRow {
  QString name;
  // Its kind in Russian ("скрипт игры", "константа игры"), marked for
  // translation and translated where shown (Tr).
  const char* kind;
  // A script or an extension's function: a call, inserted with its "(".
  bool function;
};

// Every name of `names` with its kind, in order of the names' character codes
// (digits, capitals, "_", small letters), which is also the order the
// completion list gives Game Maker's names. Both lists show these after
// Game Maker's own.
std::vector<GameNameRow> GameNameRows(const GameNames& names);

}  // namespace vestrel
