// What the first turn to each palette page costs in a started program, and a
// second turn for comparison: from the click's page change until the page is
// painted and on screen. Once right when the window is on screen (the pages
// after the first may not be made yet, their pictures not read), and once
// after the window has been up for half a second, as it is by the time a user
// clicks. Run by hand under the display or platform to be measured.
//
// Each run is a fresh process: this benchmark again, starting Vestrel
// in-process as main() does (--no-splash), turning the pages once the main
// window is on screen and printing the times.
// Usage: bench_page_turn [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "actions/TabbedNotebook.h"
#include "app/Startup.h"
#include "bench/BenchSupport.h"
#include "bench/WindowProbe.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"

namespace {

constexpr char kChildFlag[] = "--bench-child";
int settle_ms = 0;

// Turns to every page but the first, each turn painted at once.
void TurnEachPage(vestrel::TabbedNotebook& notebook, const char* turn) {
  for (int page = 1; page < notebook.count(); ++page) {
    QElapsedTimer clock;
    clock.start();
    notebook.setCurrentIndex(page);
    notebook.repaint();
    std::printf("%s %d %.3f\n", turn, page, clock.nsecsElapsed() / 1e6);
  }
  notebook.setCurrentIndex(0);
  notebook.repaint();
}

// Apart, so that a profile tells the first turns from the second.
Q_NEVER_INLINE void FirstTurns(vestrel::TabbedNotebook& notebook) {
  TurnEachPage(notebook, "first");
}
Q_NEVER_INLINE void SecondTurns(vestrel::TabbedNotebook& notebook) {
  TurnEachPage(notebook, "second");
}

void TurnThePages(vestrel::MainWindow& form) {
  FirstTurns(*form.Palette()->Notebook());
  SecondTurns(*form.Palette()->Notebook());
  std::fflush(stdout);
  std::_Exit(0);
}

void WatchForWindow() {
  bench::WhenShown([](QWidget* window) { return qobject_cast<vestrel::MainWindow*>(window); },
                   [](QWidget* window) {
                     auto* form = static_cast<vestrel::MainWindow*>(window);
                     QTimer::singleShot(settle_ms, form, [form] { TurnThePages(*form); });
                   });
}

int RunChild(char** argv) {
  settle_ms = std::atoi(argv[2]);
  std::vector<char*> arguments = {argv[0], const_cast<char*>("--no-splash"), nullptr};
  int count = 2;
  qAddPreRoutine(WatchForWindow);
  return vestrel::RunApplication(count, arguments.data());
}

// turn ("first", "second") -> page -> times
using Times = std::map<QByteArray, std::map<int, std::vector<double>>>;

bool RunOnce(int settle, Times& times) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kChildFlag), QString::number(settle)});
  if (!child.waitForFinished(30000)) return false;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 3) times[fields[0]][fields[1].toInt()].push_back(fields[2].toDouble());
  }
  return !times.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], kChildFlag) == 0) return RunChild(argv);

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  std::printf(
      "Turning to palette pages 2-6 (QT_QPA_PLATFORM=%s, DISPLAY=%s), median of %d runs, ms:\n",
      qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")),
      qPrintable(qEnvironmentVariable("DISPLAY")), runs);
  for (const int settle : {0, 500}) {
    Times times;
    for (int run = 0; run < runs; ++run)
      if (!RunOnce(settle, times)) return 1;
    std::printf("  turned %3d ms after the window is on screen:\n", settle);
    for (const char* turn : {"first", "second"}) {
      std::printf("    %-6s turn:", turn);
      for (const auto& [page, values] : times[turn]) std::printf("  %6.1f", bench::Median(values));
      std::printf("\n");
    }
  }
  return 0;
}
