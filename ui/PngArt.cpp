// The program's pictures where Qt SVG is not there (the Windows build): each
// SVG resource comes as PNG files rendered at build time, at the sizes it is
// shown at for the usual screen scales (tools/render_pictures.cpp), listed in
// ":/art-index.txt". A picture is drawn from the nearest file at least as large
// as the place it goes to, so that at 100, 125, 150 and 200 % it is shown
// pixel for pixel.

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <vector>

#include "ui/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

struct Picture {
  QSizeF view;               // the SVG's own size
  std::vector<QSize> sizes;  // the sizes it was rendered at, in pixels
};

const QHash<QString, Picture>& Index() {
  static const QHash<QString, Picture> index = [] {
    QHash<QString, Picture> pictures;
    QFile file(u":/art-index.txt"_s);
    if (!file.open(QIODevice::ReadOnly)) return pictures;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QList<QByteArray> fields = line.split(' ');
      if (fields.size() < 3) continue;
      Picture& picture = pictures[u":/"_s + QString::fromUtf8(fields[0])];
      picture.view = QSizeF(fields[1].toDouble(), fields[2].toDouble());
      for (qsizetype i = 3; i < fields.size(); ++i) {
        const QList<QByteArray> wh = fields[i].split('x');
        if (wh.size() == 2) picture.sizes.push_back({wh[0].toInt(), wh[1].toInt()});
      }
    }
    return pictures;
  }();
  return index;
}

QString FileOf(const QString& path, const QSize& size) {
  return u"%1@%2x%3.png"_s.arg(path).arg(size.width()).arg(size.height());
}

// The file to draw `path` from at `pixels`: the smallest at least as large,
// or else the largest.
QString BestFile(const QString& path, const QSize& pixels) {
  const auto found = Index().constFind(path);
  if (found == Index().constEnd() || found->sizes.empty()) return QString();
  const QSize* best = nullptr;
  for (const QSize& size : found->sizes) {
    const bool fits = size.width() >= pixels.width() && size.height() >= pixels.height();
    const bool best_fits =
        best && best->width() >= pixels.width() && best->height() >= pixels.height();
    if (!best || (fits && (!best_fits || size.width() < best->width())) ||
        (!fits && !best_fits && size.width() > best->width()))
      best = &size;
  }
  return FileOf(path, *best);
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
  const auto found = Index().constFind(path);
  if (found == Index().constEnd()) return icon;
  for (const QSize& size : found->sizes) icon.addFile(FileOf(path, size), size);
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
  const auto found = Index().constFind(path);
  return found == Index().constEnd() ? QSizeF() : found->view;
}

// PNG files decode in a moment: nothing is worth doing ahead.
void DrawSvgAhead(const QString& /*path*/, const QSize& /*pixels*/) {}

SvgPreload::SvgPreload(const QStringList& /*now*/, const QStringList& /*later*/) {}
SvgPreload::~SvgPreload() = default;
void SvgPreload::ApplicationStarted() {}
void SvgPreload::Resume() {}
void SvgPreload::Stop() {}

}  // namespace vestrel
