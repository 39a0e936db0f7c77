#include "actions/PalettePage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "actions/Action.h"
#include "editor/ActiveGameMaker.h"
#include "i18n/LiveText.h"
#include "ui/PixelFont.h"
#include "ui/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kIconSide = 24;
// The focused icon's frame: this thick, this far outside the icon.
constexpr int kFocusFrameWidth = 2;
constexpr int kFocusFrameGap = 1;
// Between the lowest group and the logo strip in a page at its natural size.
constexpr int kContentMargin = 8;
// Things whose tops differ by less than this stand in one row.
constexpr int kRowTolerance = kIconSide / 2;

// Sorts `items` as one reads them: rows from top to bottom, each row from
// left to right; `rect` gives an item's place.
template <typename T, typename RectOf>
void SortInReadingOrder(std::vector<T>& items, RectOf rect) {
  std::stable_sort(items.begin(), items.end(),
                   [&](const T& a, const T& b) { return rect(a).top() < rect(b).top(); });
  for (auto row = items.begin(); row != items.end();) {
    const int top = rect(*row).top();
    const auto row_end = std::find_if(
        row, items.end(), [&](const T& item) { return rect(item).top() >= top + kRowTolerance; });
    std::stable_sort(row, row_end,
                     [&](const T& a, const T& b) { return rect(a).left() < rect(b).left(); });
    row = row_end;
  }
}

// A lowered bevelled box around a group: only its edges are drawn, so the
// page's picture shows through.
class Bevel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, 0, 0);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(inner);
  }
};

}  // namespace

PaletteIcon::PaletteIcon(const IconPlace& place, const QString& picture, const QString& description,
                         QWidget* parent)
    : QAbstractButton(parent), action_(place.action), icon_(SvgIcon(picture)) {
  setObjectName(place.name);
  setGeometry(QRect(place.pos, place.size));
  SetShown(this, "toolTip", description);
  SetShown(this, "accessibleName", description);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  // Clicking leaves the keyboard focus in the editor; Tab still reaches the icon.
  setFocusPolicy(Qt::TabFocus);
}

void PaletteIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  if (isDown() || underMouse()) {
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.fillRect(area, QColor(255, 255, 255, isDown() ? 40 : 90));
    painter.setPen(isDown() ? dark : light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(isDown() ? light : dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
  }
  const QRect picture(QPoint(0, 0), QSize(kIconSide, kIconSide));
  icon_.paint(&painter, picture.translated(isDown() ? QPoint(1, 1) : QPoint()), Qt::AlignCenter,
              isEnabled() ? QIcon::Normal : QIcon::Disabled);
  // The focus frame stands around the icon, on the page (PalettePage::paintEvent).
}

QRect PaletteIcon::FocusFrame() const {
  const int out = kFocusFrameGap + kFocusFrameWidth;
  return geometry().adjusted(-out, -out, out, out);
}

void PaletteIcon::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_End: {
      // With Ctrl, Alt or Meta the key is someone else's.
      if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
      }
      const auto* page = qobject_cast<const PalettePage*>(parentWidget());
      if (PaletteIcon* next = page ? page->Neighbour(this, event->key()) : nullptr) {
        if (next != this) next->setFocus(Qt::TabFocusReason);
        return;
      }
      event->ignore();
      return;
    }
    default:
      QAbstractButton::keyPressEvent(event);
  }
}

void PaletteIcon::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  if (QWidget* page = parentWidget()) page->update(FocusFrame());
  // Reached by the keyboard, the icon says what it does, as the mouse would
  // learn: a tooltip under it and the status bar.
  if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) {
    // Once the focus has settled: a tooltip goes at any focus change.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) QToolTip::showText(mapToGlobal(QPoint(0, height() + 2)), toolTip(), this);
    });
    QStatusTipEvent tip(toolTip());
    QCoreApplication::sendEvent(this, &tip);
  }
  // In a palette that scrolls, the focused icon and its frame come into view.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      if (area->widget() && area->widget()->isAncestorOf(this)) {
        const int margin = kFocusFrameGap + kFocusFrameWidth + 4;
        area->ensureWidgetVisible(this, margin, margin);
      }
      break;
    }
  }
}

void PaletteIcon::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  if (QWidget* page = parentWidget()) page->update(FocusFrame());
  if (QToolTip::isVisible() && QToolTip::text() == toolTip()) QToolTip::hideText();
  QStatusTipEvent tip{QString()};
  QCoreApplication::sendEvent(this, &tip);
}

PaletteLogo::PaletteLogo(const QString& picture, const QString& address, QWidget* parent)
    : SvgPicture(picture, Fit::kStretch, parent) {
  setToolTip(address);
  setAccessibleName(address);
  setCursor(Qt::PointingHandCursor);
}

void PaletteLogo::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Q_EMIT clicked();
}

