#include "ui/SvgArt.h"

#include <QBuffer>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QThread>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

#include "ui/RenderedArt.h"

namespace vestrel {
namespace {

// How many sizes of one picture are kept drawn: a window icon is asked for
// four; a page's background needs one, and one more for a second screen.
constexpr int kSizesKept = 4;

// The pictures of the program: each SVG resource parsed once and kept for the
// program's life, and drawings of them at the pixel sizes they are shown at,
// so that showing a picture again is a copy of pixels. A picture is parsed,
// and a drawing made, by whoever needs it first: a preloading worker or the
// thread that paints; whoever needs one that is under way waits for it.
void LoadImagePlugins();

class PictureStore {
 public:
  ~PictureStore() { Stop(); }

  // A renderer keeps state while it draws: one thread at a time may use it,
  // holding its picture's lock.
  struct Picture {
    bool claimed = false;
    std::unique_ptr<QSvgRenderer> renderer;  // set once parsed
    std::mutex in_use;
  };

  Picture& Get(const QString& path) {
    std::unique_lock lock(mutex_);
    Picture& picture = pictures_[path];
    if (!picture.claimed)
      Parse(lock, picture, path, QThread::currentThread());
    else
      changed_.wait(lock, [&picture] { return picture.renderer != nullptr; });
    return picture;
  }

  // `path` drawn at `pixels`, made now unless it is made or under way.
  QImage Drawn(const QString& path, const QSize& pixels) {
    std::unique_lock lock(mutex_);
    std::shared_ptr<Drawing>& slot = drawings_[MakeKey(path, pixels)];
    if (!slot) slot = std::make_shared<Drawing>();
    const std::shared_ptr<Drawing> drawing = slot;
    if (drawing->state == Drawing::kUnderWay) {
      changed_.wait(lock, [&drawing] { return drawing->state == Drawing::kDone; });
    } else if (drawing->state != Drawing::kDone) {  // new, or waiting for the worker
      MakeDrawing(lock, drawing, path, pixels);
    }
    drawing->used = ++clock_;
    return drawing->image;
  }

  // Asks the worker, if one runs, to draw `path` at `pixels` ahead of need.
  void DrawAhead(const QString& path, const QSize& pixels) {
    if (pixels.isEmpty()) return;
    std::lock_guard lock(mutex_);
    if (!worker_.joinable() || stopping_) return;
    std::shared_ptr<Drawing>& slot = drawings_[MakeKey(path, pixels)];
    if (slot) return;  // made, under way or asked for already
    slot = std::make_shared<Drawing>();
    slot->state = Drawing::kAsked;
    queue_.emplace_back(path, pixels);
    changed_.notify_all();
  }

  void Preload(const QStringList& now, const QStringList& later) {
    std::lock_guard lock(mutex_);
    if (worker_.joinable()) return;  // one preload at a time
    stopping_ = false;
    resumed_ = false;
    may_paint_ = false;
    worker_ = std::thread(&PictureStore::Work, this, now, later, QThread::currentThread());
  }

  // Painting needs the application object; drawing ahead waits for it.
  void AllowPainting() { Set(may_paint_); }

  // Goes on with the pictures kept for later.
  void Resume() { Set(resumed_); }

  // Ends the preload: the worker leaves what it has not begun.
  void Stop() {
    Set(stopping_);
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    // Drawings left waiting for the worker are made by whoever needs them.
    for (auto& [key, drawing] : drawings_)
      if (drawing->state == Drawing::kAsked) drawing->state = Drawing::kNew;
    queue_.clear();
  }

 private:
  struct Drawing {
    enum State { kNew, kAsked, kUnderWay, kDone } state = kNew;
    QImage image;
    quint64 used = 0;  // when last handed out, for dropping the least used
  };
  using Key = std::tuple<QString, int, int>;

  static Key MakeKey(const QString& path, const QSize& pixels) {
    return {path, pixels.width(), pixels.height()};
  }

  void Set(bool& flag) {
    {
      std::lock_guard lock(mutex_);
      flag = true;
    }
    changed_.notify_all();
  }

