#pragma once

#include <QStringList>

namespace vestrel {

// Where Qt's own translations may be: Qt's translations folder, and the
// "translations" folder beside the program, where windeployqt puts them.
QStringList QtTranslationFolders();

// Makes Qt's standard dialogs, context menus and buttons speak Russian, as the
// rest of the program does, from the first of `folders` that holds Qt's
// Russian translation. Without one they stay in English; returns whether one
// was found.
bool InstallQtTranslations(const QStringList& folders = QtTranslationFolders());

}  // namespace vestrel
