// How generated lines enter the editor, and how colours become GML.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "actions/Action.h"
#include "actions/ColorName.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "editor/ActiveGameMaker.h"
#include "editor/Insertion.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Places the selection from (anchor line, column) to (caret line, column).
void Select(QPlainTextEdit& editor, QPoint anchor, QPoint caret) {
  const QTextDocument* document = editor.document();
  // Each point is (column, line): the block numbered by y gives its start offset and x is added,
  // so (2, 1) in "one\ntwo\n…" is 4 + 2 = 6.
  auto position = [&](QPoint p) { return document->findBlockByNumber(p.y()).position() + p.x(); };
  QTextCursor cursor(editor.document());
  cursor.setPosition(position(anchor));
  // Setting the caret with KeepAnchor after the anchor means a row makes a backward selection just
  // by giving a caret that comes before its anchor.
  cursor.setPosition(position(caret), QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
}

// Returns (column in block, block number), the order the data rows use, so it compares directly
// with expected_caret.
QPoint Caret(const QPlainTextEdit& editor) {
  const QTextCursor cursor = editor.textCursor();
  return {cursor.positionInBlock(), cursor.blockNumber()};
}

}  // namespace

class InsertionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives the starting text and selection, whether lines are appended or inserted at the
  // caret's line, the lines passed one per call, and the text and caret expected afterwards.
  void insertsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("anchor");  // (column, line)
    QTest::addColumn<QPoint>("caret");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QPoint>("expected_caret");

    const QString five = u"one\ntwo\nthree\nfour\nfive"_s;
    QTest::newRow("two lines at the start of line 3")
        << five << QPoint(0, 2) << QPoint(0, 2) << false << QStringList{u"A"_s, u"B"_s}
        << u"one\ntwo\nA\nB\nthree\nfour\nfive"_s << QPoint(0, 4);
    // Caret at column 2 of "two": A goes above the whole line and the caret moves to the start of
    // "two", at (0, 2).
    QTest::newRow("caret inside a line does not split it")
        << five << QPoint(2, 1) << QPoint(2, 1) << false << QStringList{u"A"_s}
        << u"one\nA\ntwo\nthree\nfour\nfive"_s << QPoint(0, 2);
    QTest::newRow("selection from line 2 to 4 goes above line 4, nothing deleted")
        << five << QPoint(1, 1) << QPoint(2, 3) << false << QStringList{u"A"_s}
        << u"one\ntwo\nthree\nA\nfour\nfive"_s << QPoint(0, 4);
    // The same span selected backwards gives the same result, so the line comes from the
    // selection's end and not from where the caret sits.
    QTest::newRow("backward selection uses its end, not the caret")
        << five << QPoint(2, 3) << QPoint(1, 1) << false << QStringList{u"A"_s}
        << u"one\ntwo\nthree\nA\nfour\nfive"_s << QPoint(0, 4);
    QTest::newRow("empty editor") << QString() << QPoint(0, 0) << QPoint(0, 0) << false
                                  << QStringList{u"A"_s} << u"A\n"_s << QPoint(0, 1);
    // The caret is on the empty line after "a\n". The lines go above it, so the empty line stays
    // last and the text still ends with a break.
    QTest::newRow("caret on the empty last line")
        << u"a\n"_s << QPoint(0, 1) << QPoint(0, 1) << false << QStringList{u"A"_s, u"B"_s}
        << u"a\nA\nB\n"_s << QPoint(0, 3);
    // Appending after a last line that has text puts a break before "{" and adds none after it, so
    // the caret ends at (1, 2), after the brace.
    QTest::newRow("append after a last line with text")
        << u"a\nb"_s << QPoint(0, 0) << QPoint(0, 0) << true << QStringList{u"{"_s} << u"a\nb\n{"_s
        << QPoint(1, 2);
    // When the text ends with an empty line, appended lines go before it. The text keeps its final
    // break and the caret stays on that empty line, at (0, 4).
    QTest::newRow("append before the final empty line")
        << u"a\nb\n"_s << QPoint(0, 0) << QPoint(0, 0) << true << QStringList{u"{"_s, u"}"_s}
        << u"a\nb\n{\n}\n"_s << QPoint(0, 4);
    QTest::newRow("append keeps earlier empty lines where they are")
        << u"a\n\n"_s << QPoint(0, 0) << QPoint(0, 0) << true << QStringList{u"x"_s}
        << u"a\n\nx\n"_s << QPoint(0, 3);
    QTest::newRow("append to an empty editor")
        << QString() << QPoint(0, 0) << QPoint(0, 0) << true << QStringList{u"exit;"_s}
        << u"exit;\n"_s << QPoint(0, 1);
    QTest::newRow("lines take the indentation of the line they go above")
        << u"a\n    b\nc"_s << QPoint(2, 1) << QPoint(2, 1) << false
        << QStringList{u"if(x){"_s, u"//код на выполнение"_s, u"}"_s}
        << u"a\n    if(x){\n    //код на выполнение\n    }\n    b\nc"_s << QPoint(0, 4);
    // The target line starts with a tab. x=1; takes the tab, the empty line gets no whitespace,
    // and the #define line is left at column 0.
    QTest::newRow("an empty line stays empty, #define stays at the start")
        << u"\tb"_s << QPoint(0, 0) << QPoint(0, 0) << false
        << QStringList{u"x=1;"_s, QString(), u"#define scr"_s} << u"\tx=1;\n\n#define scr\n\tb"_s
        << QPoint(0, 3);
    // Appending takes the two spaces of the caret's line "  a", not the empty prefix of the last
    // line "b". The caret ends at (3, 2), just after "  c".
    QTest::newRow("append takes the caret line's indentation")
        << u"  a\nb"_s << QPoint(1, 0) << QPoint(1, 0) << true << QStringList{u"c"_s}
        << u"  a\nb\n  c"_s << QPoint(3, 2);
  }

  // Each line goes in through its own call, so the checks also cover where one call leaves the
  // caret for the next.
  void insertsLines() {
    QFETCH(QString, text);
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, caret);
    QFETCH(bool, append);
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QFETCH(QPoint, expected_caret);

    QPlainTextEdit editor(text);
    Select(editor, anchor, caret);
    for (const QString& line : lines) {
      if (append)
        AppendLine(editor, line);
      else
        InsertAtCaretLine(editor, line);
    }
    QCOMPARE(editor.toPlainText(), expected);
    QCOMPARE(Caret(editor), expected_caret);
    QVERIFY(!editor.textCursor().hasSelection());
  }

  // The typed " me" is made before the group opens. Undoing once must remove all three inserted
  // lines but keep that typing.
  void oneActionIsOneUndoStep() {
    QPlainTextEdit editor(u"keep"_s);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, u" me"_s);
    {
      // The braces bound the group, so all three inserts are made inside it and the group ends
      // before undo runs.
      UndoGroup undo(editor);
      InsertAtCaretLine(editor, u"if(x){"_s);
      InsertAtCaretLine(editor, u"//код на выполнение"_s);
      InsertAtCaretLine(editor, u"}"_s);
    }
    // Three inserted lines plus the original "keep me" line.
    QCOMPARE(editor.document()->blockCount(), 4);
    editor.undo();
    QCOMPARE(editor.toPlainText(), u"keep me"_s);
  }

  // The lines of one action line up, though appending moves the caret to a
  // line of another indentation.
  void linesOfOneActionLineUp_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("condition block above the caret's line")
        << u"Image25"_s << u"{\n    if(a>b){\n    //код на выполнение\n    }\n    x=1;\n}\n"_s;
    QTest::newRow("two appended lines")
        << u"Image15"_s << u"{\n    x=1;\n}\n    x=xstart;\n    y=ystart;\n"_s;
  }
  void linesOfOneActionLineUp() {
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QPlainTextEdit editor(u"{\n    x=1;\n}\n"_s);
    // The caret starts at the beginning of "    x=1;", so that line's four spaces are the
    // indentation every line of the action must take.
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(1)));
    ParameterDialog dialog(&editor);
    const Action* action = FindAction(id, ActiveVersion());
    QVERIFY(action);
    // Actions with a dialog are filled in and accepted through it. The rest run at once against
    // the editor.
    if (action->dialog) {
      dialog.Configure(*action);
      // The text put in edit 1 appears in the expected output as the condition "if(a>b){".
      dialog.Edit(1)->setText(u"a>b"_s);
      dialog.AcceptParameters();
    } else {
      RunAction(*action, dialog, editor);
    }
    QCOMPARE(editor.toPlainText(), expected);
    // One undo must take back every line the action wrote.
    editor.undo();
    QCOMPARE(editor.toPlainText(), u"{\n    x=1;\n}\n"_s);
  }

  // Only a case-sensitive "cl" at the very start becomes "c_". The rest is lower-cased, and "$"
  // hex values are lower-cased as well.
  void colourNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gml");
    QTest::newRow("basic") << u"clRed"_s << u"c_red"_s;
    QTest::newRow("mixed case rest") << u"clMoneyGreen"_s << u"c_moneygreen"_s;
    QTest::newRow("hexadecimal") << u"$00FF8040"_s << u"$00ff8040"_s;
    QTest::newRow("prefix is case-sensitive") << u"CLRed"_s << u"clred"_s;
    QTest::newRow("only at the start") << u"xclRed"_s << u"xclred"_s;
    QTest::newRow("bare prefix") << u"cl"_s << u"c_"_s;
    // Ж is kept upper case, so the lower-casing touches only ASCII letters.
    QTest::newRow("non-ASCII letters kept") << u"clЖ"_s << u"c_Ж"_s;
  }
  void colourNames() {
    QFETCH(QString, name);
    QFETCH(QString, gml);
    QCOMPARE(ColorNameToGml(name), gml);
  }

  void colourIdentifiers() {
    QCOMPARE(ColorToIdent(ToTColor(QColor(255, 0, 0))), u"clRed"_s);
    QCOMPARE(ColorToIdent(ToTColor(QColor(166, 202, 240))), u"clSkyBlue"_s);
    QCOMPARE(ColorToIdent(0xFF000005u), u"clWindow"_s);
    QCOMPARE(ColorNameToGml(ColorToIdent(0xFF000005u)), u"c_window"_s);
    // A colour with no name is written as "$00" followed by blue, green and red: QColor(64, 128,
    // 255) gives FF, 80 and 40.
    QCOMPARE(ColorToIdent(ToTColor(QColor(64, 128, 255))), u"$00FF8040"_s);
  }

  void dialogColoursAreGml_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("gml");
    QTest::newRow("white") << QColor(Qt::white) << u"c_white"_s;
    QTest::newRow("pure red") << QColor(255, 0, 0) << u"c_red"_s;
    QTest::newRow("silver") << QColor(192, 192, 192) << u"c_silver"_s;
    // Hex output is lower case, in the same blue, green, red order: (64, 128, 255) gives
    // $00ff8040.
    QTest::newRow("other colour") << QColor(64, 128, 255) << u"$00ff8040"_s;
    // GML has no constants for these four, so they are written as numbers.
    QTest::newRow("sky blue") << QColor(166, 202, 240) << u"$00f0caa6"_s;
    QTest::newRow("money green") << QColor(192, 220, 192) << u"$00c0dcc0"_s;
    // Cream (255, 251, 240) is written blue first: f0, fb, ff gives $00f0fbff.
    QTest::newRow("cream") << QColor(255, 251, 240) << u"$00f0fbff"_s;
    QTest::newRow("medium grey") << QColor(160, 160, 164) << u"$00a4a0a0"_s;
  }
  void dialogColoursAreGml() {
    QFETCH(QColor, colour);
    QFETCH(QString, gml);
    QCOMPARE(GmlColour(colour), gml);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::InsertionTest)
#include "test_insertion.moc"
