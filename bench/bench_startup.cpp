// How long a start takes, from exec to the first window on screen, side by
// side with a bare Qt window holding a plain-text editor (bare_window, built
// beside this benchmark): Vestrel with --no-splash, without a script and with
// a small and a large one, and with the splash screen, where what counts is
// the splash being on screen. Each set runs under the display given in the
// environment (an X server: DISPLAY, QT_QPA_PLATFORM unset or xcb) and under
// Qt's offscreen platform, interleaved, many runs each, medians compared.
// Then how much CPU the program uses once it sits idle, after a start with
// and without the splash screen.
//
// Every start is timed alike: the parent's clock runs from just before the
// child process is started, so loading the libraries and starting Qt count
// too, and stops when the child says "ready" (bench/WindowProbe.h): the
// first time its event loop is about to wait with the window shown, exposed
// and painted. Vestrel's child is this benchmark again, starting Vestrel
// in-process exactly as the program's main() does; nothing is added to the
// program for this.
// Usage: bench_startup [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "bench/BenchSupport.h"
#include "bench/WindowProbe.h"
#include "window/MainWindow.h"

#ifdef Q_OS_LINUX
#include <unistd.h>  // sysconf, for the clock ticks of /proc
#endif

namespace {

constexpr char kChildFlag[] = "--bench-child";

// In the child: the main window, or the splash screen when it comes first.
void WatchForWindow() {
  bench::ReportWhenShown([](QWidget* window) {
    return qobject_cast<vestrel::MainWindow*>(window) ||
           qobject_cast<vestrel::SplashScreen*>(window);
  });
}

int RunChild(int argc, char** argv) {
  // The program's own command line: the child's arguments after the flag.
  std::vector<char*> arguments = {argv[0]};
  for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  qAddPreRoutine(WatchForWindow);
  return vestrel::RunApplication(count, arguments.data());
}

struct Sample {
  double total_ms = 0;    // parent: process start to ready
  double in_main_ms = 0;  // child: main() to ready
};

bool TimeOneStart(const QString& program, const QStringList& program_arguments,
                  const QProcessEnvironment& environment, Sample& sample) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  child.start(program, QStringList{QString::fromLatin1(kChildFlag)} + program_arguments);
  QByteArray line;
  while (!line.contains('\n') && child.waitForReadyRead(30000)) line += child.readAll();
  sample.total_ms = clock.nsecsElapsed() / 1e6;
  child.waitForFinished(30000);
  if (!line.startsWith("ready ")) {
    std::fprintf(stderr, "the child never became ready: %s\n", line.constData());
    return false;
  }
  sample.in_main_ms = line.mid(6).trimmed().toDouble();
  return true;
}

// Prints one case; returns its median.
double Report(const char* what, const std::vector<Sample>& samples, double yardstick) {
  std::vector<double> totals, in_main;
  for (const Sample& sample : samples) {
    totals.push_back(sample.total_ms);
    in_main.push_back(sample.in_main_ms);
  }
  const double median = bench::Median(totals);
  std::printf("  %-38s median %6.1f ms (min %6.1f, max %6.1f), in main() %6.1f ms", what, median,
              *std::min_element(totals.begin(), totals.end()),
              *std::max_element(totals.begin(), totals.end()), bench::Median(in_main));
  if (yardstick > 0) std::printf("  %.2fx", median / yardstick);
  std::printf("\n");
  return median;
}

QString WriteScript(const QTemporaryDir& dir, const char* name, int lines) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  for (int i = 0; i < lines; ++i) {
    file.write(i % 2 ? "draw_text(x, y, string(score));\r\n"
                     : "if (hp <= 0) { instance_destroy(); }\r\n");
  }
  return path;
}

// CPU time (user + system) the process has used so far, from /proc; -1
// where there is none.
double CpuSeconds(qint64 pid) {
#ifndef Q_OS_LINUX
  Q_UNUSED(pid);
  return -1;
#else
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // The fields after the command name, which may itself hold spaces.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
#endif
}

