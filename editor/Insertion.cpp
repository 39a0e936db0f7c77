#include "editor/Insertion.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace vestrel {
namespace {

// The innermost open group; groups nest like the scopes that hold them.
thread_local UndoGroup* open_group = nullptr;

QString LeadingIndent(const QString& line) {
  qsizetype length = 0;
  while (length < line.size() && (line[length] == u' ' || line[length] == u'\t')) ++length;
  return line.first(length);
}

// `text` with `indent` before each of its lines that has something in it.
QString Indented(const QString& text, const QString& indent) {
  if (indent.isEmpty()) return text;
  QString out;
  out.reserve(text.size() + indent.size());
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    const QStringView line = QStringView(text).sliced(start, end - start);
    if (!line.isEmpty() && !line.startsWith(u"#define")) out += indent;
    out += line;
    if (end < text.size()) out += u'\n';
    start = end + 1;
  }
  return out;
}

}  // namespace

QTextBlock CaretBlock(const QPlainTextEdit& editor) {
  return editor.document()->findBlock(editor.textCursor().selectionEnd());
}

int CaretLine(const QPlainTextEdit& editor) { return CaretBlock(editor).blockNumber(); }

QString InsertionIndent(const QPlainTextEdit& editor) {
  for (const UndoGroup* group = open_group; group; group = group->outer_) {
    if (group->editor_ == &editor) return group->indent_;
  }
  return LeadingIndent(CaretBlock(editor).text());
}

void InsertAtCaretLine(QPlainTextEdit& editor, const QString& text) {
  const QString indented = Indented(text, InsertionIndent(editor));
  QTextCursor cursor(CaretBlock(editor));
  cursor.insertText(indented);
  cursor.insertBlock();
  editor.setTextCursor(cursor);
}

void AppendLine(QPlainTextEdit& editor, const QString& text) {
  const QString indented = Indented(text, InsertionIndent(editor));
  QTextCursor cursor(editor.document());
  cursor.movePosition(QTextCursor::End);
  if (cursor.block().length() == 1) {  // the last line is empty
    cursor.insertText(indented);
    cursor.insertBlock();
  } else {
    cursor.insertBlock();
    cursor.insertText(indented);
  }
  editor.setTextCursor(cursor);
}

// The group's cursor begins at the caret: undoing the group puts the caret
// back where it was when the group began.
UndoGroup::UndoGroup(QPlainTextEdit& editor)
    : cursor_(editor.textCursor()),
      editor_(&editor),
      indent_(LeadingIndent(CaretBlock(editor).text())),
      outer_(open_group) {
  open_group = this;
  cursor_.beginEditBlock();
}

UndoGroup::~UndoGroup() {
  cursor_.endEditBlock();
  open_group = outer_;
}

}  // namespace vestrel
