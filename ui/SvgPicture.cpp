#include "ui/SvgPicture.h"

#include <QPainter>

#include "ui/SvgArt.h"

namespace vestrel {

SvgPicture::SvgPicture(const QString& path, Fit fit, QWidget* parent)
    : QWidget(parent), path_(path), fit_(fit) {}

void SvgPicture::paintEvent(QPaintEvent* /*event*/) {
  painted_ = true;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QRectF target = rect();
  if (const QSizeF natural = fit_ == Fit::kKeepAspect ? SvgSize(path_) : QSizeF();
      !natural.isEmpty()) {
    target.setSize(natural.scaled(target.size(), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect()).center());
  }
  PaintSvg(painter, path_, target);
}

void SvgPicture::resizeEvent(QResizeEvent* /*event*/) {
  // A stretched picture's first size is known as the window is shown, a
  // little before it is painted.
  if (fit_ == Fit::kStretch && !painted_)
    DrawSvgAhead(path_, (QSizeF(size()) * devicePixelRatioF()).toSize());
}

}  // namespace vestrel
