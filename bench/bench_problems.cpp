// A text full of mistakes: a log of N lines (10,000, 100,000 and 200,000; 12
// MB at 200,000), each of which the checker finds one error in, opened with
// the syntax check on and off. For each: the CPU time and the peak memory of
// the whole load (with the check on, up to the moment its marks are shown),
// how long after the load the marks appear, and the time of one keystroke at
// the middle line with the problems in place. Each case runs in a process of
// its own, so that its peak memory is its own. Run by hand:
//   bench_problems [runs]
// Targets, at 200,000 lines: CPU with the check at most 1.5x without it; peak
// at most 60 MiB above; marks within 1 s of the load; a keystroke under 2 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/BenchSupport.h"
#include "check/SyntaxCheck.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"
#include "window/StatusLine.h"

namespace {

constexpr char kChildFlag[] = "--bench-child";

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

double PeakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return -1;
}

// Opens `path` in a window with the check on or off; prints
// "<cpu s> <peak MiB> <marks after load, ms> <keystroke us> <problems>".
int RunChild(const QString& path, bool check) {
  using namespace vestrel;
  bench::DefaultToOffscreen();
  int argc = 1;
  char name[] = "bench_problems";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  MainWindow form;
  form.Items().check_syntax->setChecked(check);
  form.show();
  QApplication::processEvents();
  QPlainTextEdit& editor = *form.Editor();

  const double cpu_before = CpuSeconds();
  form.Session()->OpenScript(path);
  while (form.Session()->Loading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QElapsedTimer since_load;
  since_load.start();
  double marks_ms = 0;
  if (check) {
    // The first check's marks: its summary in the status bar.
    while (!form.Status()->ProblemsText()->text().contains(QLatin1Char(':')))
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    marks_ms = since_load.nsecsElapsed() / 1e6;
  }
  const double cpu = CpuSeconds() - cpu_before;
  const double peak = PeakMiB();

  // Keystrokes at the middle line, each with what follows it at once (the
  // marks mapped along, the status bar, the hints) and the repaint.
  QTextCursor cursor(editor.document()->findBlockByNumber(editor.blockCount() / 2));
  editor.setTextCursor(cursor);
  editor.centerCursor();
  QApplication::processEvents();
  std::vector<double> keystroke_us, repaint_us;
  for (int i = 0; i < 41; ++i) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QElapsedTimer timer;
    timer.start();
    QApplication::sendEvent(&editor, &press);
    keystroke_us.push_back(timer.nsecsElapsed() / 1e3);
    timer.restart();
    editor.viewport()->repaint();
    repaint_us.push_back(timer.nsecsElapsed() / 1e3);
  }
  std::printf("%.3f %.1f %.1f %.1f %zu %.1f\n", cpu, peak, marks_ms, bench::Median(keystroke_us),
              form.Checker()->Diagnostics().size(), bench::Median(repaint_us));
  std::fflush(stdout);
  std::_Exit(0);
}

struct Sample {
  double cpu_s = 0, peak_mib = 0, marks_ms = 0, keystroke_us = 0;
  double problems = 0, repaint_us = 0;
};

bool RunOnce(const QString& path, bool check, Sample& sample) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kChildFlag), path,
               check ? QStringLiteral("on") : QStringLiteral("off")});
  if (!child.waitForFinished(300000)) return false;
  const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
  if (fields.size() != 6) return false;
  sample = {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(),
            fields[3].toDouble(), fields[4].toDouble(), fields[5].toDouble()};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3 && std::strcmp(argv[1], kChildFlag) == 0)
    return RunChild(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "on") == 0);

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
  std::printf("A log with one error a line, opened with the check on and off; %d runs, medians\n",
              runs);
  for (const int lines : {10000, 100000, 200000}) {
    const QString path = dir.filePath(QStringLiteral("log-%1.txt").arg(lines));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    const QByteArray bytes = bench::LogLines(lines);
    file.write(bytes);
    file.close();
    Sample median[2];
    for (const bool check : {false, true}) {
      std::vector<Sample> samples(runs);
      for (Sample& sample : samples) {
        if (!RunOnce(path, check, sample)) {
          std::fprintf(stderr, "the child did not report\n");
          return 1;
        }
      }
      auto column = [&](double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples) values.push_back(sample.*field);
        return bench::Median(values);
      };
      median[check] = {column(&Sample::cpu_s),    column(&Sample::peak_mib),
                       column(&Sample::marks_ms), column(&Sample::keystroke_us),
                       column(&Sample::problems), column(&Sample::repaint_us)};
      std::printf(
          "  %6d lines (%4.1f MB), check %-3s  CPU %5.2f s  peak %6.1f MiB  marks %6.1f ms after "
          "the load  keystroke %7.1f us + repaint %7.1f us  problems %.0f\n",
          lines, bytes.size() / 1e6, check ? "on" : "off", median[check].cpu_s,
          median[check].peak_mib, median[check].marks_ms, median[check].keystroke_us,
          median[check].repaint_us, median[check].problems);
    }
    std::printf("  %6d lines: CPU on/off %.2fx (target <= 1.5x), peak +%.1f MiB (target <= 60)\n",
                lines, median[1].cpu_s / median[0].cpu_s, median[1].peak_mib - median[0].peak_mib);
  }
  return 0;
}
