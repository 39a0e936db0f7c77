// The find bar on a large script: a 200,000-line script searched for a word
// that is not there (the whole text, both ways round), for the next match
// from line 100,000, and replaced everywhere and back with one undo. Run by
// hand on the offscreen platform; prints milliseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "editor/EditorFrame.h"
#include "editor/FindBar.h"
#include "editor/MainWindow.h"
#include "editor/TextSearch.h"

namespace vestrel {
namespace {

constexpr int kLines = 200000;

QString MakeScript() {
  QString text;
  text.reserve(kLines * 50);
  for (int i = 0; i < kLines; ++i)
    text += QStringLiteral("    draw_text(x, y, \"Счёт: \" + string(score%1));\n").arg(i);
  return text;
}

}  // namespace
}  // namespace vestrel

int main(int argc, char** argv) {
  using namespace vestrel;
  bench::DefaultToOffscreen();
  QApplication app(argc, argv);
  MainWindow form;
  form.show();
  QPlainTextEdit& editor = *form.RichEdit1();
  editor.setPlainText(MakeScript());
  QApplication::processEvents();
  QTextDocument& document = *editor.document();
  const int middle = document.findBlockByNumber(kLines / 2).position();

  std::vector<double> missing_ms, missing_nocase_ms, next_ms, replace_ms, undo_ms;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer timer;
    timer.start();
    FindText(document, QStringLiteral("instance_destroy"), middle, false, {true, true});
    missing_ms.push_back(timer.nsecsElapsed() / 1e6);
    timer.restart();
    FindText(document, QStringLiteral("СЧЁТ:  "), middle, true, {false, true});
    missing_nocase_ms.push_back(timer.nsecsElapsed() / 1e6);

    QTextCursor cursor(&document);
    cursor.setPosition(middle);
    editor.setTextCursor(cursor);
    form.WorkArea()->Search()->FindField()->setText(QStringLiteral("score"));
    timer.restart();
    form.WorkArea()->Search()->FindNext();
    next_ms.push_back(timer.nsecsElapsed() / 1e6);

    timer.restart();
    const int count = ReplaceAll(document, QStringLiteral("score"), QStringLiteral("points"), true);
    QApplication::processEvents();
    replace_ms.push_back(timer.nsecsElapsed() / 1e6);
    if (count != kLines) std::printf("replaced %d, expected %d\n", count, kLines);
    timer.restart();
    editor.undo();
    QApplication::processEvents();
    undo_ms.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::printf("script: %d lines\n", kLines);
  std::printf("not found, whole script, match case   median %8.1f ms\n", bench::Median(missing_ms));
  std::printf("not found, whole script, any case     median %8.1f ms\n",
              bench::Median(missing_nocase_ms));
  std::printf("find next from line 100k (find bar)   median %8.1f ms\n", bench::Median(next_ms));
  std::printf("replace all, 200k matches, shown      median %8.1f ms\n", bench::Median(replace_ms));
  std::printf("undo of that replace all              median %8.1f ms\n", bench::Median(undo_ms));
  return 0;
}
