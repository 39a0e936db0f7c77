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

// Inserts text as a new line above the caret's line. The caret ends at the
// start of the former caret line, so successive calls stack lines in call
// order. A selection is dropped, never deleted; a line is never split.
void InsertAtCaretLine(QPlainTextEdit& editor, const QString& text);

// Adds text as the script's last line. A final empty line stays last; a last
// line with text gets the new line after it, without a line break after the
// new text. The caret ends right after the inserted characters.
void AppendLine(QPlainTextEdit& editor, const QString& text);

// Makes every change to the editor's text during its lifetime one undo step,
// so that Ctrl+Z removes everything one action inserted at once.
class UndoGroup {
 public:
  explicit UndoGroup(QPlainTextEdit& editor);
  ~UndoGroup();
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;

 private:
  QTextCursor cursor_;
};

}  // namespace vestrel
