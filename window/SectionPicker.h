#pragma once

#include <QFrame>
#include <QPointer>
#include <vector>

#include "gml/GmlLexer.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vestrel {

class CodeEditor;

// "Перейти к разделу..." (Ctrl+Shift+O): the "#define" lines of the text (the
// scripts of a library, the events of a Game Maker 8.2 object's file) in a
// list over the editor, the caret's own section chosen. Typing narrows the
// list, Enter or a click takes the caret to the section's line, Esc leaves it
// where it was. The text is read when the list opens, never while typing in
// the editor.
class SectionPicker : public QFrame {
  Q_OBJECT

 public:
  explicit SectionPicker(QWidget* parent = nullptr);

  // Lists the sections of `editor`'s text and shows the list over it; false,
  // and nothing shown, when the text has none.
  bool ShowFor(CodeEditor* editor);

  QLineEdit* Filter() const { return filter_; }
  QTreeWidget* List() const { return list_; }
  // The sections listed, in the text's order.
  const std::vector<DefineSection>& Sections() const { return sections_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFilter();
  void Take(QTreeWidgetItem* item);

  QLineEdit* filter_;
  QTreeWidget* list_;
  QPointer<CodeEditor> editor_;
  std::vector<DefineSection> sections_;
};

}  // namespace vestrel
