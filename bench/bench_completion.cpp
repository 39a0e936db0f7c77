// Completion in place and indentation on the last line of a 100,000-line
// script in the main window: how long the key that opens the completion list
// takes until the list shows and until it is drawn, a keystroke with the list
// closed and open, Enter with its indentation, Ctrl+Space for every name, and
// the look-up of names alone. Run by hand on the offscreen platform (or any
// other with QT_QPA_PLATFORM); prints microseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assist/CompletionPopup.h"
#include "bench/BenchSupport.h"
#include "dictionary/Completions.h"
#include "editor/ActiveGameMaker.h"
#include "editor/CodeEditor.h"
#include "editor/GmlHighlighter.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"

namespace vestrel {
namespace {

constexpr int kLines = 100000;
constexpr int kRounds = 100;
volatile long long sink = 0;

QString MakeScript() {
  QString text;
  text.reserve(kLines * 50);
  for (int i = 0; i < kLines - 1; ++i)
    text += QStringLiteral("    draw_text(x, y, \"a\" + string(score%1));\n").arg(i);
  text += QStringLiteral("    ");  // the last line, where the typing goes
  return text;
}

// Sends one key press as typing does and returns how long the editor took.
double Press(QWidget* editor, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QElapsedTimer timer;
  timer.start();
  QApplication::sendEvent(editor, &press);
  return timer.nsecsElapsed() / 1e3;
}

int KeyOf(QChar c) { return Qt::Key_A + (c.unicode() - u'a'); }

void Report(const char* what, const std::vector<double>& us, const char* target = "") {
  std::printf("  %-40s %8.1f us median, %8.1f us worst %s\n", what, bench::Median(us),
              *std::max_element(us.begin(), us.end()), target);
}

void BenchPure() {
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < 200000; ++i)
    sink = sink + long(CompletionsFor(u"draw_sp", ActiveVersion()).size());
  std::printf("CompletionsFor(\"draw_sp\")                 %8.3f us\n",
              timer.nsecsElapsed() / 1e3 / 200000);
}

void BenchEditor() {
  MainWindow form;
  form.show();
  form.activateWindow();
  auto* editor = static_cast<CodeEditor*>(form.Editor());
  editor->setPlainText(MakeScript());
  editor->setFocus();
  editor->moveCursor(QTextCursor::End);
  for (int i = 0; i < 100 && !editor->hasFocus(); ++i) QApplication::processEvents();
  // Lines read and the list's window made, as a moment after the script
  // opened.
  QElapsedTimer settle;
  settle.start();
  while ((!editor->Highlighter()->IsSettled() || settle.elapsed() < 500) &&
         settle.elapsed() < 10000)
    QApplication::processEvents();
  CompletionPopup* popup = form.WorkArea()->Completion();
  QListView* list = popup->List();
  std::printf("%d-line script, caret on line %d, focus %s\n", kLines,
              editor->textCursor().blockNumber() + 1,
              editor->hasFocus() ? "in the editor" : "NOT in the editor");

  std::vector<double> first_us, other_us, other_drawn_us, open_shown_us, open_drawn_us, filter_us,
      enter_us, all_us;
  for (int round = 0; round < kRounds; ++round) {
    // "d" and "r" open nothing; "a", the third character, opens the list.
    other_us.push_back(Press(editor, Qt::Key_D, QStringLiteral("d")));
    QElapsedTimer timer;
    timer.start();
    Press(editor, Qt::Key_R, QStringLiteral("r"));
    other_us.push_back(timer.nsecsElapsed() / 1e3);
    QApplication::processEvents();
    other_drawn_us.push_back(timer.nsecsElapsed() / 1e3);
    timer.restart();
    Press(editor, Qt::Key_A, QStringLiteral("a"));
    const double shown = timer.nsecsElapsed() / 1e3;
    QApplication::processEvents();  // the list's first paint
    const double drawn = timer.nsecsElapsed() / 1e3;
    if (!list->isVisible()) {
      std::printf("the list did not open\n");
      return;
    }
    (round == 0 ? first_us : open_shown_us).push_back(shown);
    if (round > 0)
      open_drawn_us.push_back(drawn);
    else
      first_us.push_back(drawn);
    // Typing on narrows the list.
    for (const QChar c : QStringLiteral("w_text")) {
      filter_us.push_back(c == u'_' ? Press(editor, Qt::Key_Underscore, QStringLiteral("_"))
                                    : Press(editor, KeyOf(c), QString(c)));
    }
    Press(editor, Qt::Key_Escape);
    // Enter keeps the indentation.
    enter_us.push_back(Press(editor, Qt::Key_Return));
    // Ctrl+Space on the empty line lists every name.
    timer.restart();
    Press(editor, Qt::Key_Space, {}, Qt::ControlModifier);
    QApplication::processEvents();
    all_us.push_back(timer.nsecsElapsed() / 1e3);
    Press(editor, Qt::Key_Escape);
    QApplication::processEvents();
  }
  std::printf("  first opening                            %8.1f us shown, %8.1f us drawn\n",
              first_us[0], first_us[1]);
  Report("key that opens the list, until shown", open_shown_us, "(target < 16000 us)");
  Report("key that opens the list, until drawn", open_drawn_us, "(target < 16000 us)");
  Report("keystroke, list closed", other_us, "(target < 2000 us)");
  Report("the same, until drawn (for comparison)", other_drawn_us);
  Report("keystroke, list open (narrowing)", filter_us, "(target < 2000 us)");
  Report("Enter with indentation", enter_us, "(target < 2000 us)");
  Report("Ctrl+Space, every name, until drawn", all_us, "(target < 16000 us)");
  std::printf("  the script now has %d lines\n", editor->blockCount());
}

}  // namespace
}  // namespace vestrel

int main(int argc, char** argv) {
  bench::DefaultToOffscreen();
  QApplication app(argc, argv);
  vestrel::BenchPure();
  vestrel::BenchEditor();
  return 0;
}
