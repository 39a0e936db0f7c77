#pragma once

#include <QIcon>
#include <QRectF>
#include <QSize>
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

// Draws an SVG resource as drawn at `drawn_at` (in the painter's pixels, a
// size known before the window is up, so that it may be drawn ahead), then
// stretched over `target`: a background that follows the window's height.
void PaintSvgStretched(QPainter& painter, const QString& path, const QSizeF& drawn_at,
                       const QRectF& target);

// The size of an SVG resource's view box: the picture's own proportions.
QSizeF SvgSize(const QString& path);

// Asks the preloading worker, if one runs, to draw `path` at `pixels` (device
// pixels) before it is first shown at that size, so that showing it is a copy
// of pixels. Without a worker, or for a size nobody shows, it does nothing.
void DrawSvgAhead(const QString& path, const QSize& pixels);

// Reads pictures on a worker thread while the caller goes on building its
// windows, so that they are parsed by the time they are first drawn: `now`
// at once, `later` once Resume() is called, so that work not needed for the
// first window does not compete with it. Once the application object exists,
// it also makes the drawings asked for with DrawSvgAhead, before anything
// else. Showing a picture that the worker has not reached yet reads or draws
// it on the spot; one it is working on waits for it. Every picture is read
// once for the program's life, preloaded or not, and each size is drawn once
// while it is in use. May start before the application object exists. One
// preload at a time.
class SvgPreload {
 public:
  SvgPreload(const QStringList& now, const QStringList& later);
  ~SvgPreload();
  SvgPreload(const SvgPreload&) = delete;
  SvgPreload& operator=(const SvgPreload&) = delete;

  // The application object is there: the worker may draw.
  void ApplicationStarted();

  // The worker goes on with the pictures kept for later.
  void Resume();

  // The worker leaves what it has not begun and is done when this returns.
  // Once it may paint, this must happen before the application object goes;
  // in any case before main() returns. The destructor stops it as well.
  void Stop();
};

}  // namespace vestrel