PalettePage::PalettePage(const Tab& tab, const QString& site_address, QWidget* parent)
    : QWidget(parent), background_(tab.background) {
  setObjectName(tab.background_name);
  setMinimumWidth(kPageWidth);

  const QFont caption_font = PixelFont(13);
  for (const Group& group : tab.groups) {
    auto* frame = new Bevel(this);
    frame->setGeometry(group.frame);
    for (const Caption& caption : group.captions) {
      auto* label = new QLabel(this);
      SetShown(label, "text", caption.text);
      label->setFont(caption_font);
      label->setAttribute(Qt::WA_TranslucentBackground);
      label->move(caption.pos);
      label->adjustSize();
      captions_ << label;
    }
  }
  // Each group's icons, with the group's frame.
  std::vector<std::pair<QRect, std::vector<PaletteIcon*>>> groups;
  for (const Group& group : tab.groups) {
    std::vector<PaletteIcon*> icons;
    for (const IconPlace& place : group.icons) {
      const Action* action = FindAction(place.action, ActiveVersion());
      if (!action) continue;
      auto* icon = new PaletteIcon(place, action->icon, action->description, this);
      DrawSvgAhead(action->icon, (QSizeF(kIconSide, kIconSide) * devicePixelRatioF()).toSize());
      connect(icon, &PaletteIcon::clicked, this,
              [this, id = place.action] { Q_EMIT ActionClicked(id); });
      icons.push_back(icon);
    }
    SortInReadingOrder(icons, [](const PaletteIcon* icon) { return icon->geometry(); });
    groups.emplace_back(group.frame, std::move(icons));
  }
  SortInReadingOrder(groups, [](const auto& group) { return group.first; });
  for (const auto& group : groups)
    for (PaletteIcon* icon : group.second) reading_order_ << icon;

  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    content_height_ = std::max(content_height_, child->geometry().bottom() + 1);

  logo_ = new PaletteLogo(tab.logo, site_address, this);
  logo_->setObjectName(tab.logo_name);
  connect(logo_, &PaletteLogo::clicked, this, &PalettePage::LogoClicked);
}

QList<PaletteIcon*> PalettePage::Icons() const {
  return findChildren<PaletteIcon*>(Qt::FindDirectChildrenOnly);
}

PaletteIcon* PalettePage::Neighbour(const PaletteIcon* icon, int key) const {
  const qsizetype at = reading_order_.indexOf(icon);
  if (at < 0) return nullptr;
  const qsizetype last = reading_order_.size() - 1;
  switch (key) {
    case Qt::Key_Right:
      return reading_order_[std::min(at + 1, last)];
    case Qt::Key_Left:
      return reading_order_[std::max<qsizetype>(at - 1, 0)];
    case Qt::Key_Down:
    case Qt::Key_Up: {
      // The icon above or below, as in any grid of icons: the nearest in that
      // direction, a step aside counting twice a step along. None: it stays.
      const QPoint from = icon->geometry().center();
      const int half = icon->height() / 2;
      PaletteIcon* best = nullptr;
      int best_score = 0;
      for (PaletteIcon* other : reading_order_) {
        const QPoint to = other->geometry().center();
        const int along = key == Qt::Key_Down ? to.y() - from.y() : from.y() - to.y();
        if (along <= half) continue;
        const int score = along + 2 * std::abs(to.x() - from.x());
        if (!best || score < best_score) {
          best = other;
          best_score = score;
        }
      }
      return best ? best : const_cast<PaletteIcon*>(icon);
    }
    case Qt::Key_Home:
      return reading_order_.first();
    case Qt::Key_End:
      return reading_order_.last();
    default:
      return nullptr;
  }
}

void PalettePage::SetLogoVisible(bool visible) {
  if (visible == logo_visible_) return;
  logo_visible_ = visible;
  logo_->setVisible(visible);
  PlaceLogo();
  updateGeometry();
  update();
}

QSize PalettePage::sizeHint() const { return minimumSizeHint(); }

QSize PalettePage::minimumSizeHint() const {
  return {kPageWidth, content_height_ + kContentMargin + (logo_visible_ ? kLogoHeight : 0)};
}

QRect PalettePage::BackgroundRect() const {
  return QRect(0, 0, width(), std::max(0, height() - (logo_visible_ ? kLogoHeight : 0)));
}

void PalettePage::PlaceLogo() {
  if (logo_visible_) logo_->setGeometry(0, height() - kLogoHeight, width(), kLogoHeight);
}

void PalettePage::paintEvent(QPaintEvent*) {
  painted_ = true;
  QPainter painter(this);
  PaintSvgStretched(painter, background_, QSizeF(kPageWidth, kBackgroundHeight), BackgroundRect());
  // The focused icon's frame, in the palette's highlight colour: solid and
  // on whole pixels, so that it stays sharp at any scale.
  const auto* icon = qobject_cast<const PaletteIcon*>(focusWidget());
  if (icon && icon->hasFocus() && icon->parentWidget() == this) {
    const QRect frame = icon->FocusFrame();
    const QColor colour = palette().color(QPalette::Highlight);
    constexpr int w = kFocusFrameWidth;
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), w), colour);
    painter.fillRect(QRect(frame.left(), frame.bottom() - w + 1, frame.width(), w), colour);
    painter.fillRect(QRect(frame.left(), frame.top() + w, w, frame.height() - 2 * w), colour);
    painter.fillRect(QRect(frame.right() - w + 1, frame.top() + w, w, frame.height() - 2 * w),
                     colour);
  }
}

void PalettePage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The captions have their new texts already: each takes the size of its own.
  if (event->type() == QEvent::LanguageChange)
    for (QLabel* label : captions_) label->adjustSize();
}

void PalettePage::resizeEvent(QResizeEvent*) {
  PlaceLogo();
  if (!painted_) DrawPageAhead(background_, logo_->Path(), devicePixelRatioF());
}

void DrawPageAhead(const QString& background, const QString& logo, qreal pixel_ratio) {
  DrawSvgAhead(background, (QSizeF(kPageWidth, kBackgroundHeight) * pixel_ratio).toSize());
  DrawSvgAhead(logo, (QSizeF(kShownPageWidth, kLogoHeight) * pixel_ratio).toSize());
}

}  // namespace vestrel
