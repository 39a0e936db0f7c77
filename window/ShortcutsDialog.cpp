#include "window/ShortcutsDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using KeyInfo = ShortcutsDialog::KeyInfo;

// A caption as the menu shows it: "&&" is "&", a single "&" only marks the
// letter after it, and a tab starts a key hint.
QString PlainCaption(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\t') break;
    if (text[i] == u'&') {
      if (++i == text.size()) break;
    }
    plain += text[i];
  }
  return plain.trimmed();
}

// Qt's standard keys include those of Sun's old keyboards (Undo, Copy, Paste
// and Cut are F14, F16, F18 and F20 there): they still work, but no keyboard
// a user has shows them, so the list leaves them out.
bool OnTodaysKeyboards(const QKeySequence& key) {
  const Qt::Key first = key[0].key();
  return first < Qt::Key_F13 || first > Qt::Key_F35;
}

// Every key of the action, each once, as the platform writes keys.
QString KeyText(const QAction& action) {
  QStringList keys;
  for (const QKeySequence& key : action.shortcuts()) {
    if (key.isEmpty() || !OnTodaysKeyboards(key)) continue;
    const QString text = key.toString(QKeySequence::NativeText);
    if (!text.isEmpty() && !keys.contains(text)) keys << text;
  }
  return keys.join(u", "_s);
}

class Collector {
 public:
  QList<KeyInfo> rows;

  // The menu's items with keys, and those of its submenus, in the order shown.
  void Walk(const QMenu& menu, const QStringList& path) {
    for (QAction* action : menu.actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      const QString caption = PlainCaption(action->text());
      if (QMenu* submenu = action->menu()) {
        Walk(*submenu, path + QStringList{caption});
        continue;
      }
      Add(*action, (path + QStringList{caption}).join(u" → "_s));
    }
  }

  void Add(QAction& action, const QString& name) {
    if (seen_.contains(&action)) return;
    seen_.insert(&action);
    const QString keys = KeyText(action);
    if (keys.isEmpty() || !action.isVisible() || name.isEmpty()) return;
    rows.append({keys, name});
  }

 private:
  QSet<const QAction*> seen_;
};

}  // namespace

QList<KeyInfo> ShortcutsDialog::CollectKeys(QWidget* actions_owner, const QList<KeyInfo>& extra) {
  Collector collector;
  if (actions_owner) {
    QList<QMenuBar*> bars = actions_owner->findChildren<QMenuBar*>();
    if (auto* bar = qobject_cast<QMenuBar*>(actions_owner)) bars.prepend(bar);
    for (const QMenuBar* bar : bars) {
      for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu(); menu && action->isVisible())
          collector.Walk(*menu, {PlainCaption(action->text())});
      }
    }
    // Then the actions outside the menus: the owner's and its children's.
    QList<QAction*> others = actions_owner->actions();
    for (const QWidget* child : actions_owner->findChildren<QWidget*>()) others += child->actions();
    others += actions_owner->findChildren<QAction*>();
    for (QAction* action : others) collector.Add(*action, PlainCaption(action->text()));
  }
  return collector.rows + extra;
}

ShortcutsDialog::ShortcutsDialog(QWidget* actions_owner, const QList<KeyInfo>& extra,
                                 QWidget* parent)
    : QDialog(parent) {
  setObjectName(u"ShortcutsDialog"_s);
  SetShown(this, "windowTitle", Ui("Сочетания клавиш"));
  auto* layout = new QVBoxLayout(this);

  const QList<KeyInfo> rows = CollectKeys(actions_owner, extra);
  table_ = new QTableWidget(int(rows.size()), 2, this);
  table_->setObjectName(u"ShortcutsTable"_s);
  table_->setHorizontalHeaderLabels({Tr("Клавиши"), Tr("Действие")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < rows.size(); ++row) {
    table_->setItem(row, 0, new QTableWidgetItem(rows[row].keys));
    table_->setItem(row, 1, new QTableWidgetItem(rows[row].action));
  }
  table_->resizeColumnsToContents();
  layout->addWidget(table_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  SetShown(buttons->button(QDialogButtonBox::Close), "text", Ui("Закрыть"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Wide enough for the longest row, and tall enough for the whole list
  // while it is not long.
  const QMargins margins = layout->contentsMargins();
  const int width = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                    margins.left() + margins.right() + 24;
  const int height = table_->horizontalHeader()->sizeHint().height() +
                     table_->verticalHeader()->length() + 2 * table_->frameWidth() +
                     buttons->sizeHint().height() + layout->spacing() + margins.top() +
                     margins.bottom();
  resize(qBound(420, width, 760), qBound(240, height, 600));
}

}  // namespace vestrel
