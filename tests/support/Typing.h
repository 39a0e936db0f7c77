#pragma once

// Typing into an editor in tests.

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

namespace vestrel {

// Types `text` at the end as one undo step of its own.
inline void Type(QPlainTextEdit& editor, const QString& text) {
  QTextCursor cursor = editor.textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  editor.setTextCursor(cursor);
}

}  // namespace vestrel
