// 10,000 palette insertions in a row into a 100,000-line script, each through
// the icon's click as the user makes it (the caret's line moving down one
// line at a time, the window repainting after each), then one undo per
// insertion. The cost of an insertion at the end should equal its cost at the
// start, and the undos should give back the script exactly. Run by hand on
// the offscreen platform; prints microseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "actions/PalettePage.h"
#include "actions/TabbedNotebook.h"
#include "bench/BenchSupport.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"

namespace {

constexpr int kLines = 100000;
constexpr int kInsertions = 10000;
constexpr int kWindow = 500;  // insertions compared at the start and at the end

}  // namespace

int main(int argc, char** argv) {
  using namespace vestrel;
  bench::DefaultToOffscreen();
  QApplication app(argc, argv);
  MainWindow form;
  form.show();
  QPlainTextEdit& editor = *form.Editor();
  QString script;
  for (int i = 0; i < kLines; ++i)
    script += QStringLiteral("    draw_text(x, y, \"Счёт: \" + string(score%1));\n").arg(i);
  editor.setPlainText(script);
  const QString original = editor.document()->toRawText();
  QTextCursor caret(editor.document()->findBlockByNumber(kLines / 2));
  editor.setTextCursor(caret);
  QApplication::processEvents();

  // "Если компакт-диск вставлен": three lines above the caret's line.
  // Its page is made when first asked for.
  PaletteIcon* icon = nullptr;
  TabbedNotebook& notebook = *form.Palette()->Notebook();
  for (int page = 0; !icon && page < notebook.count(); ++page)
    icon = notebook.widget(page)->findChild<PaletteIcon*>(QStringLiteral("Image148"));
  std::vector<double> insert_us;
  insert_us.reserve(kInsertions);
  QElapsedTimer total;
  total.start();
  for (int i = 0; i < kInsertions; ++i) {
    QElapsedTimer timer;
    timer.start();
    icon->click();
    QApplication::processEvents();  // repaint, status bar, hint list
    insert_us.push_back(timer.nsecsElapsed() / 1e3);
  }
  const double insert_total_s = total.nsecsElapsed() / 1e9;
  std::printf("script: %d lines; %d insertions of 3 lines at the caret (line %d onwards)\n", kLines,
              kInsertions, kLines / 2 + 1);
  const std::vector<double> first(insert_us.begin(), insert_us.begin() + kWindow);
  const std::vector<double> last(insert_us.end() - kWindow, insert_us.end());
  std::printf("insertion, first %d   median %8.1f us\n", kWindow, bench::Median(first));
  std::printf("insertion, last %d    median %8.1f us   (ratio last/first %.2f, target ~1)\n",
              kWindow, bench::Median(last), bench::Median(last) / bench::Median(first));
  for (int block = 0; block < kInsertions; block += kInsertions / 10) {
    const std::vector<double> part(insert_us.begin() + block,
                                   insert_us.begin() + block + kInsertions / 10);
    std::printf("  insertions %5d..%5d  median %8.1f us\n", block + 1, block + kInsertions / 10,
                bench::Median(part));
  }
  std::printf("all insertions: %.2f s; the script now has %d lines\n", insert_total_s,
              editor.document()->blockCount());

  std::vector<double> undo_us;
  undo_us.reserve(kInsertions);
  total.restart();
  for (int i = 0; i < kInsertions; ++i) {
    QElapsedTimer timer;
    timer.start();
    editor.undo();
    QApplication::processEvents();
    undo_us.push_back(timer.nsecsElapsed() / 1e3);
  }
  const bool same = editor.document()->toRawText() == original;
  std::printf("undo, median %8.1f us; all %d undos: %.2f s\n", bench::Median(undo_us), kInsertions,
              total.nsecsElapsed() / 1e9);
  std::printf("after %d undos the script is %s; more undo available: %s\n", kInsertions,
              same ? "exactly the original" : "NOT the original",
              editor.document()->isUndoAvailable() ? "yes" : "no");
  return same ? 0 : 1;
}