  // With the lock held in `lock`: reads `path` into `picture`, which the caller
  // has found unclaimed, without holding the lock meanwhile. The renderer goes
  // to `owner`, the thread that draws with it.
  void Parse(std::unique_lock<std::mutex>& lock, Picture& picture, const QString& path,
             QThread* owner) {
    picture.claimed = true;
    lock.unlock();
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (owner != QThread::currentThread()) renderer->moveToThread(owner);
    lock.lock();
    picture.renderer = std::move(renderer);
    changed_.notify_all();
  }

  // With the lock held in `lock`: makes `drawing`, which nobody else is
  // making, without holding the lock meanwhile.
  void MakeDrawing(std::unique_lock<std::mutex>& lock, std::shared_ptr<Drawing> drawing,
                   const QString& path, const QSize& pixels) {
    drawing->state = Drawing::kUnderWay;
    lock.unlock();
    QImage image = Draw(path, pixels);
    lock.lock();
    Finish(path, *drawing, std::move(image));
  }

  // Exactly as a renderer draws straight onto a cleared surface: from the file
  // rendered so at build time where there is one for the size, a matter of
  // decoding it; else from the picture itself.
  QImage Draw(const QString& path, const QSize& pixels) {
    if (const QString file = RenderedFileAt(path, pixels); !file.isEmpty()) {
      QImage rendered(file);
      if (rendered.size() == pixels) {
        // Painted as often as it is shown: in the form the painter blends fastest.
        if (rendered.format() == QImage::Format_ARGB32)
          rendered.convertTo(QImage::Format_ARGB32_Premultiplied);
        return rendered;
      }
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Picture& picture = Get(path);
    std::lock_guard lock(picture.in_use);
    picture.renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
  }

  // Under the lock: `drawing` of `path` is made; the least used sizes of the
  // same picture beyond the few kept are dropped.
  void Finish(const QString& path, Drawing& drawing, QImage image) {
    drawing.image = std::move(image);
    drawing.state = Drawing::kDone;
    drawing.used = ++clock_;
    changed_.notify_all();
    const auto first = drawings_.lower_bound(MakeKey(path, QSize(-1, -1)));
    int done = 0;
    for (auto it = first; it != drawings_.end() && std::get<0>(it->first) == path; ++it)
      done += it->second->state == Drawing::kDone;
    while (done > kSizesKept) {
      auto oldest = drawings_.end();
      for (auto it = first; it != drawings_.end() && std::get<0>(it->first) == path; ++it)
        if (it->second->state == Drawing::kDone &&
            (oldest == drawings_.end() || it->second->used < oldest->second->used))
          oldest = it;
      drawings_.erase(oldest);
      --done;
    }
  }

  // The worker: drawings asked for come first, once painting is allowed; then
  // the pictures to read now, then, once resumed, those kept for later.
  void Work(QStringList now, QStringList later, QThread* owner) {
    std::unique_lock lock(mutex_);
    bool warmed = false;
    while (!stopping_) {
      if (may_paint_ && !warmed) {
        warmed = true;
        lock.unlock();
        LoadImagePlugins();
        lock.lock();
        continue;
      }
      if (may_paint_ && !queue_.empty()) {
        const auto [path, pixels] = queue_.front();
        queue_.pop_front();
        const auto found = drawings_.find(MakeKey(path, pixels));
        if (found == drawings_.end() || found->second->state != Drawing::kAsked) continue;
        MakeDrawing(lock, found->second, path, pixels);
      } else if (!now.isEmpty() || (resumed_ && !later.isEmpty())) {
        const QString path = now.isEmpty() ? later.takeFirst() : now.takeFirst();
        // A picture rendered at build time is read only if it is drawn at
        // another size: it waits until then.
        if (RenderedArt(path)) continue;
        Picture& picture = pictures_[path];
        if (!picture.claimed) Parse(lock, picture, path, owner);
      } else {
        changed_.wait(lock);
      }
    }
  }

  std::mutex mutex_;
  // A picture parsed, a drawing made or asked for, painting allowed, resumed or stopping.
  std::condition_variable changed_;
  bool may_paint_ = false;
  bool resumed_ = false;
  bool stopping_ = false;
  // Node-based, so an entry stays where it is while others are added.
  std::map<QString, Picture> pictures_;
  std::map<Key, std::shared_ptr<Drawing>> drawings_;
  std::deque<std::pair<QString, QSize>> queue_;  // drawings asked of the worker, in order
  quint64 clock_ = 0;
  std::thread worker_;
};

// Qt reads the first picture file of the window (an arrow of the menu bar's)
// by trying every image format plugin on it, and loads each to do so: done
// here first, off the window's thread, that costs the window nothing.
void LoadImagePlugins() {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QBuffer buffer(&png);
  buffer.open(QIODevice::ReadOnly);
  QImageReader::imageFormat(&buffer);
}

PictureStore& Store() {
  static PictureStore store;
  return store;
}

// `target` in the pixels of the painter's device, when it covers whole pixels
// without turning or shearing; an empty size otherwise.
QSize DevicePixels(const QPainter& painter, const QRectF& target) {
  if (painter.deviceTransform().type() > QTransform::TxScale) return {};
  const QRectF device = painter.deviceTransform().mapRect(target);
  const QSize pixels = device.size().toSize();
  auto whole = [](qreal value) { return std::abs(value - std::round(value)) < 1e-3; };
  if (!whole(device.left()) || !whole(device.top()) || !whole(device.width()) ||
      !whole(device.height()))
    return {};
  return pixels;
}

void Render(const QString& path, QPainter& painter, const QRectF& target) {
  if (const QSize pixels = DevicePixels(painter, target); !pixels.isEmpty()) {
    painter.drawImage(target, Store().Drawn(path, pixels));
    return;
  }
  PictureStore::Picture& picture = Store().Get(path);
  std::lock_guard lock(picture.in_use);
  picture.renderer->render(&painter, target);
}

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& path) : path_(path) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    if (mode == QIcon::Disabled) painter->setOpacity(painter->opacity() * 0.4);
    Render(path_, *painter, QRectF(rect));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SvgIconEngine(path_); }
  QString key() const override { return QStringLiteral("vestrel-svg"); }
  // Whether the file parsed is settled with the renderer, and stays so while
  // another thread draws: no need to wait for that drawing. A picture
  // rendered at build time was read whole then.
  bool isNull() override { return !RenderedArt(path_) && !Store().Get(path_).renderer->isValid(); }

