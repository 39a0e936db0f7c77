/*
 * Draws an SVG file over the widget's rectangle, either stretched to fill it or, with kKeepAspect,
 * scaled to the largest centred size that keeps the view box's proportions; PaintSvg does the
 * drawing.
 */
#include "app/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "actions/SvgArt.h"

namespace vestrel {

SvgPicture::SvgPicture(const QString& path, Fit fit, QWidget* parent)
    : QWidget(parent),
      path_(path),
      fit_(fit),
      natural_size_(QSvgRenderer(path).viewBoxF().size()) {}

void SvgPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QRectF target = rect();
  // An empty view box size makes kKeepAspect fall back to filling the whole widget.
  if (fit_ == Fit::kKeepAspect && !natural_size_.isEmpty()) {
    target.setSize(natural_size_.scaled(target.size(), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect()).center());
  }
  PaintSvg(painter, path_, target);
}

}  // namespace vestrel
