#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/GameNames.h"

class QListView;
class QModelIndex;

namespace vestrel {

class CodeEditor;
class CompletionDelegate;
class CompletionModel;

// Completion in place (CompletionPopup): a list under the word at the caret
// of the names of the active Game Maker version's dictionary that begin with
// the part of the word before the caret, in alphabetical order, and after
// them the game's own names that do (scripts, resources, constants, extension
// functions; see SetGameNames), each with its kind, as the hint list shows
// them.
//
// Ctrl+Space opens it for the word at the caret, however short (for no word
// at all it lists every name); typing the third character of a word opens it
// by itself when some name begins with the word. It never opens inside a
// string, a comment or a "#define" line, nor in a read-only editor.
//
// While it is open, Up and Down (round the ends), Page Up, Page Down, Home and
// End choose a name; Enter or Tab (or a click) puts it in place of the whole
// word at the caret, a function (a script and an extension function too) with
// "(" after it, so that its call tip shows;
// Esc closes it. Everything else goes to the editor as usual: typing on
// narrows the list, and the list closes when nothing matches, when the caret
// leaves the word or the word is gone, when the editor loses the focus or its
// window is deactivated. It never takes the focus: the editor keeps it and
// the keys it does not want. While it is closed, it takes no key at all.
//
// The list is a frameless window of its own, so that it may reach past the
// editor's edges, and lives as the editor's child.
class CompletionPopup : public QObject {
  Q_OBJECT

 public:
  explicit CompletionPopup(CodeEditor* editor);

  // The list window, named "CompletionPopup", made when first asked for.
  QListView* List();
  bool IsOpen() const;

  // Opens the list for the word at the caret (Ctrl+Space); returns whether it
  // opened.
  bool Open();
  // Tells that `text` was just typed at the caret: opens the list when that
  // made the word before the caret three characters long.
  void Typed(const QString& text);
  void Close();

  // Makes the list's window a moment later, unless it is made already, so that
  // the first opening does not wait for it. The editor calls it when it first
  // gets the focus.
  void Prepare();

  // The entry of the chosen row, null while closed or for a game's name.
  const DictionaryEntry* CurrentEntry() const;

  // The game's names to offer after Game Maker's; null: none. An open list
  // follows them at once.
  void SetGameNames(const std::shared_ptr<const GameNames>& names);
  // Puts the chosen name in place of the word at the caret and closes.
  void Accept();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens for the word before the caret, or refilters the open list, or
  // closes it when the word no longer fits.
  bool Fill(bool opening);
  void Refresh();
  void Measure();
  void Place();
  void MoveCurrent(int key);
  void AcceptRow(const QModelIndex& index);
  int VisibleRows() const;

  CodeEditor* editor_;
  QPointer<QListView> list_;
  bool list_made_ = false;
  CompletionModel* model_;
  CompletionDelegate* delegate_ = nullptr;
  std::vector<int> game_matches_;  // the game's rows for the next fill
  QPointer<QWidget> window_;
  // Document position of the start of the word the list was opened for; -1
  // while closed.
  int anchor_ = -1;
  // Opened for no word at all (Ctrl+Space between words): an empty word does
  // not close it then.
  bool opened_empty_ = false;
  int width_ = 0;  // the list's width since it opened
  bool prepared_ = false;
};

}  // namespace vestrel
