#include "actions/SvgArt.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThread>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vestrel {
namespace {

// One renderer per picture, parsed once and kept for the program's life. A
// picture is parsed by whoever claims it first: a preloading worker or the
// thread that draws it. The worker may also draw an icon ahead at the sizes
// a window icon is asked for.
class RendererStore {
 public:
  ~RendererStore() { Stop(); }

  // Ends the preload: the worker leaves what it has not begun.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  // Painting needs the application object; drawing ahead waits for it.
  void AllowPainting() {
    {
      std::lock_guard lock(mutex_);
      may_paint_ = true;
    }
    changed_.notify_all();
  }

  // A renderer keeps state while it draws: one thread at a time may use it,
  // holding its picture's lock.
  struct Entry {
    bool claimed = false;
    std::unique_ptr<QSvgRenderer> renderer;  // set once parsed
    std::mutex in_use;
  };

  Entry& Get(const QString& path) {
    std::unique_lock lock(mutex_);
    Entry& entry = entries_[path];
    if (!entry.claimed) {
      entry.claimed = true;
      lock.unlock();
      auto renderer = std::make_unique<QSvgRenderer>(path);
      lock.lock();
      entry.renderer = std::move(renderer);
      changed_.notify_all();
    } else {
      changed_.wait(lock, [&entry] { return entry.renderer != nullptr; });
    }
    return entry;
  }

  // The icon drawn ahead at `side` pixels, or a null image.
  QImage DrawnAhead(const QString& path, int side) {
    std::lock_guard lock(mutex_);
    const auto found = ahead_.find({path, side});
    return found == ahead_.end() ? QImage() : found->second;
  }

  // Goes on with the pictures kept for later.
  void Resume() {
    {
      std::lock_guard lock(mutex_);
      resumed_ = true;
    }
    changed_.notify_all();
  }

  void Preload(const QStringList& now, const QStringList& later, const QString& icon,
               const QList<int>& icon_sides) {
    std::lock_guard lock(mutex_);
    if (worker_.joinable()) return;  // one preload at a time
    stopping_ = false;
    resumed_ = false;
    worker_ = std::thread([this, now, later, icon, icon_sides, owner = QThread::currentThread()] {
      for (const QString& path : now) {
        if (!Read(path, owner)) return;
        if (path == icon && !DrawAhead(path, icon_sides)) return;
      }
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return resumed_ || stopping_; });
      }
      for (const QString& path : later)
        if (!Read(path, owner)) return;
    });
  }

 private:
  // Parses `path` unless someone has; false once the preload is stopping.
  bool Read(const QString& path, QThread* owner) {
    std::unique_lock lock(mutex_);
    if (stopping_) return false;
    Entry& entry = entries_[path];
    if (entry.claimed) return true;
    entry.claimed = true;
    lock.unlock();
    auto renderer = std::make_unique<QSvgRenderer>(path);
    // It lives on in the thread that draws.
    renderer->moveToThread(owner);
    lock.lock();
    entry.renderer = std::move(renderer);
    changed_.notify_all();
    return true;
  }

  // Draws the icon at `sides` once painting is allowed; false once stopping.
  bool DrawAhead(const QString& path, const QList<int>& sides) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return may_paint_ || stopping_; });
      if (stopping_) return false;
    }
    for (const int side : sides) {
      QImage image = DrawIcon(Get(path), side);
      std::lock_guard lock(mutex_);
      ahead_.emplace(std::pair(path, side), std::move(image));
    }
    return true;
  }

  // Exactly as an icon engine draws into a transparent pixmap.
  static QImage DrawIcon(Entry& picture, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    std::lock_guard lock(picture.in_use);
    picture.renderer->render(&painter, QRectF(0, 0, side, side));
    return image;
  }

  std::mutex mutex_;
  std::condition_variable changed_;  // a picture parsed, painting allowed, or stopping
  bool may_paint_ = false;
  bool resumed_ = false;
  bool stopping_ = false;
  // Node-based, so an entry stays where it is while others are added.
  std::map<QString, Entry> entries_;
  std::map<std::pair<QString, int>, QImage> ahead_;
  std::thread worker_;
};

RendererStore& Store() {
  static RendererStore store;
  return store;
}

void Render(const QString& path, QPainter* painter, const QRectF& target) {
  RendererStore::Entry& picture = Store().Get(path);
  std::lock_guard lock(picture.in_use);
  picture.renderer->render(painter, target);
}

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    if (mode == QIcon::Disabled) painter->setOpacity(painter->opacity() * 0.4);
    Render(path_, painter, QRectF(rect));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The same picture is often asked for again at the same size: a window
  // icon, for one, is drawn at several sizes for every window.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    const QString key = QStringLiteral("vestrel-svg:%1:%2x%3:%4:%5")
                            .arg(path_)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode))
                            .arg(scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    const QImage ahead = mode == QIcon::Normal && scale == 1.0 && size.width() == size.height()
                             ? Store().DrawnAhead(path_, size.width())
                             : QImage();
    if (!ahead.isNull()) {
      pixmap = QPixmap::fromImage(ahead);
      QPixmapCache::insert(key, pixmap);
      return pixmap;
    }
    pixmap = QPixmap(size * scale);
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
    }
    pixmap.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SvgIconEngine(path_); }
  QString key() const override { return QStringLiteral("vestrel-svg"); }
  // Whether the file parsed is settled with the renderer, and stays so while
  // another thread draws: no need to wait for that drawing.
  bool isNull() override { return !Store().Get(path_).renderer->isValid(); }

 private:
  QString path_;
};

}  // namespace

QIcon SvgIcon(const QString& path) { return QIcon(new SvgIconEngine(path)); }

void PaintSvg(QPainter& painter, const QString& path, const QRectF& target) {
  Render(path, &painter, target);
}

QSizeF SvgSize(const QString& path) {
  // A renderer works its view box out when first asked, drawing included.
  RendererStore::Entry& picture = Store().Get(path);
  std::lock_guard lock(picture.in_use);
  return picture.renderer->viewBoxF().size();
}

SvgPreload::SvgPreload(const QStringList& now, const QStringList& later, const QString& icon,
                       const QList<int>& icon_sides) {
  Store().Preload(now, later, icon, icon_sides);
}

void SvgPreload::Resume() { Store().Resume(); }

void SvgPreload::ApplicationStarted() { Store().AllowPainting(); }

void SvgPreload::Stop() { Store().Stop(); }

// Qt's own statics that the worker uses go away after main(), before the
// store does.
SvgPreload::~SvgPreload() { Store().Stop(); }

}  // namespace vestrel
