#pragma once

#include <QIcon>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace vestrel {

// An icon drawn from an SVG resource at whatever size and pixel ratio it is
// shown, so it stays crisp on any screen.
QIcon SvgIcon(const QString& path);

// Draws an SVG resource stretched over `target`.
void PaintSvg(QPainter& painter, const QString& path, const QRectF& target);

// The size of an SVG resource's view box: the picture's own proportions.
QSizeF SvgSize(const QString& path);

// Reads pictures on a worker thread while the caller goes on building its
// windows, so that they are parsed by the time they are first drawn: `now`
// at once, `later` once Resume() is called, so that work not needed for the
// first window does not compete with it. Once the application object
// exists, it also draws `icon`, one of `now`, at `icon_sides` pixels as an
// SvgIcon's pixmaps are drawn: window systems ask a window icon for such
// pixmaps. Drawing a picture that the worker has not reached yet reads it on
// the spot; one it is reading waits for it. Every picture is read once for
// the program's life, preloaded or not. May start before the application
// object exists. One preload at a time.
class SvgPreload {
 public:
  SvgPreload(const QStringList& now, const QStringList& later, const QString& icon = {},
             const QList<int>& icon_sides = {});
  ~SvgPreload();
  SvgPreload(const SvgPreload&) = delete;
  SvgPreload& operator=(const SvgPreload&) = delete;

  // The application object is there: the worker may paint.
  void ApplicationStarted();

  // The worker goes on with the pictures kept for later.
  void Resume();

  // The worker leaves what it has not begun and is done when this returns.
  // Once it may paint, this must happen before the application object goes;
  // in any case before main() returns. The destructor stops it as well.
  void Stop();
};

}  // namespace vestrel
