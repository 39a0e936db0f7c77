#pragma once

#include <QWidget>

class QListView;
class QPlainTextEdit;

namespace vestrel {

// TFrame7: the editor frame, the script editor above the hint list.
class TFrame7 : public QWidget {
  Q_OBJECT

 public:
  explicit TFrame7(QWidget* parent = nullptr);

  QPlainTextEdit* RichEdit1() const { return editor_; }
  QListView* ListBox2() const { return hints_; }

 private:
  QPlainTextEdit* editor_;
  QListView* hints_;
};

}  // namespace vestrel
