#include "actions/PalettePage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "actions/Action.h"
#include "actions/PixelFont.h"
#include "actions/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kIconSide = 24;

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
  setToolTip(description);
  setAccessibleName(description);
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
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = area;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void PaletteIcon::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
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
      auto* label = new QLabel(caption.text, this);
      label->setFont(caption_font);
      label->setAttribute(Qt::WA_TranslucentBackground);
      label->move(caption.pos);
      label->adjustSize();
    }
  }
  for (const Group& group : tab.groups) {
    for (const IconPlace& place : group.icons) {
      const Action* action = FindAction(place.action);
      if (!action) continue;
      auto* icon = new PaletteIcon(place, action->icon, action->description, this);
      DrawSvgAhead(action->icon, (QSizeF(kIconSide, kIconSide) * devicePixelRatioF()).toSize());
      connect(icon, &PaletteIcon::clicked, this,
              [this, id = place.action] { Q_EMIT ActionClicked(id); });
    }
  }

  logo_ = new PaletteLogo(tab.logo, site_address, this);
  logo_->setObjectName(tab.logo_name);
  connect(logo_, &PaletteLogo::clicked, this, &PalettePage::LogoClicked);
}

QList<PaletteIcon*> PalettePage::Icons() const {
  return findChildren<PaletteIcon*>(Qt::FindDirectChildrenOnly);
}

void PalettePage::paintEvent(QPaintEvent*) {
  painted_ = true;
  QPainter painter(this);
  PaintSvg(painter, background_, QRectF(0, 0, width(), std::max(0, height() - kLogoHeight)));
}

void PalettePage::resizeEvent(QResizeEvent*) {
  logo_->setGeometry(0, height() - kLogoHeight, width(), kLogoHeight);
  // The size the page first shows at is known before it is painted.
  if (!painted_) {
    DrawSvgAhead(
        background_,
        (QSizeF(width(), std::max(0, height() - kLogoHeight)) * devicePixelRatioF()).toSize());
  }
}

}  // namespace vestrel
