// Indentation in the editor: Enter keeps it and opens blocks, "}" closes them,
// Tab and Shift+Tab move lines, Ctrl+/ comments them; each is one undo step.

#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include "editor/CodeEditor.h"
#include "editor/Indentation.h"
#include "search/FindBar.h"
#include "tests/support/EditorWindow.h"
#include "window/EditorFrame.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using Window = EditorWindow;

// Text with "|" for the caret and "@" for the other end of the selection.
void Put(CodeEditor& editor, QString text) {
  // The text must hold one "|"; the "@" is optional.
  const qsizetype caret_mark = text.indexOf(u'|');
  const qsizetype anchor_mark = text.indexOf(u'@');
  text.remove(u'|');
  text.remove(u'@');
  // Each mark's place without the other mark.
  const qsizetype caret = caret_mark - (anchor_mark >= 0 && anchor_mark < caret_mark ? 1 : 0);
  // Without "@" the anchor is the caret, so nothing is selected.
  const qsizetype anchor =
      anchor_mark < 0 ? caret : anchor_mark - (caret_mark < anchor_mark ? 1 : 0);
  editor.setPlainText(text);
  QTextCursor cursor(editor.document());
  // The anchor is set first and then the caret with KeepAnchor, so a selection can run either way.
  cursor.setPosition(int(anchor));
  cursor.setPosition(int(caret), QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
}

QString Get(const CodeEditor& editor) {
  QString text = editor.toPlainText();
  const QTextCursor cursor = editor.textCursor();
  const int caret = cursor.position();
  const int anchor = cursor.anchor();
  // With no selection, only the "|" is added.
  if (anchor == caret) return text.insert(caret, u'|');
  // The later mark first, so the earlier one keeps its place.
  if (anchor > caret) return text.insert(anchor, u'@').insert(caret, u'|');
  return text.insert(caret, u'|').insert(anchor, u'@');
}

// Presses keys written as "<enter>", "<tab>", "<shift+tab>", "<ctrl+/>" or
// typed text.
void Press(QWidget* widget, const QString& keys) {
  // A "<" starts a key name that runs to the next ">", and names not listed are skipped. Anything
  // else is typed one character at a time, so a literal "<" cannot be typed.
  qsizetype i = 0;
  while (i < keys.size()) {
    if (keys[i] == u'<') {
      const qsizetype end = keys.indexOf(u'>', i + 1);
      const QString name = keys.sliced(i + 1, end - i - 1);
      if (name == u"enter") QTest::keyClick(widget, Qt::Key_Return);
      if (name == u"tab") QTest::keyClick(widget, Qt::Key_Tab);
      // Shift+Tab is sent as Backtab with Shift held.
      if (name == u"shift+tab") QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
      if (name == u"ctrl+/") QTest::keyClick(widget, Qt::Key_Slash, Qt::ControlModifier);
      i = end + 1;
    } else {
      QTest::keyClicks(widget, keys.sliced(i, 1));
      ++i;
    }
  }
}

}  // namespace

class IndentationTest : public QObject {
  Q_OBJECT

 private slots:
  void opensBlock_data() {
    // Columns: the line, whether it starts inside a block comment, and whether it opens a block.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("in_comment");
    QTest::addColumn<bool>("opens");
    QTest::newRow("brace") << u"if (a) {"_s << false << true;
    QTest::newRow("trailing spaces") << u"if (a) {  \t"_s << false << true;
    QTest::newRow("trailing line comment") << u"with (obj) { // all of them"_s << false << true;
    QTest::newRow("trailing block comment") << u"repeat (3) { /* x */ "_s << false << true;
    QTest::newRow("begin") << u"if a then begin"_s << false << true;
    QTest::newRow("begin alone") << u"begin"_s << false << true;
    // "begin" counts only as a whole word.
    QTest::newRow("a word ending in begin") << u"x = mybegin"_s << false << false;
    QTest::newRow("closed block") << u"if (a) { b = 1; }"_s << false << false;
    QTest::newRow("brace in a string") << u"s = \"{\""_s << false << false;
    QTest::newRow("brace in an open string") << u"s = \"{"_s << false << false;
    QTest::newRow("brace in a comment") << u"x = 1; // {"_s << false << false;
    QTest::newRow("brace in a comment from above") << u"still a comment {"_s << true << false;
    // The comment from above closes on this line, so the brace after it is code.
    QTest::newRow("that comment closed") << u"*/ if (a) {"_s << true << true;
    QTest::newRow("empty") << QString() << false << false;
  }
  void opensBlock() {
    QFETCH(QString, line);
    QFETCH(bool, in_comment);
    QFETCH(bool, opens);
    QCOMPARE(OpensBlock(line, in_comment ? LineState::BlockComment : LineState::Code), opens);
  }