 private:
  QString path_;
};

}  // namespace

QIcon SvgIcon(const QString& path) { return QIcon(new SvgIconEngine(path)); }

void PaintSvg(QPainter& painter, const QString& path, const QRectF& target) {
  Render(path, painter, target);
}

void PaintSvgStretched(QPainter& painter, const QString& path, const QSizeF& drawn_at,
                       const QRectF& target) {
  const QTransform& device = painter.deviceTransform();
  if (device.type() > QTransform::TxScale) {
    Render(path, painter, target);
    return;
  }
  const QSize pixels =
      QSizeF(drawn_at.width() * device.m11(), drawn_at.height() * device.m22()).toSize();
  if (pixels.isEmpty()) return;
  const QPainter::RenderHints hints = painter.renderHints();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, Store().Drawn(path, pixels));
  painter.setRenderHints(hints);
}

void DrawSvgAhead(const QString& path, const QSize& pixels) { Store().DrawAhead(path, pixels); }

QSizeF SvgSize(const QString& path) {
  if (const RenderedPicture* rendered = RenderedArt(path)) return rendered->view;
  // A renderer works its view box out when first asked, drawing included.
  PictureStore::Picture& picture = Store().Get(path);
  std::lock_guard lock(picture.in_use);
  return picture.renderer->viewBoxF().size();
}

SvgPreload::SvgPreload(const QStringList& now, const QStringList& later) {
  Store().Preload(now, later);
}

void SvgPreload::Resume() { Store().Resume(); }

void SvgPreload::ApplicationStarted() { Store().AllowPainting(); }

void SvgPreload::Stop() { Store().Stop(); }

// Qt's own statics that the worker uses go away after main(), before the
// store does.
SvgPreload::~SvgPreload() { Store().Stop(); }

}  // namespace vestrel
