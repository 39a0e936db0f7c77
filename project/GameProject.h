#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "dictionary/GameNames.h"

namespace vestrel {


// A game's script: its name, its code, and for a project kept in a folder the
// file that holds it.
struct GameScript {
  QString name;
  QString code;
  QString file;  // empty in a project file
};

struct GameConstant {
  QString name;
  QString value;
};

// A resource, or a group of them, in the project's tree as Game Maker shows
// it.
struct ProjectTreeNode {
  QString name;
  ResourceKind kind = ResourceKind::Script;
  bool group = false;
  std::vector<ProjectTreeNode> children;
};

// What Vestrel knows of a game: the names its scripts may use. Only names and
// scripts are read: no picture or sound.
struct GameProject {
  enum class Form { kGm6, kGmk7, kGmk8, kGm81, kGm82Folder, kSplitFolder };
  Form form = Form::kGmk8;
  QString path;  // the project file, or the folder's project file
  QString name;  // as the status bar shows it
  struct Resource {
    QString name;
    ResourceKind kind;
  };
  std::vector<Resource> resources;  // every named resource, scripts too
  std::vector<GameScript> scripts;
  std::vector<GameConstant> constants;
  QStringList extensions;  // the extension packages the game uses
  std::vector<ProjectTreeNode> tree;
};

// The names `project` gives, for the checker and the editor, with the
// signatures of the scripts whose code it holds. The functions and constants
// of its extension packages come from their descriptions in
// `extension_folder`, Game Maker's extensions folder (see Extensions.h); a
// package not found there, or any package without the folder, is unlisted.
GameNames NamesOf(const GameProject& project, const QString& extension_folder);
GameNames NamesOf(const GameProject& project);

// A project read, or why it could not be.
struct ProjectRead {
  bool ok = false;
  GameProject project;
  QString error;
};

}  // namespace vestrel
