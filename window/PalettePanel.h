#pragma once

#include <QScrollArea>

namespace vestrel {

class TabbedNotebook;

// The action palette beside the editor (PaletteArea): the notebook of six
// pages (TabbedNotebook1), scrolled where the window is too small to show it
// whole. Only the first page is made at start; the others are made when
// turned to, or once the window is on screen.
class PalettePanel : public QScrollArea {
  Q_OBJECT

 public:
  explicit PalettePanel(QWidget* parent = nullptr);

  TabbedNotebook* Notebook() const { return notebook_; }

 Q_SIGNALS:
  // An icon was clicked, or pressed from the keyboard.
  void ActionChosen(const QString& action_id);
  // The logo at a page's foot was clicked.
  void LogoClicked();
  // Esc in the palette: the keyboard goes back to the editor.
  void LeaveRequested();

 private:
  TabbedNotebook* notebook_;
};

}  // namespace vestrel
