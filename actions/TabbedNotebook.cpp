#include "actions/TabbedNotebook.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "actions/FirstPaint.h"
#include "actions/TabAccessibility.h"
#include "actions/TabButton.h"

namespace vestrel {

TabbedNotebook::TabbedNotebook(int tabs_per_row, QWidget* parent)
    : QWidget(parent), tabs_per_row_(tabs_per_row) {
  InstallTabAccessibility();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  strip_ = new TabStrip(this);
  strip_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  tabs_ = new QGridLayout(strip_);
  tabs_->setContentsMargins(0, 0, 0, 0);
  tabs_->setSpacing(0);
  layout->addWidget(strip_);
  pages_ = new QStackedWidget(this);
  pages_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  layout->addWidget(pages_, 1);
  buttons_ = new QButtonGroup(this);
  buttons_->setExclusive(true);
  connect(buttons_, &QButtonGroup::idClicked, this, &TabbedNotebook::setCurrentIndex);
  // Pages not needed for the first picture are made once it is on screen.
  AfterFirstPaint(this, [this] { BuildNextPage(); });
}

int TabbedNotebook::AddPage(QWidget* page, const QString& caption) {
  builders_.emplace_back();
  return AddTab(page, caption);
}

int TabbedNotebook::AddPage(std::function<QWidget*()> build, const QString& caption) {
  builders_.push_back(std::move(build));
  // Holds the page's place in the stack and in the tab order until it is made.
  return AddTab(new QWidget, caption);
}

int TabbedNotebook::AddTab(QWidget* page, const QString& caption) {
  const int index = pages_->addWidget(page);
  auto* button = new TabButton(caption, strip_);
  buttons_->addButton(button, index);
  tabs_->addWidget(button, index / tabs_per_row_, index % tabs_per_row_);
  if (index == 0) setCurrentIndex(0);
  return index;
}

void TabbedNotebook::Build(int index) {
  if (index < 0 || index >= count() || !builders_[index]) return;
  QWidget* page = std::exchange(builders_[index], nullptr)();
  QWidget* place = pages_->widget(index);
  pages_->insertWidget(index, page);
  if (pages_->currentWidget() == place) pages_->setCurrentWidget(page);
  // Made now, the page's widgets come last in the window's tab order; they
  // move to where its place stood, after the focusable widget before it.
  QWidget* before = place->previousInFocusChain();
  while (before != place && before->focusPolicy() == Qt::NoFocus)
    before = before->previousInFocusChain();
  if (before != place) {
    QList<QWidget*> chain;
    for (QWidget* w = page; w == page || page->isAncestorOf(w); w = w->nextInFocusChain())
      if (w->focusPolicy() != Qt::NoFocus) chain << w;
    for (QWidget* w : chain) {
      QWidget::setTabOrder(before, w);
      before = w;
    }
  }
  pages_->removeWidget(place);
  delete place;
}

void TabbedNotebook::BuildNextPage() {
  const auto next = std::find_if(builders_.begin(), builders_.end(),
                                 [](const auto& build) { return bool(build); });
  if (next == builders_.end()) return;
  Build(int(next - builders_.begin()));
  QTimer::singleShot(0, this, &TabbedNotebook::BuildNextPage);
}

int TabbedNotebook::count() const { return pages_->count(); }
int TabbedNotebook::currentIndex() const { return pages_->currentIndex(); }

QWidget* TabbedNotebook::widget(int index) {
  Build(index);
  return pages_->widget(index);
}
QString TabbedNotebook::tabText(int index) const {
  QAbstractButton* button = buttons_->button(index);
  return button ? button->text() : QString();
}

void TabbedNotebook::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return;
  Build(index);
  buttons_->button(index)->setChecked(true);
  if (pages_->currentIndex() == index) return;
  pages_->setCurrentIndex(index);
  Q_EMIT currentChanged(index);
}

void TabbedNotebook::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages, as in any tabbed window.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Tab) {
      setCurrentIndex((currentIndex() + 1) % count());
      return;
    }
    if (event->key() == Qt::Key_Backtab) {
      setCurrentIndex((currentIndex() + count() - 1) % count());
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vestrel
