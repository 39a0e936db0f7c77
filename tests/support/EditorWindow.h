#pragma once

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "assist/CompletionPopup.h"
#include "editor/CodeEditor.h"
#include "window/EditorFrame.h"

namespace vestrel {

// The editor frame as the main window holds it, with everything the window
// attaches to it, and a second widget below it to take the focus.
class EditorWindow : public QWidget {
 public:
  explicit EditorWindow(QSize size = {600, 500}) {
    auto* layout = new QVBoxLayout(this);
    frame = new EditorFrame(this);
    other = new QLineEdit(this);
    layout->addWidget(frame);
    layout->addWidget(other);
    resize(size);
  }

  CodeEditor* Editor() const { return frame->Editor(); }

  EditorFrame* frame;
  QLineEdit* other;
};

}  // namespace vestrel
