// Large scripts load behind a live window: in slices, read-only until whole,
// cancellable when opened with "Открыть...", and never written back in part.
// Files that are not text are refused and never rewritten.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <memory>

#include "actions/PalettePage.h"
#include "actions/TabbedNotebook.h"
#include "editor/CodeEditor.h"
#include "editor/GmlHighlighter.h"
#include "files/ScriptFile.h"
#include "search/FindBar.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/PaletteLookup.h"
#include "ui/AnotherWindow.h"
#include "ui/ErrorBox.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"
#include "window/ScriptLoader.h"
#include "window/ScriptSession.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A script of `lines` lines of about 50 bytes, Cyrillic included, ending in
// `line_end`. 80,000 lines (4 MB) take many slices to load.
QByteArray BigScript(int lines = 80000, const QByteArray& line_end = "\r\n") {
  QByteArray bytes;
  bytes.reserve(lines * 52);
  for (int i = 0; i < lines; ++i)
    bytes += "draw_text(x, y, \"\xd1\xf7\xb8\xf2: \" + string(" + QByteArray::number(i) + "));" +
             line_end;
  return bytes;
}

// Runs the event loop until part of the script, but not all of it, is in
// the editor; each turn of the loop inserts one slice at most.
bool WaitForPartOfTheText(MainWindow& form) {
  while (form.Session()->Loading() && form.Editor()->document()->blockCount() < 100)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return form.Session()->Loading();
}

bool WaitUntilLoaded(MainWindow& form) {
  return QTest::qWaitFor([&] { return !form.Session()->Loading(); }, 60000);
}

}  // namespace

class LoadingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QVERIFY(dir_.isValid());
    errors_.Start();
  }
  void cleanup() { errors_.Stop(); }

  void largeCommandLineScriptLoadsBehindTheWindow() {
    const QString path = dir_.filePath(u"big.gml"_s);
    const QByteArray original = BigScript();
    WriteAll(path, original);
    MainWindow form(path);
    form.show();
    QPlainTextEdit& editor = *form.Editor();
    QVERIFY(form.Session()->Loading());
    QVERIFY(WaitForPartOfTheText(form));

    // The line numbers are as wide as the whole script needs from the start:
    // a gutter that widens at each new digit would lay out every line again.
    const QWidget* gutter = editor.findChild<QWidget*>(u"LineNumbers"_s);
    QVERIFY(gutter);
    const int gutter_width = gutter->width();

    // Nothing changes the text while it is incomplete.
    QVERIFY(editor.isReadOnly());
    const int blocks = editor.document()->blockCount();
    const QString start = editor.document()->firstBlock().text();
    QTest::keyClicks(&editor, u"typed"_s);
    for (const QString& icon : {u"Image145"_s, u"Image144"_s}) {  // direct, and with a dialog
      // Should a dialog open after all, it is closed again, and the test fails below.
      QTimer::singleShot(0, &form, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
      });
      FindPaletteIcon(form, icon)->click();
    }
    QListView* hints = form.WorkArea()->HintList();
    form.WorkArea()->FillFunctionHints(u"ab"_s);
    hints->setCurrentIndex(hints->model()->index(0, 0));
    form.WorkArea()->InsertHint();
    form.WorkArea()->Search()->FindField()->setText(u"draw_text"_s);
    form.WorkArea()->Search()->ReplaceField()->setText(u"X"_s);
    form.WorkArea()->Search()->ReplaceAll();
    form.Session()->NewScript();  // "Новый" does not stop the command-line script's load
    QVERIFY(form.Session()->Loading());
    QVERIFY(!form.Session()->SaveScript(dir_.filePath(u"partial.gml"_s)));
    QVERIFY(!QFile::exists(dir_.filePath(u"partial.gml"_s)));
    for (const QString& name : {u"Save1"_s, u"N4"_s, u"N3"_s, u"N15"_s, u"N20"_s, u"Replace1"_s})
      QVERIFY2(!MenuItem(form, name)->isEnabled(), qPrintable(name));
    QVERIFY(!MenuItem(form, u"N2"_s)->isEnabled());
    QVERIFY(!MenuItem(form, u"CancelLoad1"_s)->isEnabled());
    QCOMPARE(editor.document()->firstBlock().text(), start);
    QVERIFY(editor.document()->blockCount() >= blocks);
    QVERIFY(!form.Session()->Bound());

    QVERIFY(WaitUntilLoaded(form));
    QCOMPARE(gutter->width(), gutter_width);
    QVERIFY(form.Session()->Bound());
    QVERIFY(!editor.isReadOnly());
    QVERIFY(!editor.document()->isModified());
    QVERIFY(!editor.document()->isUndoAvailable());
    QCOMPARE(editor.textCursor().position(), 0);
    QVERIFY(!editor.textCursor().hasSelection());
    QVERIFY(form.windowTitle().startsWith(u"big.gml"_s));
    for (const QString& name : {u"Save1"_s, u"N2"_s, u"N15"_s, u"Replace1"_s})
      QVERIFY2(MenuItem(form, name)->isEnabled(), qPrintable(name));
    QCOMPARE(errors_, QStringList{u"Файл «big.gml» ещё загружается; сохранить можно, когда он "
                                  "загрузится."_s});
    QString error;
    QCOMPARE(EncodeScript(*editor.document(), TextForm{}, &error).value_or("<not encoded>"),
             original);
    // The loaded script is shown in GML colours, read from its own document.
    QCOMPARE(form.WorkArea()->Editor()->Highlighter()->Document(), editor.document());
    QVERIFY(form.WorkArea()->Editor()->Highlighting());
    QVERIFY(QTest::qWaitFor([&] { return form.WorkArea()->Editor()->Highlighter()->IsSettled(); }));

    // Editable and undoable like any script, and written back whole on closing.
    QTest::keyClicks(&editor, u"// "_s);
    QCOMPARE(editor.document()->firstBlock().text(), u"// "_s + start);
    editor.undo();
    QCOMPARE(editor.document()->firstBlock().text(), start);
    QVERIFY(form.close());
    QCOMPARE(ReadAll(path), original);
  }

  void closingMidLoadWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close") << u"close"_s;
    QTest::newRow("Выход") << u"exit"_s;
    QTest::newRow("destroyed") << u"destroy"_s;
  }
  void closingMidLoadWritesNothing() {
    QFETCH(QString, how);
    // LF line ends: any write-back would turn them into CR LF.
    const QString path = dir_.filePath(u"lf.gml"_s);
    const QByteArray original = BigScript(80000, "\n");
    WriteAll(path, original);
    auto form = std::make_unique<MainWindow>(path);
    form->show();
    QVERIFY(WaitForPartOfTheText(*form));
    if (how == u"close"_s) QVERIFY(form->close());
    if (how == u"exit"_s) form->Session()->Quit();
    QVERIFY(how == u"destroy"_s || !form->Session()->Loading());
    QVERIFY(!form->Session()->Bound());
    form.reset();
    QCOMPARE(ReadAll(path), original);
    QVERIFY(errors_.isEmpty());
  }

  void cancelGivesTheEditorBack_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("mid_insertion");
    QTest::newRow("Esc while reading") << u"Esc"_s << false;
    QTest::newRow("Esc while inserting") << u"Esc"_s << true;
    QTest::newRow("Новый while inserting") << u"N2"_s << true;
  }
  void cancelGivesTheEditorBack() {
    QFETCH(QString, how);
    QFETCH(bool, mid_insertion);
    const QString small = dir_.filePath(u"small.gml"_s);
    WriteAll(small, "one\r\ntwo\r\n");
    const QString big = dir_.filePath(u"big.gml"_s);
    WriteAll(big, BigScript());

    MainWindow form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPlainTextEdit& editor = *form.Editor();
    QVERIFY(form.Session()->OpenScript(small));
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(u"three"_s);
    QTextDocument* document = editor.document();
    const QString title = form.windowTitle();
    form.OpenFindBar();  // its Esc would close it; the load closes it
    QVERIFY(form.Session()->OpenScript(big));
    QVERIFY(form.Session()->Loading());
    QVERIFY(!form.WorkArea()->Search()->isVisible());
    QVERIFY(!mid_insertion || WaitForPartOfTheText(form));
    QVERIFY(mid_insertion == (editor.document() != document));

    if (how == u"Esc"_s)
      QTest::keyClick(&editor, Qt::Key_Escape);
    else
      MenuItem(form, u"N2"_s)->trigger();
    QVERIFY(!form.Session()->Loading());
    QTest::qWait(50);  // a slice or a result on its way must come to nothing
    QCOMPARE(editor.document(), document);
    QCOMPARE(editor.toPlainText(), u"one\ntwo\nthree"_s);
    QCOMPARE(editor.textCursor().position(), 13);
    QVERIFY(document->isModified());
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.Session()->CurrentFile(), small);
    QVERIFY(!editor.isReadOnly());
    QVERIFY(MenuItem(form, u"Save1"_s)->isEnabled());
    // The colours went away with the parked text and come back with it.
    QCOMPARE(form.WorkArea()->Editor()->Highlighter()->Document(), document);
    QVERIFY(form.WorkArea()->Editor()->Highlighting());
    editor.undo();
    QCOMPARE(editor.toPlainText(), u"one\ntwo\n"_s);
    QVERIFY(errors_.isEmpty());
  }

  // A window bound to Game Maker's script loads no other: the large script
  // goes to another Vestrel, and the script is written back whole.
  void boundWindowLoadsNoOtherScript() {
    const QString path = dir_.filePath(u"script.gml"_s);
    WriteAll(path, "a\r\n");
    const QString big = dir_.filePath(u"big.gml"_s);
    WriteAll(big, BigScript());
    QStringList started;
    SetAnotherVestrelForTesting([&started](const QStringList& arguments) {
      started = arguments;
      return true;
    });
    MainWindow form(path);
    QVERIFY(form.Session()->Bound());
    form.show();
    form.Editor()->insertPlainText(u"b"_s);
    QVERIFY(form.Session()->OpenScript(big));
    SetAnotherVestrelForTesting({});
    QVERIFY(!form.Session()->Loading());
    QVERIFY(started.contains(u"--open="_s + big));
    QVERIFY(form.close());
    QCOMPARE(ReadAll(path), QByteArray("ba\r\n"));
  }

  void progressBarShowsOnlyDuringALongLoad() {
    const QString small = dir_.filePath(u"small.gml"_s);
    WriteAll(small, BigScript(100));
    const QString big = dir_.filePath(u"big.gml"_s);
    WriteAll(big, BigScript());
    MainWindow form;
    form.show();
    QVERIFY(form.Session()->OpenScript(small));
    QVERIFY(!form.Session()->Loading());
    QVERIFY(!form.Session()->Loader()->ProgressPanel());

    form.Session()->Loader()->SetProgressDelay(std::chrono::milliseconds(0));
    QVERIFY(form.Session()->OpenScript(big));
    auto moving = [&](int above) {
      QProgressBar* bar = form.Session()->Loader()->ProgressBar();
      return bar && bar->isVisible() && bar->value() > above;
    };
    while (form.Session()->Loading() && !moving(0))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(form.Session()->Loading());
    QCOMPARE(form.Session()->Loader()->ProgressPanel()->findChild<QLabel*>()->text(),
             u"Esc — отмена"_s);
    const int first = form.Session()->Loader()->ProgressBar()->value();
    while (form.Session()->Loading() && !moving(first))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(form.Session()->Loading());  // it moved before the end
    QVERIFY(WaitUntilLoaded(form));
    QVERIFY(!form.Session()->Loader()->ProgressPanel()->isVisible());
  }

  // RTF goes in slices of paragraphs, with its formatting.
  void largeRtfKeepsItsFormatting() {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Courier New;}}\\f0 ";
    for (int i = 0; i < 20000; ++i)
      rtf += "{\\b \\'cf\\'f0\\'e8} x = " + QByteArray::number(i) + ";\\par\n";
    rtf += "}";
    QVERIFY(rtf.size() > kBackgroundLoadBytes);
    const QString path = dir_.filePath(u"big.rtf"_s);
    WriteAll(path, rtf);
    MainWindow form;
    form.show();
    QVERIFY(form.Session()->OpenScript(path));
    QVERIFY(WaitForPartOfTheText(form));
    QVERIFY(WaitUntilLoaded(form));
    const QTextDocument& document = *form.Editor()->document();
    QCOMPARE(document.blockCount(), 20000);
    const QTextBlock last = document.lastBlock();
    QCOMPARE(last.text(), u"При x = 19999;"_s);
    QTextCursor at(last);  // the format is the one of the character before it
    at.movePosition(QTextCursor::Right);
    QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    QCOMPARE(at.charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!document.isModified());
    QVERIFY(!document.isUndoAvailable());
    QCOMPARE(form.Session()->CurrentFile(), path);
    // Formatted text is shown as it is, without GML colours on top.
    QCOMPARE(form.WorkArea()->Editor()->Highlighter()->Document(), &document);
    QVERIFY(!form.WorkArea()->Editor()->Highlighting());
  }

  // A large script whose first bytes magic takes for a tracker module is
  // read as text behind the window too.
  void largeTextThatMagicMistakesLoads() {
    QByteArray content = TestData(u"push.gml"_s);
    while (content.size() < kBackgroundLoadBytes) content += "score += 1;\r\n";
    const QString path = dir_.filePath(u"push.gml"_s);
    WriteAll(path, content);
    QVERIFY(ScriptLoader::LoadsInBackground(path));
    MainWindow form(path);
    form.show();
    QVERIFY(WaitUntilLoaded(form));
    QVERIFY(errors_.isEmpty());
    QVERIFY(form.Session()->Bound());
    QVERIFY(form.Editor()->toPlainText().startsWith(u"if argument0 = \"Push\""_s));
  }

  void nonTextIsRefusedAndNeverWritten_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");
    for (const NonTextFixture& fixture : NonTextFixtures())
      QTest::newRow(fixture.row) << TestData(fixture.file) << fixture.kind;
    // Large enough to be read in the background.
    QTest::newRow("large PNG") << TestData(u"picture.png"_s) + QByteArray(1 << 20, '\n')
                               << u"изображение (image/png)"_s;
  }
  void nonTextIsRefusedAndNeverWritten() {
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QVERIFY(content.size() > 16);
    const QString path = dir_.filePath(u"script.gml"_s);  // the name does not matter
    WriteAll(path, content);
    {
      MainWindow form(path);
      form.show();
      QVERIFY(WaitUntilLoaded(form));
      QVERIFY(!form.Session()->Bound());
      QCOMPARE(form.Editor()->toPlainText(), QString());
      QCOMPARE(errors_.size(), 1);
      QVERIFY2(errors_.first().contains(QDir::toNativeSeparators(path)),
               qPrintable(errors_.first()));
      QVERIFY2(errors_.first().contains(u"Это не текст"_s) && errors_.first().contains(kind),
               qPrintable(errors_.first()));
      form.Editor()->setPlainText(u"typed"_s);
      QVERIFY(form.close());
    }
    QCOMPARE(ReadAll(path), content);

    MainWindow form;
    form.Editor()->setPlainText(u"keep"_s);
    form.Session()->OpenScript(path);
    QVERIFY(WaitUntilLoaded(form));
    QCOMPARE(errors_.size(), 2);
    QCOMPARE(form.Editor()->toPlainText(), u"keep"_s);
    QCOMPARE(form.Session()->CurrentFile(), QString());
  }

 private:
  QTemporaryDir dir_;
  ErrorSink errors_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::LoadingTest)
#include "test_loading.moc"
