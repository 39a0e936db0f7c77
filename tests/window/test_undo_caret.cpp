// Undo and redo leave the caret at the change, whatever made it: typing, a
// palette action, a name from the completion list, "Заменить все". The view
// stays with it instead of jumping to the top.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "actions/ParameterDialog.h"
#include "search/FindBar.h"
#include "tests/support/PaletteLookup.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The caret as "line:column", both from 1.
QString Caret(const QPlainTextEdit& editor) {
  const QTextCursor cursor = editor.textCursor();
  return u"%1:%2"_s.arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1);
}

void PlaceCaret(QPlainTextEdit& editor, int line, int column) {
  QTextCursor cursor(editor.document()->findBlockByNumber(line - 1));
  cursor.setPosition(cursor.position() + column - 1);
  editor.setTextCursor(cursor);
}

}  // namespace

class UndoCaretTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A long text with the change at line 150: after Ctrl+Z the caret is where
  // the change began and line 150 is in view; after Ctrl+Y at its end.
  void undoAndRedoKeepTheCaretAtTheChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("undone");  // the caret after undo
    QTest::addColumn<QString>("redone");  // and after redo
    QTest::newRow("typing") << u"typing"_s << u"150:3"_s << u"150:6"_s;
    QTest::newRow("a palette action") << u"palette"_s << u"150:3"_s << u"153:1"_s;
    QTest::newRow("a name from the completion list") << u"completion"_s << u"150:12"_s << QString();
    QTest::newRow("Заменить все") << u"replace all"_s << u"150:3"_s << QString();
  }
  void undoAndRedoKeepTheCaretAtTheChange() {
    QFETCH(QString, change);
    QFETCH(QString, undone);
    QFETCH(QString, redone);
    MainWindow form;
    form.resize(900, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit& editor = *form.Editor();
    QStringList lines;
    for (int i = 1; i <= 300; ++i) lines << u"a_%1 = %1;"_s.arg(i);
    lines[149] = u"x = sp;"_s;
    editor.setPlainText(lines.join(u'\n'));
    editor.setFocus();
    if (change == u"completion") {
      PlaceCaret(editor, 150, 7);
      QTest::keyClicks(&editor, u"rite_"_s);  // "sprite_", the list open
    } else {
      PlaceCaret(editor, 150, 3);
    }
    const QString before = editor.toPlainText();

    if (change == u"typing") {
      QTest::keyClicks(&editor, u"abc"_s);
    } else if (change == u"palette") {
      QTimer::singleShot(0, &form, [&] {
        form.ParameterDialog()->Edit(1)->setText(u"x"_s);
        QTest::keyClick(form.ParameterDialog()->Edit(1), Qt::Key_Return);
      });
      FindPaletteIcon(form, u"Image79"_s)->click();
    } else if (change == u"completion") {
      QTest::keyClick(&editor, Qt::Key_Return);
    } else {
      FindBar* bar = form.WorkArea()->Search();
      bar->FindField()->setText(u"sp"_s);
      bar->ReplaceField()->setText(u"speed"_s);
      bar->ReplaceAll();
    }
    QVERIFY(editor.toPlainText() != before);
    editor.moveCursor(QTextCursor::End);  // the caret elsewhere, the view at the end

    editor.undo();
    QCOMPARE(editor.toPlainText(), before);
    QCOMPARE(Caret(editor), undone);
    QCOMPARE(editor.textCursor().blockNumber(), 149);
    QVERIFY(editor.verticalScrollBar()->value() > 0);
    editor.redo();
    QVERIFY(editor.toPlainText() != before);
    if (!redone.isEmpty()) QCOMPARE(Caret(editor), redone);
    QVERIFY(qAbs(editor.textCursor().blockNumber() - 149) <= 3);  // at the change
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::UndoCaretTest)
#include "test_undo_caret.moc"
