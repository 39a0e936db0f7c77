// GML colours on the 200,000-line benchmark script: opening it with
// "Открыть..." until its first text is drawn (it loads behind the live window)
// and until it is whole, beside a plain synchronous load without colours; a keystroke at line
// 100,000 with its colouring and drawing; typing "/*" there, which turns every line below into a
// comment; and the reading of the lines nobody has looked at yet, which happens in slices while the
// program is idle and then stops. Run by hand; prints milliseconds and microseconds. The optional
// argument is the number of rounds (5).

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchSupport.h"
#include "editor/CodeEditor.h"
#include "editor/GmlHighlighter.h"
#include "editor/LoadScript.h"
#include "files/ScriptFile.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"

namespace vestrel {
namespace {

constexpr int kLines = 200000;
constexpr int kEditLine = 100000;

double Max(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

void Type(QWidget& editor, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&editor, &press);
  QCoreApplication::sendEvent(&editor, &release);
}

// Runs the event loop until the colouring has read every line; returns the
// time that took and the longest single turn of the loop.
std::pair<double, double> RunUntilSettled(GmlHighlighter& highlighter) {
  QElapsedTimer total;
  total.start();
  double longest = 0;
  while (!highlighter.IsSettled()) {
    QElapsedTimer turn;
    turn.start();
    QCoreApplication::processEvents();
    longest = std::max(longest, turn.nsecsElapsed() / 1e6);
  }
  return {total.nsecsElapsed() / 1e6, longest};
}

// How often the event loop wakes up while nothing happens for `ms`.
int WakeUpsWhileIdle(int ms) {
  int wake_ups = 0;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  const QMetaObject::Connection counting =
      QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++wake_ups; });
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(counting);
  return wake_ups - 1;  // the wake-up that ends the wait
}

}  // namespace
}  // namespace vestrel

int main(int argc, char** argv) {
  using namespace vestrel;
  bench::DefaultToOffscreen();
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.gml"));
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bench::Cp1251Script(kLines));
  }
  std::printf("script: %d lines\n", kLines);

  MainWindow form;
  form.show();
  QApplication::processEvents();
  CodeEditor& editor = *form.WorkArea()->Editor();
  GmlHighlighter& highlighter = *editor.Highlighter();

  std::vector<double> key_us[2][2];  // [colours][whole editor redrawn]
  std::vector<double> open_plain_ms, open_ms, loaded_ms, first_lines, idle_ms, idle_turn_ms,
      comment_us, recomment_ms, recomment_turn_ms;
  for (int round = 0; round < rounds; ++round) {
    // Without colours: the load and the first drawing alone.
    editor.SetHighlighting(false);
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!LoadScript(path, editor, &error)) {
      std::printf("open failed: %s\n", qPrintable(error));
      return 1;
    }
    editor.viewport()->repaint();
    open_plain_ms.push_back(timer.nsecsElapsed() / 1e6);
    editor.SetHighlighting(true);
    RunUntilSettled(highlighter);

    // With colours, as "Открыть..." does it: a script this long loads behind
    // the live window, so the text is drawn as soon as its first lines are
    // in; then the rest arrives and the idle reading finishes.
    const QTextDocument* before = editor.document();
    timer.restart();
    if (!form.Session()->OpenScript(path)) return 1;
    // The old text stays until the file is read; then the new one streams in.
    while (form.Session()->Loading() &&
           (editor.document() == before || editor.document()->blockCount() < 100))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    editor.viewport()->repaint();
    open_ms.push_back(timer.nsecsElapsed() / 1e6);
    first_lines.push_back(highlighter.KnownLines());
    while (form.Session()->Loading())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    loaded_ms.push_back(timer.nsecsElapsed() / 1e6);
    const auto [idle, idle_turn] = RunUntilSettled(highlighter);
    idle_ms.push_back(idle);
    idle_turn_ms.push_back(idle_turn);

    QTextCursor cursor(editor.document()->findBlockByNumber(kEditLine));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 9);
    editor.setTextCursor(cursor);
    editor.centerCursor();
    editor.viewport()->repaint();
    QApplication::processEvents();

    // A keystroke: the key's handling, the colouring and the drawing it
    // causes (the event loop run until it has nothing left to do); then the
    // same with the whole editor redrawn after the key, as when it scrolls.
    // Each without colours too, for comparison.
    for (const bool colours : {false, true}) {
      editor.SetHighlighting(colours);
      editor.viewport()->repaint();
      for (const bool whole : {false, true}) {
        for (int i = 0; i < 20; ++i) {
          timer.restart();
          Type(editor, Qt::Key_A + i % 3, QString(QChar(u'a' + i % 3)));
          if (whole) editor.viewport()->repaint();
          QApplication::processEvents();
          key_us[colours][whole].push_back(timer.nsecsElapsed() / 1e3);
        }
      }
    }
    // "/*": the second key turns the 100,000 lines below into a comment, and
    // the whole editor is drawn again. The reading of the lines below is
    // left to the idle slices, timed next.
    timer.restart();
    Type(editor, Qt::Key_Slash, QStringLiteral("/"));
    Type(editor, Qt::Key_Asterisk, QStringLiteral("*"));
    editor.viewport()->repaint();
    comment_us.push_back(timer.nsecsElapsed() / 1e3);
    const auto [recomment, recomment_turn] = RunUntilSettled(highlighter);
    recomment_ms.push_back(recomment);
    recomment_turn_ms.push_back(recomment_turn);
    if (highlighter.StateBefore(kLines - 1) != LineState::BlockComment) {
      std::printf("the lines below the \"/*\" are not a comment\n");
      return 1;
    }
  }

  std::printf("synchronous open, no colours     median %8.1f ms\n", bench::Median(open_plain_ms));
  std::printf("open to text drawn, colours     median %8.1f ms   (target < 500 ms)\n",
              bench::Median(open_ms));
  std::printf("  whole script loaded           median %8.1f ms\n", bench::Median(loaded_ms));
  std::printf("  lines read before the drawing median %8.0f\n", bench::Median(first_lines));
  std::printf("  idle reading of the rest      median %8.1f ms, longest turn %.1f ms\n",
              bench::Median(idle_ms), Max(idle_turn_ms));
  for (const bool whole : {false, true}) {
    for (const bool colours : {false, true}) {
      const std::vector<double>& us = key_us[colours][whole];
      std::printf("keystroke @100k, %-10s %-13s median %7.1f us, max %7.1f us%s\n",
                  colours ? "colours" : "no colours", whole ? "whole redraw" : "own redraw",
                  bench::Median(us), Max(us), colours ? "   (target < 2000 us)" : "");
    }
  }
  std::printf("\"/*\" @100k, both keys, redrawn  median %8.1f us\n", bench::Median(comment_us));
  std::printf("  re-reading the 100k below     median %8.1f ms, longest turn %.1f ms\n",
              bench::Median(recomment_ms), Max(recomment_turn_ms));
  const int with_caret = WakeUpsWhileIdle(2000);
  form.setFocus();  // the editor's caret stops blinking
  QApplication::processEvents();
  const int without_caret = WakeUpsWhileIdle(2000);
  std::printf("event loop wake-ups in 2 s idle: %d with the caret blinking, %d without\n",
              with_caret, without_caret);
  return 0;
}
