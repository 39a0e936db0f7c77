// What a call tip costs per keystroke: reading the call around the caret,
// looking up its signature, and the whole refresh of the tip (and a whole
// keystroke) at line 100,000 of a 200,000-line script. Run by hand on the
// offscreen platform; an optional folder of .gml scripts adds a pass over
// every line end of real scripts. Prints microseconds.
//
//   bench_calltips [folder-of-gml-scripts]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assist/CallTip.h"
#include "bench/BenchSupport.h"
#include "dictionary/CallSignature.h"
#include "editor/ActiveGameMaker.h"
#include "gml/CallContext.h"
#include "window/MainWindow.h"

namespace vestrel {
namespace {

constexpr int kLines = 200000;
volatile long long sink = 0;

QString MakeScript() {
  QString text;
  text.reserve(kLines * 60);
  for (int i = 0; i < kLines; ++i) {
    text += i % 4 == 0
                ? QStringLiteral("draw_sprite_ext(spr, 0, x, y,\n")
                : QStringLiteral("    draw_text(x, y, \"a, (b\" + string(score%1));\n").arg(i);
  }
  return text;
}

template <typename Body>
double MicrosPerRound(int rounds, Body body) {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < rounds; ++i) body(i);
  return timer.nsecsElapsed() / 1e3 / rounds;
}

void BenchPure() {
  const QString line = QStringLiteral("    draw_text(x, y, \"a, (b\" + string(score123), ");
  std::printf("FindCallContext, one 50-char line      %8.3f us\n",
              MicrosPerRound(200000, [&](int) { sink = sink + (FindCallContext(line) ? 1 : 0); }));
  const QString long_line = QStringLiteral("x = abs(") + QString(100000, u'a');
  std::printf("FindCallContext, one 100,000-char line %8.3f us\n", MicrosPerRound(200, [&](int) {
                sink = sink + (FindCallContext(long_line) ? 1 : 0);
              }));
  const QString stray_closers = QString(50000, u'(') + QString(50000, u']');
  std::printf("FindCallContext, 50,000 stray closers  %8.3f us\n", MicrosPerRound(20, [&](int) {
                sink = sink + (FindCallContext(stray_closers) ? 1 : 0);
              }));
  // The last function of the largest table, and a miss that reads all of it.
  std::printf("FindFunctionEntry, last of table d     %8.3f us\n", MicrosPerRound(200000, [&](int) {
                sink = sink + (FindFunctionEntry(u"d3d_model_floor", ActiveVersion()) ? 1 : 0);
              }));
  std::printf("FindFunctionEntry, miss in table d     %8.3f us\n", MicrosPerRound(200000, [&](int) {
                sink = sink + (FindFunctionEntry(u"draw_nothing", ActiveVersion()) ? 1 : 0);
              }));
}

// Every line end of every script in `folder`, as the caret would meet it.
void BenchCorpus(const QString& folder) {
  QTextDocument document;
  std::vector<double> us;
  long long calls = 0;
  for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.gml")}, QDir::Files)) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    document.setPlainText(QString::fromLatin1(file.readAll()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      QElapsedTimer timer;
      timer.start();
      const std::optional<CallContext> call = CallContextAt(block, block.length() - 1);
      const bool known = call && FindFunctionEntry(call->name, ActiveVersion());
      us.push_back(timer.nsecsElapsed() / 1e3);
      calls += known ? 1 : 0;
    }
  }
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  // The slowest few are the scheduler's doing on a busy machine, not the scan.
  std::printf("corpus: %zu line ends, %lld inside a dictionary call\n", us.size(), calls);
  std::printf("  call around the caret + look-up        %8.3f us median, %.3f us at 99%%\n",
              us[us.size() / 2], us[us.size() * 99 / 100]);
}

// A typed comma and its undoing by Backspace, each a keystroke, 400 times.
double KeystrokeMedian(QPlainTextEdit& editor) {
  std::vector<double> key_us;
  for (int i = 0; i < 200; ++i) {
    for (const auto& [key, text] :
         {std::pair{Qt::Key_Comma, QStringLiteral(",")}, std::pair{Qt::Key_Backspace, QString()}}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      QElapsedTimer timer;
      timer.start();
      QApplication::sendEvent(&editor, &press);
      key_us.push_back(timer.nsecsElapsed() / 1e3);
    }
  }
  return bench::Median(key_us);
}

void BenchEditor() {
  MainWindow form;
  form.show();
  form.activateWindow();
  QPlainTextEdit& editor = *form.Editor();
  editor.setPlainText(MakeScript());
  editor.setFocus();
  for (int i = 0; i < 100 && !editor.hasFocus(); ++i) QApplication::processEvents();
  if (!editor.hasFocus()) {
    std::printf("the editor got no focus; no editor figures\n");
    return;
  }
  // Inside draw_text's third argument on line 100,001, where the tip shows.
  QTextCursor cursor(editor.document()->findBlockByNumber(100001));
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 3);
  editor.setTextCursor(cursor);
  QApplication::processEvents();
  CallTip* tip = editor.findChild<CallTip*>();
  std::printf("200,000-line script, caret at line 100,001, tip %s\n",
              tip->Label()->isVisible() ? "shown" : "NOT shown");

  std::vector<double> refresh_us;
  for (int i = 0; i < 200; ++i) {
    QElapsedTimer timer;
    timer.start();
    tip->Refresh();
    refresh_us.push_back(timer.nsecsElapsed() / 1e3);
  }
  std::printf("  CallTip::Refresh                       %8.1f us median\n",
              bench::Median(refresh_us));
  std::printf("  whole keystroke with the tip           %8.1f us median  (target < 2000 us)\n",
              KeystrokeMedian(editor));
  delete tip;
  std::printf("  whole keystroke without it             %8.1f us median\n",
              KeystrokeMedian(editor));
}

}  // namespace
}  // namespace vestrel

int main(int argc, char** argv) {
  bench::DefaultToOffscreen();
  QApplication app(argc, argv);
  vestrel::BenchPure();
  if (argc > 1) vestrel::BenchCorpus(QString::fromLocal8Bit(argv[1]));
  vestrel::BenchEditor();
  return 0;
}
