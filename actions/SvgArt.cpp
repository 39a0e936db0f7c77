#include "actions/SvgArt.h"

#include <QIconEngine>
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
// thread that draws it.
class RendererStore {
 public:
  ~RendererStore() { Join(); }

  void Join() {
    if (worker_.joinable()) worker_.join();
  }

  QSvgRenderer& Get(const QString& path) {
    std::unique_lock lock(mutex_);
    Entry& entry = entries_[path];
    if (!entry.claimed) {
      entry.claimed = true;
      lock.unlock();
      auto renderer = std::make_unique<QSvgRenderer>(path);
      lock.lock();
      entry.renderer = std::move(renderer);
      parsed_.notify_all();
    } else {
      parsed_.wait(lock, [&entry] { return entry.renderer != nullptr; });
    }
    return *entry.renderer;
  }

  void Preload(const QStringList& paths) {
    std::lock_guard lock(mutex_);
    if (worker_.joinable()) return;  // one preload per run
    QThread* owner = QThread::currentThread();
    worker_ = std::thread([this, paths, owner] {
      for (const QString& path : paths) {
        std::unique_lock lock(mutex_);
        Entry& entry = entries_[path];
        if (entry.claimed) continue;
        entry.claimed = true;
        lock.unlock();
        auto renderer = std::make_unique<QSvgRenderer>(path);
        // It lives on in the thread that draws.
        renderer->moveToThread(owner);
        lock.lock();
        entry.renderer = std::move(renderer);
        parsed_.notify_all();
      }
    });
  }

 private:
  struct Entry {
    bool claimed = false;
    std::unique_ptr<QSvgRenderer> renderer;  // set once parsed
  };

  std::mutex mutex_;
  std::condition_variable parsed_;
  // Node-based, so an entry stays where it is while others are added.
  std::map<QString, Entry> entries_;
  std::thread worker_;
};

RendererStore& Store() {
  static RendererStore store;
  return store;
}

QSvgRenderer& Renderer(const QString& path) { return Store().Get(path); }

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    if (mode == QIcon::Disabled) painter->setOpacity(painter->opacity() * 0.4);
    Renderer(path_).render(painter, QRectF(rect));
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
  bool isNull() override { return !Renderer(path_).isValid(); }

 private:
  QString path_;
};

}  // namespace

QIcon SvgIcon(const QString& path) { return QIcon(new SvgIconEngine(path)); }

void PaintSvg(QPainter& painter, const QString& path, const QRectF& target) {
  Renderer(path).render(&painter, target);
}

QSizeF SvgSize(const QString& path) { return Renderer(path).viewBoxF().size(); }

SvgPreload::SvgPreload(const QStringList& paths) { Store().Preload(paths); }

// Qt's own statics that the worker uses go away after main(), before the
// store does.
SvgPreload::~SvgPreload() { Store().Join(); }

}  // namespace vestrel
