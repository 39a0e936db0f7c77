#pragma once

#include <QWidget>

#include "editor/TextSearch.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vestrel {

// The find bar under the editor: a search field with next and previous,
// match case and wrap-around, and in replace mode a second field with
// "Заменить" and "Заменить все". It stays hidden until it is opened; what it
// last searched for stays, so F3 goes on with it while the bar is closed.
class FindBar : public QWidget {
  Q_OBJECT

 public:
  explicit FindBar(QPlainTextEdit* editor, QWidget* parent = nullptr);

  // Shows the bar with the focus in the search field, which takes the selected
  // text when the selection lies within one line.
  void OpenFind();
  // The same with the replace field shown as well.
  void OpenReplace();
  // Hides the bar and gives the focus back to the editor.
  void Close();

  // Select the next or previous match; without a search text they open the bar.
  void FindNext();
  void FindPrevious();
  // Replaces the selection if it is a match, then selects the next match.
  void Replace();
  // Replaces every match in the script as one undo step. Neither replaces
  // anything in a read-only editor.
  void ReplaceAll();

  QLineEdit* FindField() const { return find_field_; }
  QLineEdit* ReplaceField() const { return replace_field_; }
  QCheckBox* MatchCase() const { return match_case_; }
  QCheckBox* WrapAround() const { return wrap_around_; }
  QLabel* Status() const { return status_; }
  bool ReplaceMode() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Open(bool replace);
  void Find(bool backward);
  SearchOptions Options() const;
  void ShowStatus(const QString& text, bool failure);

  QPlainTextEdit* editor_;
  QLineEdit* find_field_;
  QLineEdit* replace_field_;
  QPushButton* replace_;
  QPushButton* replace_all_;
  QCheckBox* match_case_;
  QCheckBox* wrap_around_;
  QLabel* status_;
};

}  // namespace vestrel
