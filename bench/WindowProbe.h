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

namespace bench {

// Started first thing in main().
inline QElapsedTimer& SinceMain() {
  static QElapsedTimer clock;
  return clock;
}

// Call once a QCoreApplication exists; `is_target` picks the windows that
// count.
template <typename Predicate>
void ReportWhenShown(Predicate is_target) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [is_target] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!is_target(window) || !window->isVisible() || !window->windowHandle() ||
          !window->windowHandle()->isExposed())
        continue;
      std::printf("ready %.3f\n", SinceMain().nsecsElapsed() / 1e6);
      std::fflush(stdout);
      std::_Exit(0);
    }
  });
}

}  // namespace bench
