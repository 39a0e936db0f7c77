#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;

namespace vestrel {

// The "Сочетания клавиш" window: every key of the program in a read-only
// table, "Клавиши" beside "Действие". The menu items with keys come first,
// in menu order and named by their menu path ("Файл → Открыть..."), then
// other actions with a caption and keys, then the keys given as `extra`
// (those the editor, the find bar and the like handle themselves).
class ShortcutsDialog : public QDialog {
  Q_OBJECT

 public:
  struct KeyInfo {
    QString keys;    // as shown, e.g. QKeySequence::toString(QKeySequence::NativeText)
    QString action;  // what they do
    friend bool operator==(const KeyInfo&, const KeyInfo&) = default;
  };

  ShortcutsDialog(QWidget* actions_owner, const QList<KeyInfo>& extra, QWidget* parent = nullptr);

  // The rows of the table, in order: the actions with keys found under
  // `actions_owner` (the widget itself, its menus and its children), then
  // `extra`. An action without a caption is left out.
  static QList<KeyInfo> CollectKeys(QWidget* actions_owner, const QList<KeyInfo>& extra);

  QTableWidget* Table() const { return table_; }

 private:
  QTableWidget* table_;
};

}  // namespace vestrel
