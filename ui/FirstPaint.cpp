#include "ui/FirstPaint.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vestrel {
namespace {

// Watches the window's paint events; after the first one, the work waits
// until the event loop has nothing else to do (or 100 ms at the most), so
// that it runs once the whole window is painted and shown, and after
// whatever input came meanwhile.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> work)
      : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
              [this, watched] { Hand(watched); });
      // A loop that only ever polls (a test's wait) never comes to wait.
      QTimer::singleShot(kLatest, this, [this, watched] { Hand(watched); });
    }
    return false;
  }

 private:
  static constexpr int kLatest = 100;  // milliseconds after the first paint

  // Not from within the loop's wait itself: the work may open a dialog with
  // a loop of its own.
  void Hand(QObject* window) {
    if (!work_) return;
    QTimer::singleShot(0, window, std::move(work_));
    work_ = nullptr;
    deleteLater();
  }

  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> work) {
  new FirstPaintWatch(window, std::move(work));
}

}  // namespace vestrel