  void lastLevel_data() {
    QTest::addColumn<QString>("indent");
    QTest::addColumn<int>("length");
    // LastLevelLength is how much indentation one level back removes. As the rows show, a tab is
    // one and spaces go back to the previous multiple of four: eight spaces give 4 and six give 2.
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("a tab") << u"\t\t"_s << 1;
    QTest::newRow("four spaces") << u"        "_s << 4;
    QTest::newRow("back to a multiple of four") << u"      "_s << 2;
    QTest::newRow("spaces after a tab") << u"\t   "_s << 3;
  }
  void lastLevel() {
    QFETCH(QString, indent);
    QFETCH(int, length);
    QCOMPARE(LastLevelLength(indent), length);
  }

  void keys_data() {
    QTest::addColumn<QString>("before");  // "|" caret, "@" selection's other end
    // Whether a new level is a tab instead of four spaces.
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");

    // Enter
    QTest::newRow("Enter keeps the indentation")
        << u"    x = 1;|"_s << false << u"<enter>"_s << u"    x = 1;\n    |"_s;
    QTest::newRow("Enter keeps tabs and spaces as they are")
        << u"\t  x = 1;|"_s << false << u"<enter>"_s << u"\t  x = 1;\n\t  |"_s;
    // The line's two spaces are kept and four more added, making six.
    QTest::newRow("Enter after { adds a level")
        << u"  if (a) {|"_s << false << u"<enter>"_s << u"  if (a) {\n      |"_s;
    QTest::newRow("a tab when told")
        << u"\tif (a) { // go|"_s << true << u"<enter>"_s << u"\tif (a) { // go\n\t\t|"_s;
    QTest::newRow("after begin") << u"if a then begin|"_s << false << u"<enter>"_s
                                 << u"if a then begin\n    |"_s;
    // The text after the caret moves to the new line, behind the new indentation.
    QTest::newRow("in mid-line, the rest moves down")
        << u"    if (a) {|b = 1;"_s << false << u"<enter>"_s << u"    if (a) {\n        |b = 1;"_s;
    QTest::newRow("a brace in a string opens nothing")
        << u"  s = \"{\";|"_s << false << u"<enter>"_s << u"  s = \"{\";\n  |"_s;
    // The selection is replaced first, and Enter then keeps the line's four spaces.
    QTest::newRow("Enter over a selection")
        << u"    a@bc|d"_s << false << u"<enter>"_s << u"    a\n    |d"_s;
    // "end" typed on the indented line goes back a level when Enter follows it.
    QTest::newRow("end goes back a level, as } does")
        << u"begin|"_s << false << u"<enter>x<enter>end<enter>"_s << u"begin\n    x\nend\n|"_s;
    QTest::newRow("end inside a name or after code stays put")
        << u"    x = 1; end|"_s << false << u"<enter>"_s << u"    x = 1; end\n    |"_s;
    QTest::newRow("end in a comment from above stays put")
        << u"/*\n    end|"_s << false << u"<enter>"_s << u"/*\n    end\n    |"_s;
    // The "}" typed right after Enter's indentation takes that indentation back a level.
    QTest::newRow("typing goes on after the indentation")
        << u"{|"_s << false << u"<enter>x<enter>}"_s << u"{\n    x\n}|"_s;

    // "}"
    QTest::newRow("} first on its line goes back a level")
        << u"        |"_s << false << u"}"_s << u"    }|"_s;
    // A "}" first on its line removes LastLevelLength of the indentation before it; after text, or
    // inside a comment from above, it is typed as it is.
    QTest::newRow("} after a tab") << u"\t\t|"_s << true << u"}"_s << u"\t}|"_s;
    QTest::newRow("} back to a multiple of four") << u"      |"_s << false << u"}"_s << u"    }|"_s;
    QTest::newRow("} after text stays put") << u"    a|"_s << false << u"}"_s << u"    a}|"_s;
    QTest::newRow("} without indentation") << u"|"_s << false << u"}"_s << u"}|"_s;
    QTest::newRow("} in a comment from above")
        << u"/*\n    |"_s << false << u"}"_s << u"/*\n    }|"_s;

    // Tab and Shift+Tab
    QTest::newRow("Tab without a selection is a tab")
        << u"a|b"_s << false << u"<tab>"_s << u"a\t|b"_s;
    // A selection within one line is replaced by a tab.
    QTest::newRow("Tab within one line replaces it")
        << u"a@bc|d"_s << false << u"<tab>"_s << u"a\t|d"_s;
    // Empty lines get no indentation, and the selection is widened to cover the changed lines from
    // the start of the first one.
    QTest::newRow("Tab indents the selected lines, not empty ones")
        << u"a@1\n\nb\n  c|2\nd"_s << false << u"<tab>"_s << u"@    a1\n\n    b\n      c2|\nd"_s;
    QTest::newRow("Tab with tabs, selected upwards")
        << u"a|1\nb@2"_s << true << u"<tab>"_s << u"|\ta1\n\tb2@"_s;
    // A selection that ends at column 0 of a line does not include that line.
    QTest::newRow("a selection ending at a line's start leaves that line")
        << u"@a\nb\n|c"_s << false << u"<tab>"_s << u"@    a\n    b\n|c"_s;
    // Each line loses its last level: the tab, four spaces, or two of the six.
    QTest::newRow("Shift+Tab outdents the selected lines")
        << u"@    a\n\tb\n      c\nd|"_s << false << u"<shift+tab>"_s << u"@a\nb\n    c\nd|"_s;
    QTest::newRow("Shift+Tab without a selection: the caret's line")
        << u"x\n        a|b\ny"_s << false << u"<shift+tab>"_s << u"x\n    a|b\ny"_s;
    QTest::newRow("Shift+Tab with nothing to take")
        << u"a|b"_s << false << u"<shift+tab>"_s << u"a|b"_s;

    // Ctrl+/
    QTest::newRow("comment the caret's line")
        << u"    x = 1;|"_s << false << u"<ctrl+/>"_s << u"    // x = 1;|"_s;
    // The smallest indentation among the non-blank lines here is 2, so "// " goes in at column 2
    // of each of them; lines of only whitespace are left as they are.
    QTest::newRow("comment at the smallest indentation, blank lines left")
        << u"@    a\n\n  b\n\t\n      c|"_s << false << u"<ctrl+/>"_s
        << u"@  //   a\n\n  // b\n\t\n  //     c|"_s;
    // Uncommenting removes "//" and at most one space after it, so "  //  c" keeps one of its two
    // spaces.
    QTest::newRow("uncomment when every line is commented")
        << u"@  // a\n\n  //b\n  //  c|"_s << false << u"<ctrl+/>"_s << u"@  a\n\n  b\n   c|"_s;
    // "b" is not commented, so every line gets "// ", even one that already has it.
    QTest::newRow("one line not commented: comment them all")
        << u"@// a\nb|"_s << false << u"<ctrl+/>"_s << u"@// // a\n// b|"_s;
    QTest::newRow("uncomment the caret's line")
        << u"x\n    //| y = 1;"_s << false << u"<ctrl+/>"_s << u"x\n    |y = 1;"_s;
    QTest::newRow("a blank line is left alone") << u"  |"_s << false << u"<ctrl+/>"_s << u"  |"_s;
  }
  void keys() {
    QFETCH(QString, before);
    QFETCH(bool, tabs);
    QFETCH(QString, keys);
    QFETCH(QString, after);

    Window window;
    window.show();
    CodeEditor& editor = *window.Editor();
    editor.SetIndentWithTabs(tabs);
    QCOMPARE(editor.IndentWithTabs(), tabs);
    Put(editor, before);
    // The text before the keys, for the undo check.
    const QString text = editor.toPlainText();
    Press(&editor, keys);
    QCOMPARE(Get(editor), after);
    // Each key is one undo step.
    if (keys.size() == 1 || (keys.startsWith(u'<') && keys.indexOf(u'>') == keys.size() - 1)) {
      editor.undo();
      QCOMPARE(editor.toPlainText(), text);
    }
  }

