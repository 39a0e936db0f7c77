#pragma once

#include <QObject>
#include <functional>

#include "window/UserSettings.h"

class QAction;

namespace vestrel {

class MainWindow;

// Gives the main window the settings the user left it with, and keeps every
// change: the editor's font, background, word wrap and line numbers, the
// syntax check, splash and "Вид" items, the Game Maker version, the file
// dialogs' folder as they are chosen, the window's place and its splitters'
// lines when it closes or the program ends. A child of the window,
// created before it is shown.
class SettingsKeeper : public QObject {
  Q_OBJECT

 public:
  SettingsKeeper(MainWindow& form, const QString& settings_file);

  // Notes where the window stands now.
  void StorePlacement();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepCheckItem(QAction* item, const char* key, const std::function<void(bool)>& apply);
  void KeepGameMaker();
  void KeepLanguage();
  void RestorePlacement();

  MainWindow& form_;
  UserSettings settings_;
};

}  // namespace vestrel
