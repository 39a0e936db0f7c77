// The yardstick for bench_startup: the least a Qt Widgets editor does to come
// up, a main window holding a plain-text editor at Vestrel's window size and
// nothing else. Run without arguments it simply shows the window; with
// --bench-child it reports when the window is on screen and ends, like
// Vestrel's start does under bench_startup.

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <cstring>

#include "bench/WindowProbe.h"

int main(int argc, char** argv) {
  bench::SinceMain().start();
  const bool report = argc > 1 && std::strcmp(argv[1], "--bench-child") == 0;
  QApplication app(argc, argv);
  if (report) bench::ReportWhenShown([](QWidget* window) { return window->isWindow(); });

  QMainWindow window;
  auto* editor = new QPlainTextEdit(&window);
  window.setCentralWidget(editor);
  window.resize(831, 665);
  editor->setFocus();
  window.show();
  return app.exec();
}
