#include "editor/GoToLine.h"

#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "editor/Insertion.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {

int LineCount(const QPlainTextEdit& editor) { return editor.document()->blockCount(); }

void GoToLine(QPlainTextEdit& editor, int line) {
  const QTextBlock block =
      editor.document()->findBlockByNumber(qBound(1, line, LineCount(editor)) - 1);
  QTextCursor cursor(block);
  editor.setTextCursor(cursor);
  editor.centerCursor();
}

QInputDialog* MakeGoToLineDialog(const QPlainTextEdit& editor, QWidget* parent) {
  const int count = LineCount(editor);
  auto* dialog = new QInputDialog(parent);
  dialog->setObjectName(u"GoToLineDialog"_s);
  dialog->setWindowTitle(Tr("Перейти к строке"));
  dialog->setInputMode(QInputDialog::IntInput);
  dialog->setLabelText(Tr("Номер строки (1–%1):").arg(count));
  dialog->setIntRange(1, count);
  dialog->setIntValue(CaretLine(editor) + 1);
  dialog->setOkButtonText(Tr("Перейти"));
  dialog->setCancelButtonText(Tr("Отмена"));
  return dialog;
}

}  // namespace vestrel
