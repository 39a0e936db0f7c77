#pragma once

#include <QString>
#include <QStringList>

#include "project/GameProject.h"

namespace vestrel {

// Reads a Game Maker 8.2 project kept as a folder: `project_file` is its
// NAME.gm82 file. Each kind of resource has a folder with index.yyd (a name
// a line) and tree.yyd (the tree, a tab a level); scripts are
// scripts/NAME.gml, constants settings/constants.txt (name=value) and the
// extension packages settings/extensions.txt. Everything is UTF-8.
ProjectRead ReadFolderProject(const QString& project_file);

// The project a script at `script_path` belongs to, looked for in its folder
// and the folders above it: the NAME.gm82 file of a Game Maker 8.2 project,
// or the settings file of a split project (see SplitProject.h), whose groups
// may nest the script any number of folders deep. Empty when there is none.
QString FindProjectAbove(const QString& script_path);
// Looks for it now, for the first FindProjectAbove(script_path) to take: the
// folders are listed off the window's thread while the program starts.
void FindProjectAboveAhead(const QString& script_path);

// The files whose change gives `project_path` other names: the project file,
// in a Game Maker 8.2 project each kind's index.yyd and the constants, in a
// split project every list of resources, the constants and the packages.
QStringList ProjectNameFiles(const QString& project_path);

// Reads whatever project `path` names: a Game Maker 8.2 project's file or
// folder, a split project's folder or its "Global Game Settings.xml", or a
// project file (.gm6, .gmk, .gm81).
ProjectRead ReadProject(const QString& path);

}  // namespace vestrel
