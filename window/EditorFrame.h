#pragma once

#include <QWidget>
#include <memory>

#include "dictionary/GameNames.h"
#include "editor/CodeEditor.h"

class QListView;
class QVBoxLayout;
class QSplitter;

namespace vestrel {

class CallTip;
class CompletionPopup;
class FindBar;
class HintListModel;

// The editor frame (form TFrame7, object WorkArea): the script editor
// (RichEdit1) above the hint list (ListBox2), with the find bar between them.
class EditorFrame : public QWidget {
  Q_OBJECT

 public:
  explicit EditorFrame(QWidget* parent = nullptr);

  CodeEditor* Editor() const { return editor_; }
  // The list of names Ctrl+Space and typing offer in the editor.
  CompletionPopup* Completion() const { return completion_; }
  QListView* HintList() const { return hints_; }
  HintListModel* Hints() const { return model_; }
  // The find bar, made the first time it is asked for: most sessions never
  // search, and the window comes up sooner without it.
  FindBar* Search();
  FindBar* SearchIfMade() const { return search_; }
  // Between the editor and the hint list; its place is the user's.
  QSplitter* Splitter() const { return splitter_; }

  // Refills the hint list for the word at the caret. Runs on every caret,
  // selection and text change, and when the Game Maker version switches.
  void ShowHintsForCaretWord();
  // Shows the dictionary entries that begin with `word`.
  void FillFunctionHints(QStringView word);
  // A double click on a hint (WorkAreaListBox2DblClick): inserts its name as
  // a new line above the caret's line; a read-only editor is left alone.
  void InsertHint();
  // The game's names, for the hint list, the completion list, the call tip
  // and the colours; null for none.
  void SetGameNames(const std::shared_ptr<const GameNames>& names);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CodeEditor* editor_;
  CompletionPopup* completion_;
  CallTip* call_tip_;
  QListView* hints_;
  HintListModel* model_;
  FindBar* search_ = nullptr;
  QWidget* editor_box_;  // the editor, with the find bar under it once made
  QSplitter* splitter_;
};

}  // namespace vestrel
