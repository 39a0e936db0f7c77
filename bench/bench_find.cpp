// The find bar on a large script: a 200,000-line script searched for a word
// that is not there (the whole text, both ways round, as plain text and as a
// regular expression), for the next match from line 100,000, and replaced
// everywhere and back with one undo. With the bar open: a key typed into the
// search field (the marks on the lines in view and handing the count to the
// worker), how long the count then takes, a key typed into the script, and a
// page scrolled. Run by hand on the offscreen platform; prints milliseconds.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "window/EditorFrame.h"
#include "search/FindBar.h"
#include "window/MainWindow.h"
#include "search/TextSearch.h"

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
  QPlainTextEdit& editor = *form.Editor();
  editor.setPlainText(MakeScript());
  QApplication::processEvents();
  QTextDocument& document = *editor.document();
  const int middle = document.findBlockByNumber(kLines / 2).position();

  std::vector<double> missing_ms, missing_nocase_ms, missing_regex_ms, next_ms, replace_ms, undo_ms;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer timer;
    timer.start();
    FindText(document, QStringLiteral("instance_destroy"), middle, false, {true, true});
    missing_ms.push_back(timer.nsecsElapsed() / 1e6);
    timer.restart();
    FindText(document, QStringLiteral("СЧЁТ:  "), middle, true, {false, true});
    missing_nocase_ms.push_back(timer.nsecsElapsed() / 1e6);
    timer.restart();
    FindText(document, QStringLiteral("instance_\\w+\\("), middle, false,
             {false, true, false, true});
    missing_regex_ms.push_back(timer.nsecsElapsed() / 1e6);

    QTextCursor cursor(&document);
    cursor.setPosition(middle);
    editor.setTextCursor(cursor);
    form.WorkArea()->Search()->FindField()->setText(QStringLiteral("score"));
    timer.restart();
    form.WorkArea()->Search()->FindNext();
    next_ms.push_back(timer.nsecsElapsed() / 1e6);

    timer.restart();
    const int count =
        ReplaceAll(document, QStringLiteral("score"), QStringLiteral("points"), {true});
    QApplication::processEvents();
    replace_ms.push_back(timer.nsecsElapsed() / 1e6);
    if (count != kLines) std::printf("replaced %d, expected %d\n", count, kLines);
    timer.restart();
    editor.undo();
    QApplication::processEvents();
    undo_ms.push_back(timer.nsecsElapsed() / 1e6);
  }
  // With the bar open.
  FindBar& bar = *form.WorkArea()->Search();
  bar.OpenFind();
  QApplication::processEvents();
  auto wait_for_count = [&bar] {
    if (!bar.Count()->text().isEmpty()) return;  // already there
    QEventLoop loop;
    QObject::connect(&bar, &FindBar::MatchesCounted, &loop, &QEventLoop::quit);
    loop.exec();
  };
  std::vector<double> key_ms, count_ms, regex_count_ms, typing_ms, scroll_ms;
  const QString needle = QStringLiteral("string(score1");
  for (int round = 0; round < 5; ++round) {
    bar.RegularExpression()->setChecked(false);
    bar.FindField()->clear();
    QApplication::processEvents();
    for (int length = 1; length <= needle.size(); ++length) {
      QElapsedTimer timer;
      timer.start();
      bar.FindField()->setText(needle.left(length));
      QApplication::processEvents();  // the marks in view
      key_ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    QElapsedTimer timer;
    timer.start();
    wait_for_count();
    count_ms.push_back(timer.nsecsElapsed() / 1e6);

    bar.FindField()->setText(QStringLiteral("score\\d+5\\)"));
    timer.restart();
    bar.RegularExpression()->setChecked(true);
    wait_for_count();
    regex_count_ms.push_back(timer.nsecsElapsed() / 1e6);

    // Keys typed into the script while the bar is open: the count waits for
    // a pause, the marks in view follow at once.
    QTextCursor cursor(&document);
    cursor.setPosition(middle);
    editor.setTextCursor(cursor);
    for (int key = 0; key < 10; ++key) {
      timer.restart();
      editor.insertPlainText(QStringLiteral("s"));
      QApplication::processEvents();
      typing_ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (int key = 0; key < 10; ++key) editor.textCursor().deletePreviousChar();
    QScrollBar& scroll = *editor.verticalScrollBar();
    for (int page = 0; page < 10; ++page) {
      timer.restart();
      scroll.setValue(scroll.value() + scroll.pageStep());
      QApplication::processEvents();
      scroll_ms.push_back(timer.nsecsElapsed() / 1e6);
    }
  }

  std::printf("script: %d lines\n", kLines);
  std::printf("not found, whole script, match case   median %8.1f ms\n", bench::Median(missing_ms));
  std::printf("not found, whole script, any case     median %8.1f ms\n",
              bench::Median(missing_nocase_ms));
  std::printf("not found, whole script, regex        median %8.1f ms\n",
              bench::Median(missing_regex_ms));
  std::printf("find next from line 100k (find bar)   median %8.1f ms\n", bench::Median(next_ms));
  std::printf("replace all, 200k matches, shown      median %8.1f ms\n", bench::Median(replace_ms));
  std::printf("undo of that replace all              median %8.1f ms\n", bench::Median(undo_ms));
  std::printf("bar open: a key in the search field   median %8.2f ms  worst %6.2f ms\n",
              bench::Median(key_ms), *std::max_element(key_ms.begin(), key_ms.end()));
  // From the last key until "N из M" shows: the pause the bar waits for, the
  // copy of the script and the count on the worker.
  std::printf("bar open: count, plain (worker)       median %8.1f ms\n", bench::Median(count_ms));
  std::printf("bar open: count, regex (worker)       median %8.1f ms\n",
              bench::Median(regex_count_ms));
  std::printf("bar open: a key typed into the script median %8.2f ms  worst %6.2f ms\n",
              bench::Median(typing_ms), *std::max_element(typing_ms.begin(), typing_ms.end()));
  std::printf("bar open: a page scrolled             median %8.2f ms\n", bench::Median(scroll_ms));
  return 0;
}
