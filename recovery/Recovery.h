#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "recovery/RecoveryFolder.h"
#include "files/TextForm.h"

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
  // Which copies are restored in another window; their button says so.
  void SetRestoredElsewhere(std::function<bool(const RecoveryRecord&)> elsewhere);

 private:
  void ShowSelected();
  void DeleteSelected();
  void Fill();

  std::vector<LeftCopy> copies_;
  std::function<bool(const RecoveryRecord&)> elsewhere_;
  QListWidget* list_;
  QPlainTextEdit* preview_;
  QLabel* empty_;
  QPushButton* restore_;
  QPushButton* delete_;
};

// The window's side of recovery: keeps its copy (RecoveryKeeper), offers the
// copy an ended window left of the script it starts on, and lists them all
// on request. A copy of the window's own text enters the editor as one
// undoable change and counts as unsaved. A copy of another text replaces the
// window's text, which the window must first let go (see SetAdopter), and
// then belongs to that copy's file; or, in a window bound to its script, it
// opens in another window. A restored copy goes once a window's own copy
// holds its text.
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
  // Restores the copy called `name` in the recovery folder, as if chosen in
  // the list. False when it is not there, cannot be read or belongs to a
  // living window.
  bool RestoreNamed(const QString& name);

  // Asked before a copy of another text replaces the window's: true when the
  // window has let its text go and taken the copy's file (`record`'s script,
  // empty for an untitled text) as its own. Without one, it always may.
  using Adopter = std::function<bool(const RecoveryRecord& record)>;
  void SetAdopter(Adopter adopter) { adopt_ = std::move(adopter); }
  // Whether copies of other texts open in another window, leaving this one's
  // text alone: so in a window bound to Game Maker's script.
  void SetOthersElsewhere(bool elsewhere) { others_elsewhere_ = elsewhere; }

  // How the list is run; tests work it without a screen.
  using DialogRunner = std::function<void(RecoveryDialog& dialog)>;
  void SetDialogRunner(DialogRunner runner) { run_dialog_ = std::move(runner); }

 Q_SIGNALS:
  // The copy's text is in the editor; `form` is how its file is to be
  // written, when the copy says (older copies do not).
  void Restored(const std::optional<vestrel::TextForm>& form);

 private:
  bool IsOwnText(const RecoveryRecord& record) const;
  void Take(LeftCopy& copy);
  void Restore(LeftCopy& copy, bool as_new_text);
  void RestoreElsewhere(LeftCopy& copy);

  CodeEditor* editor_;
  QWidget* window_;
  QString folder_;
  RecoveryKeeper* keeper_;
  DialogRunner run_dialog_;
  Adopter adopt_;
  bool others_elsewhere_ = false;
};

// The name a copy is known by: its script's file name, or "Без имени".
QString CopyName(const RecoveryRecord& record);

}  // namespace vestrel
