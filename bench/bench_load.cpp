// Opening a script from the command line, as Game Maker does: the time from
// process start to the main window shown, and to the script fully loaded and
// editable, for a 50-line and a 200,000-line (12 MB) script; with the CPU
// time and the peak memory of the process at that moment. Run by hand under
// the display to be measured (an X server, or QT_QPA_PLATFORM=offscreen).
//
// As in bench_startup, this benchmark runs itself again as a child that starts
// Vestrel in-process exactly as main() does. The child reports "shown" at the
// first moment its event loop turns with the main window exposed, and "loaded"
// at the first such moment with the editor no longer read-only (the editor is
// read-only while a script loads). Nothing is added to the program for this.
// Usage: bench_load [runs]

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "app/Startup.h"
#include "bench/BenchSupport.h"
#include "window/MainWindow.h"

namespace {

constexpr char kChildFlag[] = "--bench-child";

bool child_mode = false;
QElapsedTimer since_main;

// CPU seconds of this process so far, all threads (on Windows clock() gives
// wall time instead); and its peak resident MiB, from /proc, or -1 without.
double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

double PeakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return -1;
}

void Report(const char* what) {
  std::printf("%s %.3f %.3f %.1f\n", what, since_main.nsecsElapsed() / 1e6, CpuSeconds(),
              PeakMiB());
  std::fflush(stdout);
}

void WatchTheWindow() {
  if (!child_mode) return;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
    static bool shown = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* form = qobject_cast<vestrel::MainWindow*>(window);
      if (!form || !form->isVisible() || !form->windowHandle() ||
          !form->windowHandle()->isExposed())
        continue;
      if (!shown) {
        shown = true;
        Report("shown");
      }
      if (!form->Editor()->isReadOnly()) {
        Report("loaded");
        QCoreApplication::exit(0);
      }
      return;
    }
  });
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheWindow)

int RunChild(int argc, char** argv) {
  child_mode = true;
  std::vector<char*> arguments = {argv[0]};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  return vestrel::RunApplication(count, arguments.data());
}

struct Sample {
  double shown_ms = 0;    // process start to the window shown
  double loaded_ms = 0;   // process start to the script whole and editable
  double cpu_s = 0;       // CPU time of the process when loaded
  double load_cpu_s = 0;  // of it after the window was shown
  double peak_mib = 0;    // peak resident memory when loaded
};

bool RunOnce(const QString& script, Sample& sample) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kChildFlag), QStringLiteral("--no-splash"), script});
  QByteArray output;
  double shown_cpu = 0;
  int lines = 0;
  while (lines < 2 && child.waitForReadyRead(60000)) {
    while (child.canReadLine()) {
      const double at = clock.nsecsElapsed() / 1e6;
      const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
      ++lines;
      if (fields.value(0) == "shown") {
        sample.shown_ms = at;
        shown_cpu = fields.value(2).toDouble();
      } else if (fields.value(0) == "loaded") {
        sample.loaded_ms = at;
        sample.cpu_s = fields.value(2).toDouble();
        sample.load_cpu_s = sample.cpu_s - shown_cpu;
        sample.peak_mib = fields.value(3).toDouble();
      }
    }
  }
  child.waitForFinished(60000);
  return lines == 2;
}

QString WriteScript(const QTemporaryDir& dir, const char* name, int lines) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  QByteArray bytes;
  for (int i = 0; i < lines; ++i) {
    // About 60 bytes a line, Cyrillic (bytes 0xC0..0xFF) included.
    bytes += "    draw_text(x + 8, y + 16, \"\xd1\xf7\xb8\xf2: \" + string(score_";
    bytes += QByteArray::number(i);
    bytes += "));\r\n";
  }
  file.write(bytes);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  since_main.start();
  if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return RunChild(argc, argv);

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  struct Case {
    const char* what;
    QString script;
    std::vector<Sample> samples;
  };
  std::vector<Case> cases = {{"50-line script", WriteScript(dir, "small.gml", 50), {}},
                             {"200,000-line script", WriteScript(dir, "large.gml", 200000), {}}};
  std::printf(
      "Process start to window shown and to script loaded (QT_QPA_PLATFORM=%s, DISPLAY=%s), "
      "%d runs each, medians:\n",
      qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")),
      qPrintable(qEnvironmentVariable("DISPLAY")), runs);
  std::printf("  %.1f MB large script\n", QFile(cases[1].script).size() / 1e6);
  for (int run = 0; run < runs; ++run) {
    for (Case& one : cases) {
      Sample sample;
      if (!RunOnce(one.script, sample)) {
        std::fprintf(stderr, "the child did not report both moments\n");
        return 1;
      }
      one.samples.push_back(sample);
    }
  }
  auto column = [](const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : samples) values.push_back(sample.*field);
    return bench::Median(values);
  };
  for (const Case& one : cases) {
    std::printf(
        "  %-20s shown %7.1f ms   loaded %7.1f ms   CPU %5.2f s (after shown %5.2f s)   "
        "peak %6.1f MiB\n",
        one.what, column(one.samples, &Sample::shown_ms), column(one.samples, &Sample::loaded_ms),
        column(one.samples, &Sample::cpu_s), column(one.samples, &Sample::load_cpu_s),
        column(one.samples, &Sample::peak_mib));
  }
  const double ratio =
      column(cases[1].samples, &Sample::shown_ms) / column(cases[0].samples, &Sample::shown_ms);
  std::printf("  window shown, large / small: %.2fx   (target <= 1.5x)\n", ratio);
  std::printf("  targets: loaded in < 1.0 s of CPU, peak <= 150 MiB for the large script\n");
  return 0;
}
