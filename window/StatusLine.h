#pragma once

#include <QObject>
#include <QString>

#include "dictionary/GameMakerVersion.h"
#include "files/TextForm.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QToolButton;

namespace vestrel {

// The status bar's fields (StatusBar1): the caret's line and column
// (StatusText), what the check found (ProblemsText), and at the right how
// the text is written (FormButton, a click offers the other forms), the Game
// Maker version (VersionText) and, once a recovery copy could not be
// written, a warning that says so (RecoveryWarning).
class StatusLine : public QObject {
  Q_OBJECT

 public:
  StatusLine(QStatusBar* bar, QWidget* window);

  QLabel* CaretText() const { return caret_; }
  QLabel* ProblemsText() const { return problems_; }
  QLabel* VersionText() const { return version_; }
  QToolButton* FormButton() const { return form_button_; }
  // "Проект: NAME" while a game's project is chosen (ProjectButton); a
  // click offers another project or none.
  QToolButton* ProjectButton() const { return project_button_; }
  void ShowProject(const QString& name);
  void SetProjectMenu(QMenu* choices);

  // "12:5": the line and column of the selection's end.
  void ShowCaret(const QPlainTextEdit& editor);
  // The check's summary; empty shows nothing (the check is off or paused).
  void ShowProblems(const QString& summary);
  // "GM 8.1", its tooltip spelling out `item_caption`, the version's menu item.
  void ShowVersion(GameMakerVersion version, const QString& item_caption);
  // The encoding and line ends; the button offers `forms`, Файл → Кодировка.
  void ShowForm(const TextForm& form);
  void SetFormMenu(QMenu* forms);
  // A passing note, such as why a command did nothing; it goes after a few
  // seconds or at the next one.
  void ShowNote(const QString& text);
  // The recovery copy could not be written, for `reason`; hidden once one is.
  void ShowRecoveryFailure(const QString& reason);
  void HideRecoveryWarning();
  // The texts made from state, in the language shown now.
  void Retranslate();

 private:
  void ExplainRecoveryFailure();

  QStatusBar* bar_;
  QLabel* caret_;
  QLabel* problems_;
  QToolButton* form_button_;
  QToolButton* project_button_;
  QString project_;
  QLabel* version_;
  QLabel* recovery_warning_ = nullptr;
  QString recovery_failure_;  // why the recovery copy was not written
  TextForm form_;
};

}  // namespace vestrel
