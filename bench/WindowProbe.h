// The moment a benchmarked program is on screen, taken the same way in every
// program that bench_startup compares: the first time the event loop is about
// to wait for input while a window of interest is shown and exposed, that is,
// mapped by the window system and painted. The program then says
// "ready <milliseconds since main()>" on stdout and ends at once, so that no
// shut-down work falls into the next run.

#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bench {

// Started first thing in main().
inline QElapsedTimer& SinceMain() {
  static QElapsedTimer clock;
  return clock;
}

// Call once a QCoreApplication exists: `then` runs once, with the window, the
// first time the event loop is about to wait while a window that `is_target`
// picks is shown and exposed.
template <typename Predicate, typename Action>
void WhenShown(Predicate is_target, Action then) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  auto done = std::make_shared<bool>(false);
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                   [is_target, then, done] {
                     if (*done) return;
                     for (QWidget* window : QApplication::topLevelWidgets()) {
                       if (!is_target(window) || !window->isVisible() || !window->windowHandle() ||
                           !window->windowHandle()->isExposed())
                         continue;
                       *done = true;
                       then(window);
                       return;
                     }
                   });
}

// Says "ready <milliseconds since main()>" when such a window is on screen and
// ends the process.
template <typename Predicate>
void ReportWhenShown(Predicate is_target) {
  WhenShown(is_target, [](QWidget*) {
    std::printf("ready %.3f\n", SinceMain().nsecsElapsed() / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
  });
}

}  // namespace bench
