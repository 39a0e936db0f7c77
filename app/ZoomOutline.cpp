#include "app/ZoomOutline.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kBorder = 2;
constexpr int kCaptionMax = 18;
constexpr int kCaptionFraction = 8;  // the caption strip's share of the height

int CaptionHeight(const QSize& size) {
  return std::clamp(size.height() / kCaptionFraction, 1, kCaptionMax);
}

// The outline's shape: the frame and its caption strip; the middle is left
// out so that whatever lies under the outline shows through, even without a
// compositing window manager.
QRegion OutlineShape(const QSize& size) {
  const QRect whole(QPoint(0, 0), size);
  const QRect inner = whole.adjusted(kBorder, CaptionHeight(size), -kBorder, -kBorder);
  if (inner.isEmpty()) return QRegion(whole);
  return QRegion(whole).subtracted(QRegion(inner));
}

}  // namespace

bool ZoomOutline::Supported() {
  const QString platform = QGuiApplication::platformName();
  return platform == u"xcb"_s || platform == u"windows"_s || platform == u"cocoa"_s;
}

ZoomOutline* ZoomOutline::Fly(const QRect& from, const QRect& to,
                              std::chrono::milliseconds duration) {
  auto* outline = new ZoomOutline(from, to, duration);
  outline->show();
  outline->flight_->start();
  return outline;
}

ZoomOutline::ZoomOutline(const QRect& from, const QRect& to, std::chrono::milliseconds duration)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(u"ZoomOutline"_s);
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_QuitOnClose, false);

  flight_ = new QVariantAnimation(this);
  flight_->setStartValue(from);
  flight_->setEndValue(to);
  flight_->setDuration(static_cast<int>(duration.count()));
  flight_->setEasingCurve(QEasingCurve::InOutQuad);
  connect(flight_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { Place(value.toRect()); });
  connect(flight_, &QVariantAnimation::finished, this, &QWidget::close);
  // A flight still under way when the program ends must not outlive it.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
  Place(from);
}

void ZoomOutline::Place(const QRect& rect) {
  // A window cannot be empty; the flight starts and ends in a dot.
  const QRect placed(rect.topLeft(), rect.size().expandedTo(QSize(1, 1)));
  setGeometry(placed);
  setMask(OutlineShape(placed.size()));
}

void ZoomOutline::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor active = palette().color(QPalette::Active, QPalette::Highlight);
  painter.fillRect(rect(), active);
  QLinearGradient caption(0, 0, width(), 0);
  caption.setColorAt(0, active);
  caption.setColorAt(1, active.lighter(160));
  painter.fillRect(QRect(0, 0, width(), CaptionHeight(size())), caption);
}

}  // namespace vestrel
