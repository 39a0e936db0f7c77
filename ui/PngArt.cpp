// The program's pictures where Qt SVG is not there (the Windows build): each
// SVG resource comes only as the PNG files rendered from it at build time
// (ui/RenderedArt.h). A picture is drawn from the nearest file at least as
// large as the place it goes to, so that at 100, 125, 150 and 200 % it is
// shown pixel for pixel.

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <vector>

#include "ui/RenderedArt.h"
#include "ui/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The file to draw `path` from at `pixels`: the smallest at least as large,
// or else the largest.
QString BestFile(const QString& path, const QSize& pixels) {
  const RenderedPicture* found = RenderedArt(path);
  if (!found || found->sizes.empty()) return QString();
  const QSize* best = nullptr;
  for (const QSize& size : found->sizes) {
    const bool fits = size.width() >= pixels.width() && size.height() >= pixels.height();
    const bool best_fits =
        best && best->width() >= pixels.width() && best->height() >= pixels.height();
    if (!best || (fits && (!best_fits || size.width() < best->width())) ||
        (!fits && !best_fits && size.width() > best->width()))
      best = &size;
  }
  return RenderedFile(path, *best);
}

// Decoded files, kept for the program's life: there are few of each size.
QImage Decoded(const QString& file) {
  static QMutex mutex;
  static QHash<QString, QImage> images;
  const QMutexLocker lock(&mutex);
  auto found = images.find(file);
  if (found == images.end()) found = images.insert(file, QImage(file));
  return *found;
}

void DrawAt(QPainter& painter, const QString& path, const QSizeF& drawn_at, const QRectF& target) {
  const QTransform& device = painter.deviceTransform();
  const QSize pixels =
      QSizeF(drawn_at.width() * std::abs(device.m11()), drawn_at.height() * std::abs(device.m22()))
          .toSize();
  const QString file = BestFile(path, pixels);
  if (file.isEmpty()) return;
  const QPainter::RenderHints hints = painter.renderHints();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, Decoded(file));
  painter.setRenderHints(hints);
}

}  // namespace

QIcon SvgIcon(const QString& path) {
  QIcon icon;
  const RenderedPicture* found = RenderedArt(path);
  if (!found) return icon;
  for (const QSize& size : found->sizes) icon.addFile(RenderedFile(path, size), size);
  return icon;
}

void PaintSvg(QPainter& painter, const QString& path, const QRectF& target) {
  DrawAt(painter, path, target.size(), target);
}

void PaintSvgStretched(QPainter& painter, const QString& path, const QSizeF& drawn_at,
                       const QRectF& target) {
  DrawAt(painter, path, drawn_at, target);
}

QSizeF SvgSize(const QString& path) {
  const RenderedPicture* found = RenderedArt(path);
  return found ? found->view : QSizeF();
}

// PNG files decode in a moment: nothing is worth doing ahead.
void DrawSvgAhead(const QString& /*path*/, const QSize& /*pixels*/) {}

SvgPreload::SvgPreload(const QStringList& /*now*/, const QStringList& /*later*/) {}
SvgPreload::~SvgPreload() = default;
void SvgPreload::ApplicationStarted() {}
void SvgPreload::Resume() {}
void SvgPreload::Stop() {}

}  // namespace vestrel
