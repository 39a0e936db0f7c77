#pragma once

#include <QList>
#include <QTextCursor>
#include <QTextEdit>
#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "search/TextSearch.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QTimer;

namespace vestrel {

// The find bar under the editor: a search field with next and previous,
// match case, whole words, regular expressions and wrap-around, and in
// replace mode a second field with "Заменить" and "Заменить все". While it is
// open, every match in view has a soft background, and beside the field
// stands "N из M" for the selected match (counted on a worker thread, so
// that a long script does not slow typing down). It stays hidden until it
// is opened; what it last searched for stays, so F3 goes on with it while
// the bar is closed.
class FindBar : public QWidget {
  Q_OBJECT

 public:
  explicit FindBar(QPlainTextEdit* editor, QWidget* parent = nullptr);
  ~FindBar() override;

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
  QCheckBox* WholeWord() const { return whole_word_; }
  QCheckBox* RegularExpression() const { return regex_; }
  QCheckBox* WrapAround() const { return wrap_around_; }
  QLabel* Count() const { return count_; }
  QLabel* Status() const { return status_; }
  bool ReplaceMode() const;

 signals:
  // The matches of the search text have been counted afresh.
  void MatchesCounted(int total);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Open(bool replace);
  // Shows a closed bar, with its marks and count.
  void Reveal();
  void Find(bool backward);
  SearchOptions Options() const;
  // The status line and the count keep how their texts are made, so that a
  // change of language shows them again in the new one; an empty Text shows
  // nothing.
  using Text = std::function<QString()>;
  void ShowStatus(Text text, bool failure);
  void ShowPatternError();
  void ShowCount(Text text, bool failure, Text tip = {});
  void ShowNotFound();
  // The buttons' tooltips, which name their keys.
  void ShowKeys();

  // The search text or an option changed.
  void PatternChanged();
  void SelectFirstMatch();
  // The script changed: positions counted so far no longer hold.
  void TextChanged();
  // The matches in view get their background afresh; runs soon after
  // scrolling, resizing or editing, several requests at once running once.
  void ScheduleHighlights();
  void HighlightVisibleMatches();
  void ClearHighlights();
  // Takes the marks away from a document that is being deleted, which would
  // otherwise leave the editor with marks it can neither draw nor drop.
  void DropMarks();
  void SetMarks(const QList<QTextEdit::ExtraSelection>& marks);
  // Counts the matches of the whole script on the worker thread.
  void StartCount();
  void CancelCount();
  void CountDone(quint64 generation, std::vector<qsizetype> starts);
  // "N из M" for the selection as it stands.
  void ShowPlace();
  const QString& RawText();

  QPlainTextEdit* editor_;
  QWidget* viewport_;  // the editor's, whose size decides the lines in view
  QLineEdit* find_field_;
  QLineEdit* replace_field_;
  QPushButton* next_;
  QPushButton* previous_;
  QPushButton* replace_;
  QPushButton* replace_all_;
  QCheckBox* match_case_;
  QCheckBox* whole_word_;
  QCheckBox* regex_;
  QCheckBox* wrap_around_;
  QLabel* count_;
  QLabel* status_;
  Text status_text_;
  Text count_text_;
  Text count_tip_;

  SearchPattern pattern_;
  QTimer* highlight_timer_;
  QTimer* count_timer_;
  QList<QTextCursor> highlight_cursors_;  // the marks shown, as the document moves them
  const QTextDocument* highlight_document_ = nullptr;
  QMetaObject::Connection marked_document_watch_;
  bool editor_destroyed_ = false;  // its document goes after it

  // The script's raw text, kept while it does not change, so that typing a
  // search text does not copy a long script at every key.
  QString raw_text_;
  const QTextDocument* raw_document_ = nullptr;
  bool raw_text_valid_ = false;

  // Where every match starts, for "N из M"; stale once the text changes,
  // until the next count.
  std::vector<qsizetype> starts_;
  bool count_fresh_ = false;
  // After Заменить все no match is left, as asked: that is no failure.
  bool all_replaced_ = false;
  bool pattern_typed_ = false;  // the field's change came from the keyboard
  const QTextDocument* counted_document_ = nullptr;
  quint64 count_generation_ = 0;
  std::shared_ptr<std::atomic<bool>> count_cancelled_;
  QThreadPool count_pool_;
};

}  // namespace vestrel
