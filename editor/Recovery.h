#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "editor/RecoveryFolder.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vestrel {

class CodeEditor;
class RecoveryKeeper;

// "Файл → Восстановить...": every copy that ended windows left behind, with
// the first lines of the one selected. Holds the copies' locks while open.
class RecoveryDialog : public QDialog {
  Q_OBJECT

 public:
  RecoveryDialog(std::vector<LeftCopy> copies, QWidget* parent);

  QListWidget* List() const { return list_; }
  QPushButton* RestoreButton() const { return restore_; }
  QPushButton* DeleteButton() const { return delete_; }
  std::vector<LeftCopy>& Copies() { return copies_; }
  // The copy the user chose to restore, once the dialog is accepted.
  LeftCopy* Chosen();

 private:
  void ShowSelected();
  void DeleteSelected();
  void Fill();

  std::vector<LeftCopy> copies_;
  QListWidget* list_;
  QPlainTextEdit* preview_;
  QLabel* empty_;
  QPushButton* restore_;
  QPushButton* delete_;
};

// The window's side of recovery: keeps its copy (RecoveryKeeper), offers the
// copy an ended window left of the script it starts on, and lists them all
// on request. A restored text enters the editor as one undoable change and
// counts as unsaved; its old copy goes once this window's own copy holds it.
class Recovery : public QObject {
  Q_OBJECT

 public:
  Recovery(CodeEditor* editor, QWidget* window, const QString& folder);

  RecoveryKeeper* Keeper() const { return keeper_; }

  // Offers the newest copy left behind for `path`, or for an untitled text
  // when `path` is empty, with "Восстановить", "Удалить" and "Позже".
  void OfferFor(const QString& path);
  // Lists every copy left behind.
  void ShowLeftCopies();

  // How the list is run; tests work it without a screen.
  using DialogRunner = std::function<void(RecoveryDialog& dialog)>;
  void SetDialogRunner(DialogRunner runner) { run_dialog_ = std::move(runner); }

 Q_SIGNALS:
  void Restored();

 private:
  void Restore(LeftCopy& copy);

  CodeEditor* editor_;
  QWidget* window_;
  QString folder_;
  RecoveryKeeper* keeper_;
  DialogRunner run_dialog_;
};

// The name a copy is known by: its script's file name, or "Без имени".
QString CopyName(const RecoveryRecord& record);

}  // namespace vestrel
