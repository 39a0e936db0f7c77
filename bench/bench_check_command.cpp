// `vestrel --check` end to end, file on disk to lines printed: the shared
// corpus joined into one file of about 12.6 MB (the 132 scripts, over and
// over) and checked as the command does it, with the time split into its
// steps: reading the file (with the test that it is text), decoding it, the
// checker, and the printing. Then the whole command as a process. Prints
// milliseconds and MB/s (a byte of the file is a character).
// Usage: bench_check_command [corpus folder] (default: ../shared/corpus from
// the project's root). Target: the whole command at 50 MB/s or more.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <vector>

#include "app/CheckCommand.h"
#include "bench/BenchSupport.h"
#include "files/ScriptFile.h"
#include "gml/Checker.h"
#include "gml/Messages.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  using namespace vestrel;
  QCoreApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QFileInfo(QString::fromUtf8(__FILE__))
                                        .dir()
                                        .filePath(u"../../shared/corpus"_s);
  QByteArray corpus;
  for (const QString& file : QDir(folder).entryList({u"*.gml"_s}, QDir::Files)) {
    QFile in(QDir(folder).filePath(file));
    if (in.open(QIODevice::ReadOnly)) corpus += in.readAll() + "\r\n";
  }
  if (corpus.isEmpty()) {
    std::fprintf(stderr, "no corpus in %s\n", qPrintable(folder));
    return 1;
  }
  QByteArray joined;
  while (joined.size() < 12'600'000) joined += corpus;
  QTemporaryDir dir;
  const QString path = dir.filePath(u"joined.gml"_s);
  {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(joined);
  }
  const double mb = joined.size() / 1e6;
  std::printf("The corpus joined: %.1f MB; medians of 7 runs\n", mb);

  std::vector<double> read_ms, check_ms, print_ms, whole_ms, process_ms;
  for (int round = 0; round < 7; ++round) {
    QElapsedTimer timer;
    timer.start();
    QString error;
    const std::optional<ScriptContent> content = ReadScriptFile(path, &error, nullptr, TakeDigest::kNo);
    read_ms.push_back(timer.nsecsElapsed() / 1e6);
    timer.restart();
    const std::vector<gml::Diagnostic> found =
        gml::CheckGml(content->text, GameMakerVersion::Gm81);
    check_ms.push_back(timer.nsecsElapsed() / 1e6);
    timer.restart();
    QByteArray printed;
    QTextStream lines(&printed);
    for (const gml::Diagnostic& problem : found)
      lines << path << ':' << problem.line << ':' << problem.column << ": "
            << gml::MessageText(problem) << '\n';
    lines.flush();
    print_ms.push_back(timer.nsecsElapsed() / 1e6);

    timer.restart();
    QByteArray out_bytes, err_bytes;
    QTextStream out(&out_bytes), err(&err_bytes);
    RunCheck({path}, GameMakerVersion::Gm81, out, err);
    whole_ms.push_back(timer.nsecsElapsed() / 1e6);

    QProcess vestrel;
    vestrel.setStandardOutputFile(QProcess::nullDevice());
    timer.restart();
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), {u"--check"_s, u"--gm"_s, u"8.1"_s, path});
    vestrel.waitForFinished(60000);
    process_ms.push_back(timer.nsecsElapsed() / 1e6);
  }
  auto show = [mb](const char* what, const std::vector<double>& ms) {
    const double median = bench::Median(ms);
    std::printf("  %-38s %7.1f ms  %6.1f MB/s\n", what, median, mb / (median / 1e3));
  };
  show("read, test and decode the file", read_ms);
  show("the checker", check_ms);
  show("print its lines", print_ms);
  show("RunCheck, the whole path in-process", whole_ms);
  show("vestrel --check, the process", process_ms);
  std::printf("  target: the process at 50 MB/s or more\n");
  return 0;
}
