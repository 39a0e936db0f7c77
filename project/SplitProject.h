#pragma once

#include <QString>
#include <QStringList>

#include "project/GameProject.h"

namespace vestrel {

// A Game Maker 8 project taken apart into a folder of XML files for version
// control: the folder holds "Global Game Settings.xml", Constants.xml
// (<constant name= value=/>), "Extension Packages.xml" (<package>NAME</package>)
// and a folder for each kind of resource (Sprites, Sounds, Backgrounds, Paths,
// Scripts, Fonts, "Time Lines", Objects, Rooms). Each of those, and each group
// in it, has a _resources.list.xml naming its resources and groups in order
// (<resource name= type="RESOURCE"|"GROUP"/>); a group is the subfolder of its
// name, and a script is NAME.gml beside the list that names it.

// The file that marks such a folder, and that stands for the project.
inline constexpr char16_t kSplitProjectFile[] = u"Global Game Settings.xml";

// Whether `folder` holds a split project.
bool IsSplitProjectFolder(const QString& folder);

// Reads the split project in `folder`. A list or file that is missing or
// unreadable leaves its part empty; only a folder without the project's
// settings file is refused.
ProjectRead ReadSplitProject(const QString& folder);

// The files of the split project in `folder` whose change gives it other
// names: every list of resources, the constants and the extension packages.
QStringList SplitProjectNameFiles(const QString& folder);

}  // namespace vestrel