// Starts the real program, waits until `settle` is over, and measures the CPU
// it uses in the `window` that follows.
void ReportIdleCpu(const char* what, const QStringList& arguments, std::chrono::milliseconds settle,
                   std::chrono::milliseconds window) {
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(VESTREL_EXECUTABLE), arguments);
  if (!program.waitForStarted()) return;
  QThread::msleep(static_cast<unsigned long>(settle.count()));
  const double before = CpuSeconds(program.processId());
  QThread::msleep(static_cast<unsigned long>(window.count()));
  const double after = CpuSeconds(program.processId());
  program.kill();
  program.waitForFinished();
  if (before < 0 || after < 0) {
    std::printf("  %-36s (no /proc here)\n", what);
    return;
  }
  std::printf("  %-36s %6.1f ms of CPU in %lld ms\n", what, (after - before) * 1000.0,
              static_cast<long long>(window.count()));
}

// Times every case `runs` times under one platform, the cases interleaved so
// that a slow moment of the machine does not fall on one of them.
bool CompareStarts(const QString& platform, const QProcessEnvironment& base, int runs,
                   const QString& small, const QString& large) {
  const QString self = QCoreApplication::applicationFilePath();
  const QString bare = QStringLiteral(BARE_WINDOW_EXECUTABLE);
  const QString no_splash = QStringLiteral("--no-splash");
  struct Case {
    const char* what;
    QString program;
    QStringList arguments;
    std::vector<Sample> samples = {};
  };
  std::vector<Case> cases = {
      {"bare Qt window with an editor", bare, {}},
      {"Vestrel --no-splash, no script", self, {no_splash}},
      {"Vestrel --no-splash, 50 lines", self, {no_splash, small}},
      {"Vestrel --no-splash, 20000 lines", self, {no_splash, large}},
      {"Vestrel with the splash: splash shown", self, {}},
  };
  QProcessEnvironment environment = base;
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  std::printf("Exec to first window on screen, QT_QPA_PLATFORM=%s%s, %d runs each:\n",
              qPrintable(platform),
              platform == QStringLiteral("xcb")
                  ? qPrintable(QStringLiteral(" DISPLAY=") + base.value(QStringLiteral("DISPLAY")))
                  : "",
              runs);
  for (int run = 0; run < runs; ++run) {
    for (Case& one : cases) {
      Sample sample;
      if (!TimeOneStart(one.program, one.arguments, environment, sample)) return false;
      one.samples.push_back(sample);
    }
  }
  const double yardstick = Report(cases.front().what, cases.front().samples, 0);
  for (size_t i = 1; i < cases.size(); ++i) Report(cases[i].what, cases[i].samples, yardstick);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::SinceMain().start();
  if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return RunChild(argc, argv);

  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  QTemporaryDir dir;
  // The programs started here keep their settings in the temporary folder:
  // each starts with the defaults, and the user's own settings stay untouched.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  const QString small = WriteScript(dir, "small.gml", 50);
  const QString large = WriteScript(dir, "large.gml", 20000);

  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QStringList platforms;
  const QString given = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!given.isEmpty() && given != QStringLiteral("offscreen"))
    platforms << given;
  else if (given.isEmpty() && qEnvironmentVariableIsSet("DISPLAY"))
    platforms << QStringLiteral("xcb");
  platforms << QStringLiteral("offscreen");
  for (const QString& platform : platforms)
    if (!CompareStarts(platform, environment, runs, small, large)) return 1;

  using namespace std::chrono_literals;
  std::printf("CPU used by the program sitting idle (QT_QPA_PLATFORM=%s):\n",
              qPrintable(platforms.front()));
  qputenv("QT_QPA_PLATFORM", platforms.front().toLocal8Bit());
  ReportIdleCpu("--no-splash, after start", {QStringLiteral("--no-splash")}, 1500ms, 3000ms);
  ReportIdleCpu("with the splash, during it", {}, 500ms, 3000ms);
  ReportIdleCpu("with the splash, after it", {}, 5000ms, 3000ms);
  return 0;
}
