// The GML checker on real scripts: the 132 scripts of the shared corpus, each
// after a "#define" line of its own, repeated into one text and checked as
// Game Maker 8.1 (which finds 2 calls of the Game Maker 7 scripts wrong).
//   - throughput on 16 units of at least 1.25 MiB each (over 20 MiB), in MiB
//     of text a second (a character is a byte in code page 1251);
//   - the check after a keystroke: a 5,000-line script made of corpus
//     scripts, one letter typed into a line in its middle, the whole text
//     checked again; and the same script with a mistake on most lines;
//   - growth: the time and the memory of the check for 1, 4 and 16 units
//     (the problems it returns, and the process's resident memory at its
//     peak during the check, where /proc lets it be measured), per MiB;
//   - 200,000 nested brackets, and as many blocks, checked on a thread with
//     a 1 MiB stack, as Windows gives threads.
// Usage: bench_checker [corpus folder] (default: ../shared/corpus from the
// project's root). Run by hand; prints milliseconds and MiB/s.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "bench/BenchSupport.h"
#include "files/ScriptFile.h"
#include "gml/Checker.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr qsizetype kUnitChars = qsizetype(1.25 * kMiB);
constexpr int kKeystrokeLines = 5000;
constexpr int kRounds = 7;

// The corpus scripts, each after "#define <file name>", so that each is a
// script of its own; line ends as in the files.
QString CorpusText(const QString& folder, int* files) {
  QString text;
  const QDir corpus(folder);
  *files = 0;
  for (const QString& file : corpus.entryList({u"*.gml"_s}, QDir::Files)) {
    QString error;
    const std::optional<ScriptContent> content = ReadScriptFile(corpus.filePath(file), &error);
    if (!content) continue;
    text += u"#define "_s + QFileInfo(file).completeBaseName() + u"\r\n"_s + content->text;
    if (!text.endsWith(u'\n') && !text.endsWith(u'\r')) text += u"\r\n"_s;
    ++*files;
  }
  return text;
}

QString Repeated(const QString& text, qsizetype at_least) {
  QString out;
  out.reserve(at_least + text.size());
  while (out.size() < at_least) out += text;
  return out;
}

// The text up to the end of its `lines`-th line.
QString FirstLines(const QString& text, int lines) {
  qsizetype at = 0;
  for (int line = 0; line < lines && at < text.size(); ++line) {
    at = text.indexOf(u'\n', at);
    if (at < 0) return text;
    ++at;
  }
  return text.first(at);
}

double CheckMs(const QString& text, std::vector<gml::Diagnostic>* found = nullptr) {
  QElapsedTimer timer;
  timer.start();
  std::vector<gml::Diagnostic> result = gml::CheckGml(text, GameMakerVersion::Gm81);
  const double ms = timer.nsecsElapsed() / 1e6;
  if (found) *found = std::move(result);
  return ms;
}

double MedianCheckMs(const QString& text, std::vector<gml::Diagnostic>* found = nullptr) {
  std::vector<double> ms;
  for (int i = 0; i < kRounds; ++i) ms.push_back(CheckMs(text, found));
  return bench::Median(ms);
}

// The memory the problems take: the vector and the characters of the words
// each message names.
double ResultMiB(const std::vector<gml::Diagnostic>& found) {
  double bytes = double(found.capacity() * sizeof(gml::Diagnostic));
  for (const gml::Diagnostic& d : found)
    for (const QString& word : d.words) bytes += double(word.capacity()) * sizeof(QChar);
  return bytes / kMiB;
}

// Resident memory now and at its peak since the peak was last reset, in
// MiB; -1 where /proc does not tell.
double StatusMiB(const char* field) {
  QFile status(u"/proc/self/status"_s);
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toDouble() /
             1024;
  return -1;
}

bool ResetPeak() {
  QFile clear(u"/proc/self/clear_refs"_s);
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// How far above the resident memory before it the peak went during one check.
// What the checks before it freed is handed back first, so that the memory
// this one takes shows.
double PeakGrowthMiB(const QString& text) {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  if (!ResetPeak()) return -1;
  const double before = StatusMiB("VmRSS:");
  { const std::vector<gml::Diagnostic> found = gml::CheckGml(text, GameMakerVersion::Gm81); }
  const double peak = StatusMiB("VmHWM:");
  return before < 0 || peak < 0 ? -1 : peak - before;
}

}  // namespace
}  // namespace vestrel

