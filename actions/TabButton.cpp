#include "actions/TabButton.h"

#include <QAccessible>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "i18n/LiveText.h"

namespace vestrel {

TabButton::TabButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  SetShown(this, "text", caption);
  SetShown(this, "accessibleName", caption);
  setCheckable(true);
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Assistive technology hears of the page change as the tab's selection.
  connect(this, &QAbstractButton::toggled, this, [this] {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  });
}

QSize TabButton::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 8};
}

QSize TabButton::minimumSizeHint() const { return {8, sizeHint().height()}; }

void TabButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTab option;
  option.initFrom(this);
  option.text = text();
  option.shape = QTabBar::RoundedNorth;
  option.position = QStyleOptionTab::Middle;
  if (isChecked()) option.state |= QStyle::State_Selected;
  if (hasFocus()) option.state |= QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_TabBarTab, option);
}

}  // namespace vestrel
