#include "actions/TabbedNotebook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/FirstPaint.h"
#include "actions/PalettePage.h"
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
  // Each page remembers where the focus last was on it.
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { Remember(now); });
  // Pages not needed for the first picture are made once it is on screen.
  AfterFirstPaint(this, [this] { BuildNextPage(); });
}

// The pages go after this body, moving the focus as they go: no more
// remembering then.
TabbedNotebook::~TabbedNotebook() { disconnect(focus_watch_); }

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
  last_focus_.emplace_back();
  ApplyLogoVisibility(page);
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
  ApplyLogoVisibility(page);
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
  // The focus on the page going away moves to the page coming, as FocusPage
  // puts it, rather than to whatever follows in the window's tab order.
  QWidget* target = nullptr;
  if (HoldsFocus(pages_->currentWidget())) {
    Remember(window()->focusWidget());
    target = FocusTarget(index);
  }
  pages_->setCurrentIndex(index);
  if (target) {
    target->setFocus(Qt::OtherFocusReason);
    Remember(target);
  }
  Q_EMIT currentChanged(index);
}

void TabbedNotebook::FocusPage() {
  const int index = currentIndex();
  if (index < 0) return;
  if (QWidget* target = FocusTarget(index)) {
    target->setFocus(Qt::OtherFocusReason);
    Remember(target);
  }
}

QWidget* TabbedNotebook::FocusTarget(int index) {
  QWidget* page = widget(index);
  if (!page) return nullptr;
  auto usable = [page](QWidget* w) {
    return w && page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
           w->focusPolicy() != Qt::NoFocus;
  };
  if (QWidget* last = last_focus_[index]; usable(last)) return last;
  if (const auto* palette = qobject_cast<const PalettePage*>(page)) {
    for (PaletteIcon* icon : palette->IconsInReadingOrder())
      if (usable(icon)) return icon;
  }
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && usable(w)) return w;
  return nullptr;
}

void TabbedNotebook::Remember(QWidget* focused) {
  if (!focused) return;
  for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
    if (w->parentWidget() == pages_) {
      const int index = pages_->indexOf(w);
      if (index >= 0 && w != focused) last_focus_[index] = focused;
      return;
    }
  }
}

bool TabbedNotebook::HoldsFocus(const QWidget* widget) const {
  const QWidget* focus = window()->focusWidget();
  return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

void TabbedNotebook::SetLogosVisible(bool visible) {
  if (visible == logos_visible_) return;
  logos_visible_ = visible;
  // Pages still to be made get it when they are made.
  for (int i = 0; i < count(); ++i)
    if (!builders_[i]) ApplyLogoVisibility(pages_->widget(i));
}

void TabbedNotebook::ApplyLogoVisibility(QWidget* page) const {
  if (auto* palette = qobject_cast<PalettePage*>(page)) palette->SetLogoVisible(logos_visible_);
}

void TabbedNotebook::Turn(int step) {
  if (count() == 0) return;
  const bool had_focus = HoldsFocus(this);
  setCurrentIndex((currentIndex() + step + count()) % count());
  if (had_focus) FocusPage();
}

void TabbedNotebook::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+Page Down, Ctrl+Shift+Tab and Ctrl+Page Up turn the
  // pages, as in any tabbed window.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers & Qt::ControlModifier) {
    const bool only_ctrl = modifiers == Qt::ControlModifier;
    if (event->key() == Qt::Key_Tab || (event->key() == Qt::Key_PageDown && only_ctrl)) {
      Turn(1);
      return;
    }
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_PageUp && only_ctrl)) {
      Turn(-1);
      return;
    }
  }
  if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    Q_EMIT LeaveRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vestrel
