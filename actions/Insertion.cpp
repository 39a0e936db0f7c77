/*
 * Inserts GML lines into the script editor, either above the caret's line or as the script's last
 * line. UndoGroup opens an edit block on construction and closes it on destruction, so the inserts
 * made in between undo as one step.
 */
#include "actions/Insertion.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace vestrel {

QTextBlock CaretBlock(const QPlainTextEdit& editor) {
  return editor.document()->findBlock(editor.textCursor().selectionEnd());
}

int CaretLine(const QPlainTextEdit& editor) { return CaretBlock(editor).blockNumber(); }

void InsertAtCaretLine(QPlainTextEdit& editor, const QString& text) {
  // The cursor sits at the start of the caret's line. The text, then a block break, push that line
  // down and leave the cursor at its start.
  QTextCursor cursor(CaretBlock(editor));
  cursor.insertText(text);
  cursor.insertBlock();
  editor.setTextCursor(cursor);
}

void AppendLine(QPlainTextEdit& editor, const QString& text) {
  QTextCursor cursor(editor.document());
  cursor.movePosition(QTextCursor::End);
  // A block of length 1 holds only its separator, so the text can fill it and then gets a new
  // empty last line after it.
  if (cursor.block().length() == 1) {  // the last line is empty
    cursor.insertText(text);
    cursor.insertBlock();
  } else {
    cursor.insertBlock();
    cursor.insertText(text);
  }
  editor.setTextCursor(cursor);
}

UndoGroup::UndoGroup(QPlainTextEdit& editor) : cursor_(editor.document()) {
  cursor_.beginEditBlock();
}

UndoGroup::~UndoGroup() { cursor_.endEditBlock(); }

}  // namespace vestrel
