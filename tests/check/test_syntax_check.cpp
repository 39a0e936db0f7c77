// The check in the editor: underlines, gutter marks, the status bar's
// summary, the way between problems, the rules that keep it out of the way of
// typing, and its messages in the chosen language.

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "check/SyntaxCheck.h"
#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"
#include "editor/CodeEditor.h"
#include "i18n/Language.h"
#include "tests/support/Typing.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QList<QTextEdit::ExtraSelection> Underlines(const MainWindow& form) {
  QList<QTextEdit::ExtraSelection> found;
  for (const QTextEdit::ExtraSelection& selection : form.Editor()->extraSelections()) {
    if (selection.format.underlineStyle() == QTextCharFormat::WaveUnderline) found << selection;
  }
  return found;
}

int CaretLine(const MainWindow& form) { return form.Editor()->textCursor().blockNumber() + 1; }

}  // namespace

class SyntaxCheckTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void cleanup() { ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm7); }

  // A moment after typing the problems are underlined, marked in the gutter
  // and summed up in the status bar; fixed, they go.
  void problemsAreShownAndGo() {
    MainWindow form;
    form.show();
    form.Editor()->setPlainText(u"a = 1\nb = (2\nfps = 3"_s);
    QTRY_COMPARE(form.Status()->ProblemsText()->text(),
                 u"Ошибок: 1, предупреждений: 1 — строка 2: Ожидается символ «)»"_s);
    const QList<QTextEdit::ExtraSelection> underlines = Underlines(form);
    QCOMPARE(underlines.size(), 2);
    QCOMPARE(underlines[0].format.underlineColor().name(), u"#d01010"_s);
    QCOMPARE(underlines[1].format.underlineColor().name(), u"#f08c00"_s);
    QCOMPARE(underlines[1].cursor.selectedText(), u"fps"_s);
    const QList<CodeEditor::GutterMark>& marks = form.WorkArea()->Editor()->GutterMarks();
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks[0].at.selectedText(), u"2"_s);  // the end of the line the ) is missing from
    QCOMPARE(marks[1].text,
             u"Предупреждение: Переменная fps только для чтения: присваивание не действует"_s);

    // The message shows where the mouse rests.
    QPlainTextEdit& editor = *form.Editor();
    QTextCursor on_fps(editor.document()->findBlockByNumber(2));
    on_fps.movePosition(QTextCursor::Right);
    QHelpEvent hover(QEvent::ToolTip, editor.cursorRect(on_fps).center(),
                     editor.viewport()->mapToGlobal(editor.cursorRect(on_fps).center()));
    QApplication::sendEvent(editor.viewport(), &hover);
    QCOMPARE(QToolTip::text(), marks[1].text);

    editor.setPlainText(u"a = 1\nb = (2)"_s);
    QTRY_COMPARE(form.Status()->ProblemsText()->text(), u"Ошибок нет"_s);
    QVERIFY(Underlines(form).isEmpty());
    QVERIFY(form.WorkArea()->Editor()->GutterMarks().isEmpty());
  }

  // A large script is checked off the window's thread; a result for a text
  // that has changed since never shows.
  void staleResultsAreDropped() {
    MainWindow form;
    QString script;
    while (script.size() < SyntaxCheck::kBackgroundCharacters * 2)
      script += u"draw_text(x, y, \"score: \" + string(score))\n"_s;
    form.Editor()->setPlainText(script + u"a = (1"_s);
    QSignalSpy checked(form.Checker(), &SyntaxCheck::Checked);
    form.Checker()->CheckNow();
    Type(*form.Editor(), u")"_s);  // before the result is back
    const int lines = form.Editor()->blockCount();
    QTRY_COMPARE(form.Status()->ProblemsText()->text(), u"Ошибок нет"_s);
    for (const QList<QVariant>& result : checked) QCOMPARE(result.at(0).toString(), QString());
    Type(*form.Editor(), u"\nb = )"_s);
    QTRY_COMPARE(form.Status()->ProblemsText()->text(),
                 u"Ошибок: 1 — строка %1: Неожиданный символ «)» в выражении"_s.arg(lines + 1));
  }

  // The check follows the chosen Game Maker version, and can be turned off.
  void versionAndSwitch() {
    MainWindow form;
    form.Editor()->setPlainText(u"s = sprite_create_from_screen(0, 0, 8, 8, 0, 0, 0, 0, 0, 0)"_s);
    QTRY_COMPARE(form.Status()->ProblemsText()->text(), u"Ошибок нет"_s);
    ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm81);
    QCOMPARE(form.Status()->ProblemsText()->text(),
             u"Ошибок: 1 — строка 1: sprite_create_from_screen: нужно 8 аргументов, дано 10"_s);

    form.Items().check_syntax->trigger();
    QCOMPARE(form.Status()->ProblemsText()->text(), QString());
    QVERIFY(Underlines(form).isEmpty());
    QVERIFY(form.WorkArea()->Editor()->GutterMarks().isEmpty());
    Type(*form.Editor(), u"\nb = )"_s);
    QTest::qWait(int(SyntaxCheck::kPause.count()) * 2);
    QVERIFY(Underlines(form).isEmpty());
    form.Items().check_syntax->trigger();
    QCOMPARE(form.Checker()->Diagnostics().size(), size_t(2));
  }

  // F8 and Shift+F8 take the caret from problem to problem, round the end.
  void nextAndPreviousProblem() {
    MainWindow form;
    form.Editor()->setPlainText(u"a = )\nb = 1\nc = )\nd = 2\ne = )"_s);
    form.Checker()->CheckNow();
    auto* next = form.findChild<QAction*>(u"NextProblem1"_s);
    auto* previous = form.findChild<QAction*>(u"PreviousProblem1"_s);
    QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    QList<int> lines;
    for (int i = 0; i < 4; ++i) {
      next->trigger();
      lines << CaretLine(form);
    }
    QCOMPARE(lines, (QList<int>{1, 3, 5, 1}));
    previous->trigger();
    QCOMPARE(CaretLine(form), 5);
    QCOMPARE(form.Editor()->textCursor().positionInBlock(), 4);  // at the ")"
  }

  // A text with a mistake on every line: all are counted and reached, but
  // only those in view are underlined and marked; after an edit above them,
  // or a scroll, the marks stand on their characters all the same.
  void manyProblemsAreMarkedInView_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("as checked") << QString();
    QTest::newRow("lines typed above") << u"type"_s;
    QTest::newRow("a line deleted above") << u"delete"_s;
    QTest::newRow("scrolled to the middle") << u"scroll"_s;
    QTest::newRow("lines typed, then scrolled") << u"type+scroll"_s;
  }
  void manyProblemsAreMarkedInView() {
    QFETCH(QString, change);
    constexpr int kLines = 20000;
    MainWindow form;
    form.show();
    QPlainTextEdit& editor = *form.Editor();
    QString text;
    for (int i = 0; i < kLines; ++i) text += u"value_%1 = 1 + ;\n"_s.arg(i);
    editor.setPlainText(text);
    form.Checker()->CheckNow();
    QTRY_COMPARE(form.Status()->ProblemsText()->text(),
                 u"Ошибок: %1 — строка 1: Неожиданный символ «;» в выражении"_s.arg(kLines));

    int first_problem_line = 1;
    if (change.contains(u"type"_s)) {
      QTextCursor top(editor.document());
      top.insertText(u"// one\n// two\n"_s);
      first_problem_line = 3;
    }
    if (change == u"delete"_s) {
      QTextCursor top(editor.document());
      top.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
      top.removeSelectedText();
    }
    if (change.contains(u"scroll"_s))
      editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();  // the marks follow at once, the check comes later

    const QList<QTextEdit::ExtraSelection> underlines = Underlines(form);
    const QList<CodeEditor::GutterMark>& marks = form.WorkArea()->Editor()->GutterMarks();
    const int first_shown = editor.cursorForPosition(QPoint(0, 0)).blockNumber();
    QVERIFY(!underlines.isEmpty());
    QVERIFY(underlines.size() < 200);
    QCOMPARE(marks.size(), underlines.size());
    for (const QTextEdit::ExtraSelection& underline : underlines) {
      QCOMPARE(underline.cursor.selectedText(), u";"_s);
      QVERIFY(underline.cursor.blockNumber() >= first_shown - 1);
      QVERIFY(underline.cursor.blockNumber() < first_shown + 200);
    }
    // The message where the mouse would rest, far below the view too.
    const QTextBlock last = editor.document()->lastBlock().previous();
    QCOMPARE(form.Checker()->MessagesAt(last.position() + int(last.text().indexOf(u';'))).size(),
             1);

    // F8 goes round from the end to the first problem; Shift+F8 back again.
    editor.moveCursor(QTextCursor::End);
    form.GoToNextProblem();
    QCOMPARE(CaretLine(form), first_problem_line);
    QCOMPARE(editor.textCursor().block().text().mid(editor.textCursor().positionInBlock(), 1),
             u";"_s);
    // Its message shows beside it until the caret moves on.
    QTRY_VERIFY(QToolTip::isVisible());
    editor.moveCursor(QTextCursor::Left);
    QTRY_VERIFY(!QToolTip::isVisible());
    form.GoToPreviousProblem();
    QCOMPARE(CaretLine(form), editor.blockCount() - 1);
    QCOMPARE(editor.textCursor().block().text().mid(editor.textCursor().positionInBlock(), 1),
             u";"_s);
  }

  // A change of language words the marks in the new one.
  void followsTheLanguage() {
    CodeEditor editor;
    SyntaxCheck check(&editor);
    editor.setPlainText(u"a = (1"_s);
    check.CheckNow();
    QCOMPARE(editor.GutterMarks().size(), 1);
    QVERIFY(editor.GutterMarks()[0].text.startsWith(u"Ошибка: "_s));
    QSignalSpy checked(&check, &SyntaxCheck::Checked);
    ActiveLanguage& language = ActiveLanguage::Instance();
    const auto russian_again = qScopeGuard([&] { language.SetChoice(Language::Russian); });
    language.SetChoice(Language::English);
    QCOMPARE(checked.size(), 1);
    QVERIFY(editor.GutterMarks()[0].text.startsWith(u"Error: "_s));
    QCOMPARE(check.MessagesAt(5), QStringList{editor.GutterMarks()[0].text});
    language.SetChoice(Language::Russian);
    QCOMPARE(checked.size(), 2);
    QVERIFY(editor.GutterMarks()[0].text.startsWith(u"Ошибка: "_s));
  }

  // The problems found are worded anew in another language without another
  // check: the status bar, the gutter's marks and tooltips, the underlines'
  // tooltips and the message F8 shows.
  void languageChangeDoesNotCheckAgain() {
    MainWindow form;
    form.show();
    QPlainTextEdit& editor = *form.Editor();
    editor.setPlainText(u"a = 1\nb = draw_sprite(1, 2)\nfps = 3"_s);
    QTRY_COMPARE(
        form.Status()->ProblemsText()->text(),
        u"Ошибок: 1, предупреждений: 1 — строка 2: draw_sprite: нужно 4 аргумента, дано 2"_s);
    const int runs = form.Checker()->Runs();
    ActiveLanguage& language = ActiveLanguage::Instance();
    const auto russian_again = qScopeGuard([&] { language.SetChoice(Language::Russian); });
    language.SetChoice(Language::English);

    QCOMPARE(form.Status()->ProblemsText()->text(),
             u"Errors: 1, warnings: 1 — line 2: draw_sprite: needs 4 arguments, 2 given"_s);
    const QString warning = u"Warning: Variable fps is read-only: the assignment has no effect"_s;
    const QList<CodeEditor::GutterMark>& marks = form.WorkArea()->Editor()->GutterMarks();
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks[0].text, u"Error: draw_sprite: needs 4 arguments, 2 given"_s);
    QCOMPARE(marks[1].text, warning);
    const QTextBlock fps_line = editor.document()->findBlockByNumber(2);
    QTextCursor on_fps(fps_line);
    on_fps.movePosition(QTextCursor::Right);
    const QPoint at = editor.cursorRect(on_fps).center();
    QHelpEvent hover(QEvent::ToolTip, at, editor.viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor.viewport(), &hover);
    QCOMPARE(QToolTip::text(), warning);
    QWidget* gutter = form.WorkArea()->Editor()->LineNumberArea();
    const QPoint beside(2, at.y());
    QHelpEvent hover_gutter(QEvent::ToolTip, beside, gutter->mapToGlobal(beside));
    QApplication::sendEvent(gutter, &hover_gutter);
    QCOMPARE(QToolTip::text(), warning);
    editor.moveCursor(QTextCursor::Start);
    form.GoToNextProblem();
    QTRY_COMPARE(QToolTip::text(), marks[0].text);

    QTest::qWait(int(SyntaxCheck::kPause.count()) * 2);
    QCOMPARE(form.Checker()->Runs(), runs);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::SyntaxCheckTest)
#include "test_syntax_check.moc"
