#include "window/ScriptView.h"

#include <QVBoxLayout>

#include "editor/CodeEditor.h"
#include "editor/GmlHighlighter.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {

ScriptView::ScriptView(const GameScript& script, const QString& project_name,
                       const std::shared_ptr<const GameNames>& names, const QFont& font,
                       QWidget* parent)
    : QDialog(parent), name_(script.name) {
  setObjectName(u"ScriptView"_s);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowTitle(Tr("%1 — проект %2 (только чтение)").arg(script.name, project_name));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  editor_ = new CodeEditor(this);
  editor_->setObjectName(u"ScriptViewEditor"_s);
  editor_->setFont(font);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setPlainText(script.code);
  editor_->setReadOnly(true);
  // Read-only, the caret still moves and selects, for F12 and copying.
  editor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  editor_->Highlighter()->SetGameNames(names);
  layout->addWidget(editor_);
  resize(640, 480);
}

}  // namespace vestrel
