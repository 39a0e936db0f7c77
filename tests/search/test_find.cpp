// The find bar on a real editor: next and previous, match case, whole words,
// regular expressions, wrap-around, "N из M", the marks on the matches in
// view, replace and replace all as one undo step; going to a line; and the
// bar's texts in the chosen language.

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include "editor/GoToLine.h"
#include "i18n/Language.h"
#include "search/FindBar.h"
#include "ui/Questions.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// An editor with its find bar, as the editor frame holds them.
struct Fixture {
  QWidget window;
  QPlainTextEdit* editor = new QPlainTextEdit(&window);
  FindBar* bar = new FindBar(editor, &window);

  explicit Fixture(const QString& text) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(editor);
    layout->addWidget(bar);
    editor->setPlainText(text);
  }
  void Select(int anchor, int position) {
    QTextCursor cursor(editor->document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
  }
  QPair<int, int> Selection() const {
    return {editor->textCursor().selectionStart(), editor->textCursor().selectionEnd()};
  }
  // The options named in `flags`: "case", "word", "regex", "nowrap".
  void SetOptions(const QString& flags) {
    bar->MatchCase()->setChecked(flags.contains(u"case"_s));
    bar->WholeWord()->setChecked(flags.contains(u"word"_s));
    bar->RegularExpression()->setChecked(flags.contains(u"regex"_s));
    bar->WrapAround()->setChecked(!flags.contains(u"nowrap"_s));
  }
  // The marked matches, as the text each covers, in document order.
  QStringList Marked() const {
    QStringList marked;
    for (const QTextEdit::ExtraSelection& mark : editor->extraSelections())
      marked << mark.cursor.selectedText();
    return marked;
  }
};

}  // namespace

class FindTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void findsFromTheCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("anchor");  // the selection before the search
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("options");  // as Fixture::SetOptions takes them
    QTest::addColumn<int>("start");        // the match selected, or -1
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("status");

    const QString three = u"abc abc abc"_s;
    QTest::newRow("next after the caret")
        << three << u"abc"_s << 1 << 1 << false << QString() << 4 << 7 << QString();
    QTest::newRow("next after the selected match")
        << three << u"abc"_s << 4 << 7 << false << QString() << 8 << 11 << QString();
    QTest::newRow("previous before the selected match")
        << three << u"abc"_s << 8 << 11 << true << QString() << 4 << 7 << QString();
    QTest::newRow("case ignored by default")
        << u"x ABC"_s << u"abc"_s << 0 << 0 << false << QString() << 2 << 5 << QString();
    QTest::newRow("match case skips other cases")
        << u"Abc ABC abc"_s << u"abc"_s << 0 << 0 << false << u"case"_s << 8 << 11 << QString();
    QTest::newRow("Cyrillic without case") << u"Привет ПРИВЕТ"_s << u"привет"_s << 1 << 1 << false
                                           << QString() << 7 << 13 << QString();
    QTest::newRow("next wraps to the start") << u"abc x"_s << u"abc"_s << 0 << 3 << false
                                             << QString() << 0 << 3 << u"продолжено с начала"_s;
    QTest::newRow("previous wraps to the end")
        << three << u"abc"_s << 0 << 3 << true << QString() << 8 << 11 << u"продолжено с конца"_s;
    QTest::newRow("without wrap the end is the end")
        << u"abc x"_s << u"abc"_s << 4 << 4 << false << u"nowrap"_s << -1 << -1
        << u"достигнут конец скрипта"_s;
    QTest::newRow("without wrap the start is the start")
        << three << u"abc"_s << 2 << 2 << true << u"nowrap"_s << -1 << -1
        << u"достигнуто начало скрипта"_s;
    QTest::newRow("not found anywhere")
        << three << u"abd"_s << 0 << 0 << false << QString() << -1 << -1 << QString();
    QTest::newRow("over several lines")
        << u"a\nfoo\r\nfoo"_s << u"foo"_s << 2 << 5 << false << QString() << 6 << 9 << QString();
    QTest::newRow("previous on an earlier line")
        << u"foo\nbar\nfoo"_s << u"foo"_s << 8 << 11 << true << QString() << 0 << 3 << QString();
    QTest::newRow("a no-break space is not a space")
        << u"a\u00A0b a b"_s << u"a b"_s << 0 << 0 << false << QString() << 4 << 7 << QString();

    // Whole words: no match begins or ends inside a name.
    const QString names = u"hp_max = hp + php(ПЕРЕhp, hp);"_s;
    QTest::newRow("whole word skips names")
        << names << u"hp"_s << 0 << 0 << false << u"word"_s << 9 << 11 << QString();
    QTest::newRow("whole word: Cyrillic letters are name letters too")
        << names << u"hp"_s << 11 << 11 << false << u"word"_s << 26 << 28 << QString();
    QTest::newRow("whole word backwards")
        << names << u"hp"_s << 26 << 28 << true << u"word"_s << 9 << 11 << QString();
    QTest::newRow("whole word around signs")
        << u"a+=1; b+=2"_s << u"+="_s << 2 << 2 << false << u"word"_s << 7 << 9 << QString();
    QTest::newRow("whole word nowhere")
        << u"hp_max"_s << u"hp"_s << 0 << 0 << false << u"word"_s << -1 << -1 << QString();

    // Regular expressions, each line on its own.
    QTest::newRow("regex") << u"a1 b22 c333"_s << u"[a-z]\\d{2,}"_s << 0 << 0 << false << u"regex"_s
                           << 3 << 6 << QString();
    QTest::newRow("regex backwards")
        << u"x1 x2 x3"_s << u"x\\d"_s << 6 << 8 << true << u"regex"_s << 3 << 5 << QString();
    QTest::newRow("regex ignores case unless asked")
        << u"Score score"_s << u"s\\w+"_s << 0 << 0 << false << u"regex"_s << 0 << 5 << QString();
    QTest::newRow("regex with match case") << u"Score score"_s << u"s\\w+"_s << 0 << 0 << false
                                           << u"regex case"_s << 6 << 11 << QString();
    QTest::newRow("^ is each line's start")
        << u"x = 1;\ny = 2;"_s << u"^\\w"_s << 1 << 1 << false << u"regex"_s << 7 << 8 << QString();
    QTest::newRow("no match over a line end")
        << u"ab\ncd"_s << u"b\\s*c"_s << 0 << 0 << false << u"regex"_s << -1 << -1 << QString();
    QTest::newRow("empty matches are no matches")
        << u"abc"_s << u"z*"_s << 0 << 0 << false << u"regex"_s << -1 << -1 << QString();
    QTest::newRow("regex, whole words")
        << u"hp_max hp"_s << u"h."_s << 0 << 0 << false << u"regex word"_s << 7 << 9 << QString();
    QTest::newRow("regex characters are plain text without the option")
        << u"a.b axb"_s << u"a.b"_s << 1 << 1 << false << QString() << 0 << 3
        << u"продолжено с начала"_s;
  }
  void findsFromTheCaret() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(bool, backward);
    QFETCH(QString, options);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, status);

    Fixture f(text);
    f.Select(anchor, position);
    f.bar->OpenFind();
    f.bar->FindField()->setText(needle);
    f.SetOptions(options);
    // Enter finds the next match, Shift+Enter the previous one.
    QTest::keyClick(f.bar->FindField(), Qt::Key_Return,
                    backward ? Qt::ShiftModifier : Qt::NoModifier);
    const QPair<int, int> expected =
        start < 0 ? QPair<int, int>(qMin(anchor, position), qMax(anchor, position))
                  : QPair<int, int>(start, end);
    QCOMPARE(f.Selection(), expected);
    QCOMPARE(f.bar->Status()->text(), status);
    if (start < 0 && status.isEmpty()) QCOMPARE(f.bar->Count()->text(), u"Не найдено"_s);
  }

  void opensWithTheSelectionAndClosesToTheEditor() {
    Fixture f(u"first line\nsecond"_s);
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.Select(6, 10);
    f.bar->OpenFind();
    QVERIFY(f.bar->isVisible());
    QVERIFY(!f.bar->ReplaceMode());
    QCOMPARE(f.bar->FindField()->text(), u"line"_s);
    QCOMPARE(f.bar->FindField()->selectedText(), u"line"_s);  // typing replaces it
    // A selection over a line end is no search text: the last one stays.
    f.Select(6, 13);
    f.bar->OpenReplace();
    QVERIFY(f.bar->ReplaceMode());
    QCOMPARE(f.bar->FindField()->text(), u"line"_s);
    QTest::keyClick(f.bar->FindField(), Qt::Key_Escape);
    QVERIFY(!f.bar->isVisible());
    QVERIFY(f.editor->hasFocus());
  }

  void findNextWhileClosedUsesTheLastSearch() {
    Fixture f(u"ab ab"_s);
    f.window.show();
    f.bar->FindNext();  // nothing searched yet: the bar opens to ask
    QVERIFY(f.bar->isVisible());
    f.bar->FindField()->setText(u"ab"_s);
    f.bar->Close();
    f.bar->FindNext();
    QCOMPARE(f.Selection(), (QPair<int, int>(0, 2)));
    f.bar->FindNext();
    QCOMPARE(f.Selection(), (QPair<int, int>(3, 5)));
    QVERIFY(!f.bar->isVisible());
    // When nothing is found the bar comes up to say so.
    f.bar->FindField()->setText(u"zz"_s);
    f.bar->FindPrevious();
    QVERIFY(f.bar->isVisible());
    QCOMPARE(f.bar->Count()->text(), u"Не найдено"_s);
    f.bar->FindField()->setText(u"z"_s);  // a new search text clears the message
    QCOMPARE(f.bar->Count()->text(), QString());
  }

  void replaceReplacesTheSelectedMatchThenMovesOn() {
    Fixture f(u"x = a; y = A; z = b;"_s);
    f.bar->OpenReplace();
    f.bar->FindField()->setText(u"a"_s);
    f.bar->ReplaceField()->setText(u"value"_s);
    f.bar->Replace();  // the caret is no match yet: only select the first
    QCOMPARE(f.editor->toPlainText(), u"x = a; y = A; z = b;"_s);
    QCOMPARE(f.editor->textCursor().selectedText(), u"a"_s);
    QTest::keyClick(f.bar->ReplaceField(), Qt::Key_Return);  // Enter replaces
    QCOMPARE(f.editor->toPlainText(), u"x = value; y = A; z = b;"_s);
    QCOMPARE(f.editor->textCursor().selectedText(), u"A"_s);
    f.bar->MatchCase()->setChecked(true);  // "A" is no longer a match
    f.bar->Replace();
    QCOMPARE(f.editor->toPlainText(), u"x = value; y = A; z = b;"_s);
    QCOMPARE(f.editor->textCursor().selectedText(), u"a"_s);  // in "value", wrapped around
    f.editor->undo();
    QCOMPARE(f.editor->toPlainText(), u"x = a; y = A; z = b;"_s);
  }

  void replaceAllIsOneUndoStep_data() {
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("options");  // as Fixture::SetOptions takes them
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("status");

    const QString script = u"hp -= 1;\nif hp < 0 HP = 0; // Hp\n"_s;
    QTest::newRow("every case, every line")
        << script << u"hp"_s << u"health"_s << QString()
        << u"health -= 1;\nif health < 0 health = 0; // health\n"_s << u"Заменено: 4"_s;
    QTest::newRow("match case") << script << u"hp"_s << u"health"_s << u"case"_s
                                << u"health -= 1;\nif health < 0 HP = 0; // Hp\n"_s
                                << u"Заменено: 2"_s;
    QTest::newRow("a replacement holding the needle is not searched again")
        << script << u"hp"_s << u"hphp"_s << u"case"_s
        << u"hphp -= 1;\nif hphp < 0 HP = 0; // Hp\n"_s << u"Заменено: 2"_s;
    QTest::newRow("replaced by nothing") << script << u" "_s << QString() << QString()
                                         << u"hp-=1;\nifhp<0HP=0;//Hp\n"_s << u"Заменено: 10"_s;
    QTest::newRow("nothing to replace")
        << script << u"mp"_s << u"x"_s << QString() << script << QString();
    QTest::newRow("whole words") << u"hp = hp_max; php(hp);"_s << u"hp"_s << u"health"_s
                                 << u"word"_s << u"health = hp_max; php(health);"_s
                                 << u"Заменено: 2"_s;
    QTest::newRow("regex groups and the whole match")
        << u"a[1] = b[22];"_s << u"(\\w)\\[(\\d+)\\]"_s << u"\\1_\\2 /*\\0*/"_s << u"regex"_s
        << u"a_1 /*a[1]*/ = b_22 /*b[22]*/;"_s << u"Заменено: 2"_s;
    QTest::newRow("regex: a doubled backslash, a group that is not there")
        << u"x1 y2"_s << u"(\\d)"_s << u"\\\\\\1\\9\\x"_s << u"regex"_s << u"x\\1\\x y\\2\\x"_s
        << u"Заменено: 2"_s;
    QTest::newRow("regex, line by line")
        << u"  hp = 1;\nhp = 2;"_s << u"^\\s*hp"_s << u"HP"_s << u"regex case"_s
        << u"HP = 1;\nHP = 2;"_s << u"Заменено: 2"_s;
    QTest::newRow("an invalid regex replaces nothing")
        << script << u"hp("_s << u"x"_s << u"regex"_s << script
        << u"Ошибка в регулярном выражении, символ 4"_s;
  }
  void replaceAllIsOneUndoStep() {
    QFETCH(QString, original);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QString, options);
    QFETCH(QString, result);
    QFETCH(QString, status);

    Fixture f(original);
    f.editor->moveCursor(QTextCursor::End);
    f.editor->insertPlainText(u"!"_s);  // an earlier step that must survive the undo
    f.bar->OpenReplace();
    f.bar->FindField()->setText(needle);
    f.bar->ReplaceField()->setText(replacement);
    f.SetOptions(options);
    f.bar->ReplaceAll();
    QCOMPARE(f.editor->toPlainText(), result + u"!"_s);
    QCOMPARE(f.bar->Status()->text(), status);
    if (result != original) {
      f.editor->undo();
      QCOMPARE(f.editor->toPlainText(), original + u"!"_s);
      f.editor->redo();
      QCOMPARE(f.editor->toPlainText(), result + u"!"_s);
    } else if (status.isEmpty()) {
      QCOMPARE(f.bar->Count()->text(), u"Не найдено"_s);
    }
  }

  void replaceOneAtATimeWithGroups() {
    Fixture f(u"a[1] b[2]"_s);
    f.bar->OpenReplace();
    f.bar->FindField()->setText(u"(\\w)\\[(\\d)\\]"_s);
    f.bar->ReplaceField()->setText(u"\\2\\1"_s);
    f.SetOptions(u"regex"_s);
    f.bar->Replace();  // selects the first match
    f.bar->Replace();
    QCOMPARE(f.editor->toPlainText(), u"1a b[2]"_s);
    QCOMPARE(f.editor->textCursor().selectedText(), u"b[2]"_s);
    // A selection the pattern does not match as a whole is not replaced.
    f.Select(4, 7);
    f.bar->Replace();
    QCOMPARE(f.editor->toPlainText(), u"1a b[2]"_s);
    QCOMPARE(f.editor->textCursor().selectedText(), u"b[2]"_s);
  }

  // An invalid pattern says so in the bar and finds nothing.
  void anInvalidRegexFindsNothing() {
    Fixture f(u"if (a) b();"_s);
    f.window.show();
    f.bar->OpenFind();
    f.SetOptions(u"regex"_s);
    f.bar->FindField()->setText(u"(a"_s);
    QCOMPARE(f.bar->Status()->text(), u"Ошибка в регулярном выражении, символ 3"_s);
    QVERIFY(f.bar->Status()->isVisible());
    f.bar->FindNext();
    f.bar->FindPrevious();
    QCOMPARE(f.Selection(), (QPair<int, int>(0, 0)));
    QCOMPARE(f.bar->Status()->text(), u"Ошибка в регулярном выражении, символ 3"_s);
    QTest::qWait(20);
    QCOMPARE(f.bar->Count()->text(), QString());
    QVERIFY(f.Marked().isEmpty());
    // As plain text it is found.
    f.SetOptions(QString());
    QVERIFY(f.bar->Status()->isHidden());
    f.bar->FindNext();
    QCOMPARE(f.Selection(), (QPair<int, int>(3, 5)));
  }

  // "N из M" counts in the background and follows the selection and the text.
  void countsTheMatches() {
    Fixture f(u"hp = hp_max;\nhp += 1;"_s);
    f.window.show();
    f.bar->OpenFind();
    f.bar->FindField()->setText(u"hp"_s);
    QTRY_COMPARE(f.bar->Count()->text(), u"? из 3"_s);  // the caret is on no match
    QCOMPARE(f.bar->Count()->toolTip(), u"Совпадений: 3"_s);
    f.bar->FindNext();
    QCOMPARE(f.bar->Count()->text(), u"1 из 3"_s);
    f.bar->FindNext();
    f.bar->FindNext();
    QCOMPARE(f.bar->Count()->text(), u"3 из 3"_s);
    f.bar->FindNext();  // wrapped around
    QCOMPARE(f.bar->Count()->text(), u"1 из 3"_s);
    f.bar->WholeWord()->setChecked(true);
    QTRY_COMPARE(f.bar->Count()->text(), u"1 из 2"_s);
    f.bar->FindPrevious();
    QCOMPARE(f.bar->Count()->text(), u"2 из 2"_s);
    // Edits are counted once typing pauses.
    QTextCursor end(f.editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText(u" hp;"_s);
    QTRY_COMPARE(f.bar->Count()->text(), u"2 из 3"_s);
    f.bar->FindField()->setText(u"mp"_s);
    QTRY_COMPARE(f.bar->Count()->text(), u"Не найдено"_s);
    f.bar->FindField()->clear();
    QCOMPARE(f.bar->Count()->text(), QString());
  }

  // Typed into the field, the pattern selects its first match from the caret
  // at once, so the count names it; more letters keep the place while it
  // matches. After Заменить все nothing is left to find, and that is no failure.
  void typingSelectsTheMatchAndReplaceAllIsNoFailure() {
    Fixture f(u"x = 1;\nhp = hp_max;\nhp_max += 1;"_s);
    f.window.show();
    f.Select(3, 3);
    f.bar->OpenFind();
    QTest::keyClicks(f.bar->FindField(), u"hp"_s);
    QCOMPARE(f.Selection(), (QPair<int, int>(7, 9)));
    QTRY_COMPARE(f.bar->Count()->text(), u"1 из 3"_s);
    QTest::keyClicks(f.bar->FindField(), u"_"_s);
    QCOMPARE(f.Selection(), (QPair<int, int>(12, 15)));
    QTRY_COMPARE(f.bar->Count()->text(), u"1 из 2"_s);

    f.bar->ReplaceField()->setText(u"mp_"_s);
    f.bar->ReplaceAll();
    QCOMPARE(f.bar->Status()->text(), u"Заменено: 2"_s);
    QTest::qWait(600);  // the recount after the change
    QCOMPARE(f.bar->Count()->text(), QString());
    QCOMPARE(f.bar->Status()->palette().color(QPalette::WindowText),
             f.bar->palette().color(QPalette::WindowText));
    f.bar->FindNext();  // asked again: now it is not found
    QTRY_COMPARE(f.bar->Count()->text(), u"Не найдено"_s);
  }

  // A script loaded into a new document is searched, marked and counted anew.
  void followsAnotherDocument() {
    Fixture f(u"hp hp"_s);
    f.window.show();
    f.bar->OpenFind();
    f.bar->FindField()->setText(u"hp"_s);
    QTRY_COMPARE(f.bar->Count()->text(), u"? из 2"_s);
    QTextDocument other;
    other.setPlainText(u"x = hp;"_s);
    other.setDocumentLayout(new QPlainTextDocumentLayout(&other));
    f.editor->setDocument(&other);
    QTRY_COMPARE(f.bar->Count()->text(), u"? из 1"_s);
    QTRY_COMPARE(f.Marked(), QStringList{u"hp"_s});
    QCOMPARE(f.editor->extraSelections().constFirst().cursor.selectionStart(), 4);
    f.bar->FindNext();
    QCOMPARE(f.Selection(), (QPair<int, int>(4, 6)));
    f.editor->setDocument(nullptr);  // before `other` goes
  }

  // A bar that goes while it counts a long script leaves nothing behind.
  void goesWhileCounting() {
    QString text;
    for (int i = 0; i < 100000; ++i) text += u"draw_text(x, y, string(score));\n"_s;
    auto f = std::make_unique<Fixture>(text);
    f->bar->OpenFind();
    f->bar->FindField()->setText(u"s\\w+"_s);
    f->SetOptions(u"regex"_s);
    QTest::qWait(5);
    f.reset();
  }

  // Every match in view has a soft background, and only those: a long
  // script is not searched as a whole for them.
  void marksTheMatchesInView() {
    QString text;
    for (int i = 0; i < 500; ++i) text += u"hp = hp + %1;\n"_s.arg(i);
    Fixture f(text);
    f.window.resize(400, 300);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.bar->OpenFind();
    f.bar->FindField()->setText(u"hp"_s);
    QTRY_VERIFY(!f.Marked().isEmpty());
    const QStringList marked = f.Marked();
    QCOMPARE(marked.count(u"hp"_s), marked.size());
    QVERIFY2(marked.size() < 100, qPrintable(QString::number(marked.size())));
    const QList<QTextEdit::ExtraSelection> marks = f.editor->extraSelections();
    QCOMPARE(marks.constFirst().cursor.selectionStart(), 0);
    const QBrush selection = f.editor->palette().brush(QPalette::Highlight);
    QVERIFY(marks.constFirst().format.background() != selection);

    // Scrolled to the end, the last lines are marked.
    f.editor->verticalScrollBar()->setValue(f.editor->verticalScrollBar()->maximum());
    QTRY_COMPARE(f.editor->extraSelections().constLast().cursor.blockNumber(), 499);
    // The marks follow the text.
    QTextCursor end(f.editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText(u"hp"_s);
    QTRY_COMPARE(f.editor->extraSelections().constLast().cursor.blockNumber(), 500);
    // A longer search text narrows them down; closing the bar takes them away.
    f.bar->FindField()->setText(u"hp = hp + 49"_s);
    QTRY_COMPARE(f.editor->extraSelections().constLast().cursor.blockNumber(), 499);
    QCOMPARE(f.Marked().count(u"hp = hp + 49"_s), f.Marked().size());
    f.bar->Close();
    QVERIFY(f.Marked().isEmpty());
  }

  // Like the search field, the replacement is selected as a whole when the
  // focus comes to it, so that typing replaces it.
  void replaceFieldSelectsItsTextOnFocus() {
    Fixture f(u"x"_s);
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.bar->OpenReplace();
    f.bar->ReplaceField()->setText(u"value"_s);
    QTest::keyClick(f.bar->FindField(), Qt::Key_Tab);
    QVERIFY(f.bar->ReplaceField()->hasFocus());
    QCOMPARE(f.bar->ReplaceField()->selectedText(), u"value"_s);
    f.editor->setFocus();
    QTest::mouseClick(f.bar->ReplaceField(), Qt::LeftButton, {},
                      f.bar->ReplaceField()->rect().center());
    QVERIFY(f.bar->ReplaceField()->hasFocus());
    QTRY_COMPARE(f.bar->ReplaceField()->selectedText(), u"value"_s);
    // A second click, with the focus already there, places the caret.
    QTest::mouseClick(f.bar->ReplaceField(), Qt::LeftButton, {},
                      f.bar->ReplaceField()->rect().center());
    QTest::qWait(10);
    QCOMPARE(f.bar->ReplaceField()->selectedText(), QString());
  }

  void goToLineAsksWithinTheScript() {
    QPlainTextEdit editor;
    editor.setPlainText(u"one\ntwo\nthree\nfour"_s);
    editor.moveCursor(QTextCursor::Down);
    const std::unique_ptr<QInputDialog> dialog(MakeGoToLineDialog(editor, nullptr));
    QCOMPARE(dialog->windowTitle(), u"Перейти к строке"_s);
    QCOMPARE(dialog->labelText(), u"Номер строки (1–4):"_s);
    QCOMPARE(dialog->intMinimum(), 1);
    QCOMPARE(dialog->intMaximum(), 4);
    QCOMPARE(dialog->intValue(), 2);  // the caret's line
    QCOMPARE(dialog->okButtonText(), u"Перейти"_s);
    QCOMPARE(dialog->cancelButtonText(), u"Отмена"_s);

    for (const auto& [line, expected] : {std::pair{3, 2}, std::pair{1, 0}, std::pair{99, 3}}) {
      editor.moveCursor(QTextCursor::End);
      GoToLine(editor, line);
      QCOMPARE(editor.textCursor().blockNumber(), expected);
      QCOMPARE(editor.textCursor().positionInBlock(), 0);
    }
  }

  // Chosen English, the bar's captions are English at once, and so are its
  // count and status once shown again, and the messages made meanwhile;
  // chosen Russian again, all are Russian.
  void followsTheLanguage() {
    Fixture f(u"hp hp"_s);
    f.window.show();
    f.bar->OpenFind();
    f.bar->FindField()->setText(u"hp"_s);
    QTRY_COMPARE(f.bar->Count()->text(), u"? из 2"_s);
    auto* next = f.bar->findChild<QPushButton*>(u"FindNextButton"_s);
    QVERIFY(next);
    ActiveLanguage& language = ActiveLanguage::Instance();
    const auto russian_again = qScopeGuard([&] { language.SetChoice(Language::Russian); });

    language.SetChoice(Language::English);
    const QStringList english = {u"Match case"_s,  u"Whole word"_s, u"Regular expression"_s,
                                 u"Wrap around"_s, u"Find"_s,       u"Next"_s};
    const auto captions = [&] {
      return QStringList{f.bar->MatchCase()->text(),
                         f.bar->WholeWord()->text(),
                         f.bar->RegularExpression()->text(),
                         f.bar->WrapAround()->text(),
                         f.bar->FindField()->placeholderText(),
                         next->text()};
    };
    QCOMPARE(captions(), english);
    QTRY_COMPARE(f.bar->Count()->text(), u"? of 2"_s);
    QCOMPARE(f.bar->Count()->toolTip(), u"Matches: 2"_s);
    QCOMPARE(next->toolTip(), u"Find Next (F3)"_s);
    f.SetOptions(u"regex"_s);
    f.bar->FindField()->setText(u"(h"_s);
    QCOMPARE(f.bar->Status()->text(), u"Error in the regular expression at character 3"_s);
    QStringList asked;
    SetMessageBoxRunnerForTesting([&](QMessageBox& box) -> QAbstractButton* {
      asked << box.text() << box.button(QMessageBox::Discard)->text();
      return box.button(QMessageBox::Cancel);
    });
    const auto no_runner = qScopeGuard([] { SetMessageBoxRunnerForTesting({}); });
    QCOMPARE(AskSaveChanges(nullptr, u"a.txt"_s), SaveAnswer::kCancel);
    QCOMPARE(asked, (QStringList{u"Save changes to “a.txt”?"_s, u"Don't Save"_s}));

    language.SetChoice(Language::Russian);
    QCOMPARE(captions(),
             (QStringList{u"Учитывать регистр"_s, u"Слово целиком"_s, u"Регулярное выражение"_s,
                          u"По кругу"_s, u"Найти"_s, u"Далее"_s}));
    QTRY_COMPARE(f.bar->Status()->text(), u"Ошибка в регулярном выражении, символ 3"_s);
    QCOMPARE(next->toolTip(), u"Найти далее (F3)"_s);
    asked.clear();
    AskSaveChanges(nullptr, u"a.txt"_s);
    QCOMPARE(asked, (QStringList{u"Сохранить изменения в «a.txt»?"_s, u"Не сохранять"_s}));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::FindTest)
#include "test_find.moc"
