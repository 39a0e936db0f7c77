// The editor on a large script: opening a 200,000-line code-page-1251 file,
// inserting one generated line at line 100,000, moving the caret there (status
// bar and hint list included), and saving. Run by hand on the offscreen
// platform; prints milliseconds and microseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "editor/Insertion.h"
#include "editor/LoadScript.h"
#include "files/ScriptFile.h"
#include "window/MainWindow.h"

namespace vestrel {
namespace {

constexpr int kLines = 200000;

}  // namespace
}  // namespace vestrel

int main(int argc, char** argv) {
  using namespace vestrel;
  bench::DefaultToOffscreen();
  QApplication app(argc, argv);
  // The temporary directory and both files inside it are removed when `dir` goes out of scope at
  // the end of main.
  QTemporaryDir dir;
  const QString in = dir.filePath(QStringLiteral("big.gml"));
  const QString out = dir.filePath(QStringLiteral("saved.gml"));
  const QByteArray script = bench::Cp1251Script(kLines);
  {
    QFile file(in);
    file.open(QIODevice::WriteOnly);
    file.write(script);
  }
  std::printf("script: %d lines, %.1f MB\n", kLines, script.size() / 1e6);

  MainWindow form;
  form.show();
  QApplication::processEvents();
  QPlainTextEdit& editor = *form.Editor();

  std::vector<double> open_ms, insert_us, move_us, save_ms;
  // Each of the five rounds loads the file again, and with it the script as first written.
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!LoadScript(in, editor, &error)) {
      std::printf("open failed: %s\n", qPrintable(error));
      return 1;
    }
    open_ms.push_back(timer.nsecsElapsed() / 1e6);
    // Queued work from the load runs here, outside the open time.
    QApplication::processEvents();

    for (int i = 0; i < 20; ++i) {
      const QTextBlock block = editor.document()->findBlockByNumber(100000 + i % 2);
      timer.restart();
      QTextCursor cursor(block);
      // 9 + i % 3 puts the caret 9, 10 or 11 characters into the line, so consecutive moves land
      // in different places.
      cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 9 + i % 3);
      editor.setTextCursor(cursor);  // status bar and hint list follow
      move_us.push_back(timer.nsecsElapsed() / 1e3);

      timer.restart();
      {
        // The braces close the undo group before the time is read, so its end is part of the
        // measured insertion.
        UndoGroup undo(editor);
        InsertAtCaretLine(editor, QStringLiteral("speed=4;"));
      }
      insert_us.push_back(timer.nsecsElapsed() / 1e3);
      // Work the insertion queued, such as painting, runs here, between the timings.
      QApplication::processEvents();
    }

    timer.restart();
    if (!WriteScript(out, *editor.document(), TextForm{}, &error)) {
      std::printf("save failed: %s\n", qPrintable(error));
      return 1;
    }
    save_ms.push_back(timer.nsecsElapsed() / 1e6);
  }
  // Open and save have five samples each; moves and insertions have 100 each (20 per round).
  std::printf("open into the editor     median %8.1f ms   (target < 1000 ms)\n",
              bench::Median(open_ms));
  std::printf("caret move to line 100k  median %8.1f us   (status bar + hints)\n",
              bench::Median(move_us));
  std::printf("InsertAtCaretLine @100k  median %8.1f us   (target < 1000 us)\n",
              bench::Median(insert_us));
  std::printf("save                     median %8.1f ms   (target < 500 ms)\n",
              bench::Median(save_ms));
  return 0;
}
