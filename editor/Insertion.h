#pragma once

#include <QString>
#include <QTextCursor>

class QPlainTextEdit;
class QTextBlock;

namespace vestrel {

// The caret's line: the one that holds the end of the selection (or the
// caret), as the status bar counts it and the palette inserts above it.
QTextBlock CaretBlock(const QPlainTextEdit& editor);

// The caret's line counted from 0.
int CaretLine(const QPlainTextEdit& editor);

// The indentation inserted lines take: the spaces and tabs the caret's line
// starts with, or, while an UndoGroup of the editor is open, those it started
// with when the group opened.
QString InsertionIndent(const QPlainTextEdit& editor);

// Inserts text as a new line above the caret's line, indented like the caret's
// line (see InsertionIndent); an empty line stays empty, and a "#define" line
// stays at the line's start, where Game Maker looks for it. The caret ends at
// the start of the former caret line, so successive calls stack lines in call
// order. A selection is dropped, never deleted; a line is never split.
void InsertAtCaretLine(QPlainTextEdit& editor, const QString& text);

// Adds text as the script's last line, indented as InsertAtCaretLine indents.
// A final empty line stays last; a last line with text gets the new line after
// it, without a line break after the new text. The caret ends right after the
// inserted characters.
void AppendLine(QPlainTextEdit& editor, const QString& text);

// Makes every change to the editor's text during its lifetime one undo step,
// so that Ctrl+Z removes everything one action inserted at once. It also
// keeps the caret line's indentation as it was when it opened, so that all
// the lines of one action line up, though appending moves the caret.
class UndoGroup {
 public:
  explicit UndoGroup(QPlainTextEdit& editor);
  ~UndoGroup();
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;

 private:
  friend QString InsertionIndent(const QPlainTextEdit& editor);

  QTextCursor cursor_;
  const QPlainTextEdit* editor_;
  QString indent_;
  UndoGroup* outer_;  // the group that was open when this one opened
};

}  // namespace vestrel
