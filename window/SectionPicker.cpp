#include "window/SectionPicker.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/CodeEditor.h"
#include "editor/GoToLine.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kMostRowsShown = 14;

}  // namespace

SectionPicker::SectionPicker(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setObjectName(u"SectionPicker"_s);
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  filter_ = new QLineEdit(this);
  filter_->setObjectName(u"SectionFilter"_s);
  SetShown(filter_, "placeholderText", Ui("Раздел (#define)"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(u"SectionList"_s);
  list_->setColumnCount(2);
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setFocusPolicy(Qt::NoFocus);  // the keys go to the filter, which passes them on
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, &SectionPicker::ApplyFilter);
  connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Take(item); });
}

bool SectionPicker::ShowFor(CodeEditor* editor) {
  editor_ = editor;
  sections_ = DefineSections(editor->document()->toPlainText());
  if (sections_.empty()) return false;
  filter_->clear();
  list_->clear();
  const int caret_line = editor->textCursor().blockNumber();
  QTreeWidgetItem* caret_section = nullptr;
  const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
  for (const DefineSection& section : sections_) {
    auto* item = new QTreeWidgetItem(list_, {section.name, QString::number(section.line + 1)});
    item->setData(0, Qt::UserRole, section.line);
    item->setForeground(1, grey);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(0, Tr("Строка %1").arg(section.line + 1));
    if (section.line <= caret_line) caret_section = item;
  }
  list_->setCurrentItem(caret_section ? caret_section : list_->topLevelItem(0));

  // Over the editor's top, in its middle, as wide as a name needs.
  QWidget* viewport = editor->viewport();
  const int rows = std::min<int>(int(sections_.size()), kMostRowsShown);
  const int row_height = std::max(list_->sizeHintForRow(0), fontMetrics().height());
  const int width = std::clamp(viewport->width() / 2, std::min(320, viewport->width()), 520);
  const QMargins margins = layout()->contentsMargins();
  resize(width, margins.top() + filter_->sizeHint().height() + layout()->spacing() +
                    rows * row_height + 2 * list_->frameWidth() + margins.bottom() + 2);
  const QPoint top = viewport->mapToGlobal(QPoint((viewport->width() - width) / 2, 8));
  move(top);
  show();
  filter_->setFocus(Qt::PopupFocusReason);
  list_->scrollToItem(list_->currentItem());
  return true;
}

void SectionPicker::ApplyFilter() {
  const QString text = filter_->text().trimmed();
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    const bool shown = item->text(0).contains(text, Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && !first) first = item;
  }
  if (!list_->currentItem() || list_->currentItem()->isHidden()) list_->setCurrentItem(first);
}

void SectionPicker::Take(QTreeWidgetItem* item) {
  close();
  if (!item || item->isHidden() || !editor_) return;
  GoToLine(*editor_, item->data(0, Qt::UserRole).toInt() + 1);
  editor_->setFocus(Qt::OtherFocusReason);
}

bool SectionPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched != filter_ || event->type() != QEvent::KeyPress)
    return QFrame::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      QApplication::sendEvent(list_, event);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Take(list_->currentItem());
      return true;
    case Qt::Key_Escape:
      close();
      if (editor_) editor_->setFocus(Qt::OtherFocusReason);
      return true;
    default:
      return false;
  }
}

}  // namespace vestrel