  // What is typed after Enter or "}" is a step of its own.
  void typingAfterwardsIsItsOwnUndoStep() {
    Window window;
    window.show();
    CodeEditor& editor = *window.Editor();
    Put(editor, u"{|"_s);
    // The "}" typed at column 4 after Enter goes back to column 0, and the ";" follows it.
    Press(&editor, u"<enter>a;<enter>};"_s);
    QCOMPARE(Get(editor), u"{\n    a;\n};|"_s);
    // Each undo takes back one step: the ";", then the "}" with its outdent, the second Enter with
    // its indentation, the typed "a;", and finally the first Enter.
    const QStringList steps = {u"{\n    a;\n}"_s, u"{\n    a;\n    "_s, u"{\n    a;"_s,
                               u"{\n    "_s, u"{"_s};
    for (const QString& step : steps) {
      editor.undo();
      QCOMPARE(editor.toPlainText(), step);
    }
  }

  void onlyTheEditorIndents() {
    Window window;
    window.show();
    CodeEditor& editor = *window.Editor();
    Put(editor, u"    if (a) {|"_s);
    // Enter in the find bar finds; in the hint list it inserts the hint.
    window.frame->Search()->OpenFind();
    // The find bar gets the text and Enter, with the editor's caret left after the "{".
    QTest::keyClicks(window.frame->Search()->FindField(), u"if"_s);
    QTest::keyClick(window.frame->Search()->FindField(), Qt::Key_Return);
    // Enter in the find field leaves the editor's text as it was, with no new line or indentation.
    QCOMPARE(editor.toPlainText(), u"    if (a) {"_s);
    window.frame->Search()->Close();

    // A read-only editor takes no indentation either.
    Put(editor, u"    x|"_s);
    editor.setReadOnly(true);
    // None of these keys may change a read-only editor's text.
    for (const QString& keys : {u"<enter>"_s, u"<shift+tab>"_s, u"<ctrl+/>"_s})
      Press(&editor, keys);
    QCOMPARE(editor.toPlainText(), u"    x"_s);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::IndentationTest)
#include "test_indentation.moc"
