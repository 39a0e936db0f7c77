#pragma once

#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace vestrel {

// An icon drawn from an SVG resource at whatever size and pixel ratio it is
// shown, so it stays crisp on any screen.
QIcon SvgIcon(const QString& path);

// Draws an SVG resource stretched over `target`.
void PaintSvg(QPainter& painter, const QString& path, const QRectF& target);

}  // namespace vestrel