int main(int argc, char** argv) {
  using namespace vestrel;
  QCoreApplication app(argc, argv);
  const QString folder =
      argc > 1 ? QString::fromLocal8Bit(argv[1])
               : QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"../../shared/corpus"_s);
  int files = 0;
  const QString corpus = CorpusText(folder, &files);
  if (corpus.isEmpty()) {
    std::printf("no corpus scripts in %s\n", qPrintable(folder));
    return 1;
  }
  const qsizetype lines = corpus.count(u'\n');
  std::printf("corpus: %d scripts, %lld lines, %.2f MiB\n", files, qlonglong(lines),
              corpus.size() / kMiB);

  // Throughput and growth: 1, 4 and 16 units.
  const QString unit = Repeated(corpus, kUnitChars);
  double per_mib[3] = {};
  int row = 0;
  std::printf("\n%-6s %9s %10s %10s %12s %14s %12s\n", "text", "MiB", "median ms", "ms/MiB",
              "problems", "result MiB/MiB", "peak RSS/MiB");
  for (const int copies : {1, 4, 16}) {
    const QString text = Repeated(unit, unit.size() * copies);
    std::vector<gml::Diagnostic> found;
    const double ms = MedianCheckMs(text, &found);
    const double mib = text.size() / kMiB;
    const double growth = PeakGrowthMiB(text);
    per_mib[row++] = ms / mib;
    std::printf("%4dx  %9.2f %10.1f %10.2f %12zu %14.4f %12s\n", copies, mib, ms, ms / mib,
                found.size(), ResultMiB(found) / mib,
                growth < 0 ? "n/a" : qPrintable(QString::number(growth / mib, 'f', 3)));
    if (copies == 16)
      std::printf("\nthroughput, %.1f MiB   median %8.1f MiB/s   (target >= 50 MiB/s)\n", mib,
                  mib / (ms / 1000));
  }
  std::printf("time per MiB, 16x against 1x: %.2f (1.00 is linear)\n", per_mib[2] / per_mib[0]);

  // A keystroke in a 5,000-line script: a letter typed before the first
  // word of a line in the middle, then the whole text checked; the next
  // line each time.
  const QString script = FirstLines(corpus, kKeystrokeLines);
  std::vector<double> key_ms;
  qsizetype at = script.size() / 2;
  for (int i = 0; i < 40; ++i) {
    at = script.indexOf(u'\n', at) + 1;
    QString typed = script;
    qsizetype letter = at;
    while (letter < typed.size() && !typed[letter].isLetter()) ++letter;
    typed.insert(letter, QChar(u'a' + i % 26));
    key_ms.push_back(CheckMs(typed));
  }
  std::printf("keystroke, %d lines (%.0f KiB): median %.2f ms, max %.2f ms   (target < 10 ms)\n",
              int(script.count(u'\n')), script.size() / 1024.0, bench::Median(key_ms),
              *std::max_element(key_ms.begin(), key_ms.end()));

  // The worst case of the same script: the last ")" of every line that has
  // one taken out, so that nearly every line holds a mistake. Each problem
  // costs far more than clean text (the parser leaves a broken statement by
  // throwing), so this shows how much.
  QStringList broken_lines = script.split(u'\n');
  for (QString& line : broken_lines) {
    const qsizetype close = line.lastIndexOf(u')');
    if (close >= 0) line.remove(close, 1);
  }
  const QString broken = broken_lines.join(u'\n');
  std::vector<gml::Diagnostic> broken_found;
  const double broken_ms = MedianCheckMs(broken, &broken_found);
  std::printf("the same, a \")\" missing on every line: %zu problems, median %.2f ms\n",
              broken_found.size(), broken_ms);

  // Nesting far too deep, read on a thread with a small stack: each of the
  // two scripts must come back with its error rather than overflow.
  const QString deep = u"a = "_s + QString(200000, u'(') + u"1"_s + QString(200000, u')') +
                       u"\r\n#define blocks\r\n"_s + QString(200000, u'{') + QString(200000, u'}');
  std::size_t deep_found = 0;
  QThread* thread =
      QThread::create([&] { deep_found = gml::CheckGml(deep, GameMakerVersion::Gm81).size(); });
  thread->setStackSize(1024 * 1024);
  thread->start();
  thread->wait();
  delete thread;
  std::printf("200,000 nested brackets, then blocks, on a 1 MiB stack: %zu problems (2 expected)\n",
              deep_found);
  return 0;
}
