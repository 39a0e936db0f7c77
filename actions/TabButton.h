#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace vestrel {

// One caption of the tabbed notebook, drawn as the style draws tabs; checked
// while its page is the current one. The caption is given in Russian and shown
// in the chosen language, following a change of it.
class TabButton : public QAbstractButton {
  Q_OBJECT

 public:
  TabButton(const QString& caption, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The rows of tab buttons above the notebook's pages.
class TabStrip : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

}  // namespace vestrel
