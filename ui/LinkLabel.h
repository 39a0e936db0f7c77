#pragma once

#include <QLabel>

namespace vestrel {

// LinkLabel: a label that works as a web link, by mouse and by keyboard.
//
// Underlined while the mouse is over it; a click opens it, and so do Enter and
// Space once Tab has brought the keyboard to it.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void Clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;  // Label2MouseEnter
  void leaveEvent(QEvent* event) override;       // Label2MouseLeave
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetUnderlined(bool underlined);

  bool pressed_ = false;
};

}  // namespace vestrel
