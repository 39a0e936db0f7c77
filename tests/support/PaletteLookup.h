#pragma once

#include <QAction>
#include <QString>

#include "actions/PalettePage.h"
#include "actions/TabbedNotebook.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"

namespace vestrel {

// The menu item (or other action) called `name`.
inline QAction* MenuItem(MainWindow& form, const QString& name) {
  return form.findChild<QAction*>(name);
}

// The icon called `name` on whichever palette page holds it. Pages after the
// first are made when first asked for, so each page is asked for in turn.
inline PaletteIcon* FindPaletteIcon(MainWindow& form, const QString& name) {
  TabbedNotebook& notebook = *form.Palette()->Notebook();
  for (int i = 0; i < notebook.count(); ++i)
    if (auto* icon = notebook.widget(i)->findChild<PaletteIcon*>(name)) return icon;
  return nullptr;
}

}  // namespace vestrel
