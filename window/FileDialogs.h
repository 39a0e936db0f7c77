#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace vestrel {

// The window's two file dialogs, "Открыть..." (OpenDialog1) and "Сохранить
// как..." (SaveDialog1): their filters in the language shown, the folder they
// start in, and the name the save dialog proposes. Each is made the first
// time it is needed and kept, so that it remembers where the user was.
class FileDialogs : public QObject {
  Q_OBJECT

 public:
  explicit FileDialogs(QWidget* window);

  // How a dialog is run; tests answer them without a screen.
  using Runner = std::function<bool(QFileDialog& dialog)>;
  void SetRunner(Runner runner) { run_ = std::move(runner); }
  // The folder the dialogs start in when they are first opened.
  void SetFolder(const QString& folder) { folder_ = folder; }

  QFileDialog* OpenDialog();
  QFileDialog* SaveDialog();
  // "Открыть проект игры..." (ProjectDialog1): a project file, or a Game
  // Maker 8.2 project's .gm82 file.
  QFileDialog* ProjectDialog();

  // "Папка расширений Game Maker" (ExtensionFolderDialog1): a folder.
  QFileDialog* ExtensionFolderDialog();

  // Asks for a game's project; empty when cancelled.
  QString ChooseProject();
  // Asks for Game Maker's extensions folder, starting in `current`; empty
  // when cancelled.
  QString ChooseExtensionFolder(const QString& current);

  // Asks for a file to open; empty when cancelled.
  QString ChooseToOpen();
  // Asks where to save a text that belongs to `file` (empty: untitled, shown
  // as `untitled_name`); empty when cancelled. After a save that failed, the
  // name that failed stays, to be mended (Saved).
  QString ChooseToSave(const QString& file, const QString& untitled_name);
  // What became of the save asked for last: a failed one keeps its name in
  // the dialog, a written one leaves the dialog fresh for the next text.
  void Saved(bool written);

  // The filters in the language shown now, the same one chosen.
  void Retranslate();

 Q_SIGNALS:
  // The folder of a file chosen in either dialog, for the settings to keep.
  void FolderChosen(const QString& folder);

 private:
  QFileDialog* Make(const QString& name, const QString& title);
  bool Run(QFileDialog& dialog);
  void ClearSaveName();

  QWidget* window_;
  Runner run_;
  QString folder_;
  QPointer<QFileDialog> open_;
  QPointer<QFileDialog> save_;
  QPointer<QFileDialog> project_;
  QPointer<QFileDialog> extension_folder_;
  bool keep_name_ = false;  // the last save failed: its name stays
};

}  // namespace vestrel
