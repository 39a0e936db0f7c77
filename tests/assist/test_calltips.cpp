// Call tips: the call around the caret, the dictionary signature it shows,
// the tip above the editor's caret, and the tips of the game's scripts.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <string_view>

#include "assist/CallTip.h"
#include "dictionary/CallSignature.h"
#include "dictionary/FunctionDictionary.h"
#include "editor/ActiveGameMaker.h"
#include "gml/CallContext.h"
#include "tests/support/EditorWindow.h"
#include "window/EditorFrame.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The editor window, with a window shortcut on Esc that must keep working.
class Window : public EditorWindow {
 public:
  Window() : EditorWindow({500, 400}) {
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    connect(escape, &QAction::triggered, this, [this] { ++escapes; });
  }

  QLabel* Tip() const { return Editor()->findChild<QLabel*>(u"CallTip"_s); }
  bool TipShows() const { return Tip()->isVisible(); }

  int escapes = 0;
};

// Shows the window and types `text` into its editor, which has the focus.
bool ShowAndType(Window& window, const QString& text) {
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  window.Editor()->setFocus();
  QTest::keyClicks(window.Editor(), text);
  return window.Editor()->hasFocus();
}

QString Markup(const QString& name, int argument) {
  const DictionaryEntry* entry = FindFunctionEntry(name, ActiveVersion());
  return entry ? CallTipMarkup(*entry, argument) : QString();
}

}  // namespace

class CallTipsTest : public QObject {
  Q_OBJECT

 private slots:
  void callAroundTheCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");  // empty: no call
    QTest::addColumn<int>("argument");

    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("no call") << "x = 1 + y"
                             << "" << 0;
    QTest::newRow("just opened") << "draw_text("
                                 << "draw_text" << 0;
    QTest::newRow("third argument") << "  draw_text(x, y, "
                                    << "draw_text" << 2;
    QTest::newRow("closed") << "draw_text(x, y, s);"
                            << "" << 0;
    QTest::newRow("closed, no semicolon") << "a = abs(x) + 1"
                                          << "" << 0;
    QTest::newRow("unknown names are reported") << "scr_move(a, "
                                                << "scr_move" << 1;
    QTest::newRow("digits in the name") << "v = arctan2(y, "
                                        << "arctan2" << 1;
    QTest::newRow("blank before the parenthesis") << "abs (x"
                                                  << "abs" << 0;
    QTest::newRow("innermost call") << "draw_text(x, y, string(a"
                                    << "string" << 0;
    QTest::newRow("nested call closed") << "draw_text(x, y, string(a, b)"
                                        << "draw_text" << 2;
    QTest::newRow("commas in nested parentheses") << "max(min(1, 2), (3), "
                                                  << "max" << 2;
    QTest::newRow("commas in brackets") << "draw_text(a[1, 2], "
                                        << "draw_text" << 1;
    QTest::newRow("grouping parenthesis") << "abs((a + b"
                                          << "abs" << 0;
    QTest::newRow("grouping only") << "x = (a + b"
                                   << "" << 0;
    QTest::newRow("keyword parenthesis") << "if (a"
                                         << "" << 0;
    QTest::newRow("keyword inside a call") << "draw_text(x, y, a mod (b, "
                                           << "draw_text" << 2;
    QTest::newRow("number before parenthesis") << "x = 3(1, "
                                               << "" << 0;
    QTest::newRow("hex before parenthesis") << "x = $ff(1, "
                                            << "" << 0;
    QTest::newRow("string with comma and parenthesis") << "show_message(\"a, (b\", "
                                                       << "show_message" << 1;
    QTest::newRow("single quotes") << "string_pos('(,', s"
                                   << "string_pos" << 1;
    QTest::newRow("quote of the other kind") << "string_pos(\"'\", s"
                                             << "string_pos" << 1;
    QTest::newRow("caret inside a string") << "show_message(\"one, two"
                                           << "show_message" << 0;
    QTest::newRow("line comment") << "abs(x) // draw_text("
                                  << "" << 0;
    QTest::newRow("caret in a comment inside a call") << "draw_text(x, // y, "
                                                      << "" << 0;
    QTest::newRow("comment then the next line") << "draw_text(x, // left, edge)\ny, "
                                                << "draw_text" << 2;
    QTest::newRow("block comment") << "draw_text(x /* a, b) */, "
                                   << "draw_text" << 1;
    QTest::newRow("caret in a block comment") << "draw_text(x /* a, "
                                              << "" << 0;
    QTest::newRow("over several lines") << "draw_sprite_ext(spr, 0,\r\n    x, y,\u2029    1, "
                                        << "draw_sprite_ext" << 5;
    QTest::newRow("statement ended") << "abs(x;\ny = (1"
                                     << "" << 0;
    QTest::newRow("block ended") << "repeat (abs(n) {\nx = 1, "
                                 << "" << 0;
    QTest::newRow("stray closers") << "abs(x))] + max(1, "
                                   << "max" << 1;
    QTest::newRow("closer skips a bracket") << "max(a[1), 2, "
                                            << "" << 0;
    QTest::newRow("Cyrillic around") << "д = abs(\"я\", "
                                     << "abs" << 1;
    // Each stray closer once cost a search of every open bracket.
    QTest::newRow("a long line of stray closers")
        << u"max(a, "_s + QString(100'000, u'(') + QString(100'000, u']') << "max" << 1;
  }

  void callAroundTheCaret() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, argument);

    const std::optional<CallContext> call = FindCallContext(text);
    QCOMPARE(call.has_value(), !name.isEmpty());
    if (!call) return;
    QCOMPARE(call->name, name);
    QCOMPARE(call->argument, argument);
    QCOMPARE(text.at(call->open_paren), u'(');
  }

  void callOverLinesOfADocument() {
    QTextDocument document(u"x = 1;\ndraw_sprite_ext(spr, 0,\n    x, y"_s);
    const QTextBlock last = document.lastBlock();
    const std::optional<CallContext> call = CallContextAt(last, last.length() - 1);
    QVERIFY(call);
    QCOMPARE(call->argument, 3);
    QCOMPARE(call->open_paren, 7 + 15);  // a position in the document

    // A call opened further above than the tip looks is not found.
    document.setPlainText(u"abs(x,"_s + QString(9, u'\n'));
    QVERIFY(!CallContextAt(document.lastBlock(), 0));
    document.setPlainText(u"abs(x,"_s + QString(8, u'\n'));
    QVERIFY(CallContextAt(document.lastBlock(), 0));
  }

  void signatureWithTheArgumentInBold_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("markup");  // empty: no dictionary function

    QTest::newRow("first") << "draw_text" << 0 << "draw_text(<b>x</b>,y,string)";
    QTest::newRow("last") << "draw_text" << 2 << "draw_text(x,y,<b>string</b>)";
    QTest::newRow("too many arguments") << "draw_text" << 3 << "draw_text(x,y,string)";
    QTest::newRow("no parameters") << "game_end" << 0 << "game_end()";
    QTest::newRow("open-ended, named") << "choose" << 1 << "choose(x1,<b>x2</b>,x3,...)";
    QTest::newRow("open-ended, further") << "choose" << 7 << "choose(x1,x2,x3,<b>...</b>)";
    QTest::newRow("unnamed parameter")
        << "highscore_show_ext" << 0 << "highscore_show_ext(,back,border,col1,col2,name,size)";
    QTest::newRow("after the unnamed parameter")
        << "highscore_show_ext" << 1
        << "highscore_show_ext(,<b>back</b>,border,col1,col2,name,size)";
    QTest::newRow("exact name, not a longer one")
        << "draw_sprite" << 1 << "draw_sprite(sprite,<b>subimg</b>,x,y)";
    QTest::newRow("prefix of a name") << "draw_sprite_e" << 0 << "";
    QTest::newRow("variable") << "direction" << 0 << "";
    QTest::newRow("constant") << "c_aqua" << 0 << "";
    QTest::newRow("array") << "alarm" << 0 << "";
    QTest::newRow("other case") << "Abs" << 0 << "";
    QTest::newRow("no table") << "zoom" << 0 << "";
    QTest::newRow("script") << "scr_move" << 0 << "";
  }

  void signatureWithTheArgumentInBold() {
    QFETCH(QString, name);
    QFETCH(int, argument);
    QFETCH(QString, markup);
    QCOMPARE(Markup(name, argument), markup);
  }

  // Optional parameters are bolded with their brackets; the entries are
  // given here, as the active dictionary may have none.
  void optionalParameterInBold_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("markup");

    QTest::newRow("only parameter") << "disk_free([drive])" << 0 << "disk_free(<b>[drive]</b>)";
    QTest::newRow("past it") << "disk_free([drive])" << 1 << "disk_free([drive])";
    QTest::newRow("required before") << "f(a,[b],[c])" << 0 << "f(<b>a</b>,[b],[c])";
    QTest::newRow("optional after") << "f(a,[b],[c])" << 2 << "f(a,[b],<b>[c]</b>)";
    QTest::newRow("then open-ended") << "f(a,[b],...)" << 4 << "f(a,[b],<b>...</b>)";
  }

  void optionalParameterInBold() {
    QFETCH(QString, entry);
    QFETCH(int, argument);
    QFETCH(QString, markup);
    QCOMPARE(CallTipMarkup(ReadEntry(entry.toStdString()), argument), markup);
  }

  // A game's script: its parameters after ", ", escaped, the current one in
  // bold as in Game Maker's own.
  void scriptSignatureWithTheArgumentInBold_data() {
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("markup");

    const QStringList two = {u"dx"_s, u"[dy]"_s};
    QTest::newRow("first") << two << false << 0 << u"scr(<b>dx</b>, [dy])"_s;
    QTest::newRow("optional") << two << false << 1 << u"scr(dx, <b>[dy]</b>)"_s;
    QTest::newRow("too many arguments") << two << false << 2 << u"scr(dx, [dy])"_s;
    QTest::newRow("open, named") << two << true << 1 << u"scr(dx, <b>[dy]</b>, ...)"_s;
    QTest::newRow("open, further") << two << true << 5 << u"scr(dx, [dy], <b>...</b>)"_s;
    QTest::newRow("open only") << QStringList() << true << 0 << u"scr(<b>...</b>)"_s;
    QTest::newRow("no parameters") << QStringList() << false << 0 << u"scr()"_s;
    QTest::newRow("escaped") << QStringList{u"a<b"_s} << false << 0 << u"scr(<b>a&lt;b</b>)"_s;
  }
  void scriptSignatureWithTheArgumentInBold() {
    QFETCH(QStringList, parameters);
    QFETCH(bool, open);
    QFETCH(int, argument);
    QFETCH(QString, markup);
    QCOMPARE(CallTipMarkup(u"scr"_s, ScriptSignature{parameters, open}, argument), markup);
    QCOMPARE(ScriptSignatureText(u"scr"_s, ScriptSignature{parameters, open}),
             QString(markup).remove(u"<b>"_s).remove(u"</b>"_s).replace(u"&lt;"_s, u"<"_s));
  }

  // The game's scripts get tips once the frame has the game's names; one known
  // by name only gets none, and Game Maker's own function wins a shared name.
  void tipsOfTheGamesScripts() {
    Window window;
    GameNames game;
    game.resources = {{u"scr_move"_s, ResourceKind::Script},
                      {u"scr_any"_s, ResourceKind::Script},
                      {u"scr_noted"_s, ResourceKind::Script},
                      {u"abs"_s, ResourceKind::Script}};
    game.script_signatures = {{u"scr_move"_s, {{u"dx"_s, u"dy"_s}, false}},
                              {u"scr_any"_s, {{u"argument0"_s}, true}},
                              {u"abs"_s, {{u"mine"_s}, false}}};
    const auto names = std::make_shared<const GameNames>(std::move(game));
    QVERIFY(ShowAndType(window, u"scr_move(1, "_s));
    QVERIFY(!window.TipShows());
    window.frame->SetGameNames(names);  // shows at once
    QVERIFY(window.TipShows());
    QCOMPARE(window.Tip()->text(), u"scr_move(dx, <b>dy</b>)"_s);
    QTest::keyClicks(window.Editor(), u"2, "_s);
    QCOMPARE(window.Tip()->text(), u"scr_move(dx, dy)"_s);

    QTest::keyClicks(window.Editor(), u"scr_any("_s);
    QCOMPARE(window.Tip()->text(), u"scr_any(<b>argument0</b>, ...)"_s);
    QTest::keyClicks(window.Editor(), u"a, b, "_s);
    QCOMPARE(window.Tip()->text(), u"scr_any(argument0, <b>...</b>)"_s);
    QTest::keyClicks(window.Editor(), u"abs("_s);
    QCOMPARE(window.Tip()->text(), u"abs(<b>x</b>)"_s);

    QTest::keyClicks(window.Editor(), u"));"_s);
    QTest::keyClick(window.Editor(), Qt::Key_Return);
    QTest::keyClicks(window.Editor(), u"scr_noted("_s);
    QVERIFY(!window.TipShows());
    QTest::keyClicks(window.Editor(), u");"_s);
    QTest::keyClick(window.Editor(), Qt::Key_Return);
    QTest::keyClicks(window.Editor(), u"scr_move("_s);
    QVERIFY(window.TipShows());
    window.frame->SetGameNames(nullptr);
    QVERIFY(!window.TipShows());
  }

  void everyDictionaryFunctionIsFound() {
    int functions = 0;
    for (const DictionaryTable& table : DictionaryTables(ActiveVersion())) {
      for (const std::string_view entry : table.entries) {
        const std::size_t paren = entry.find('(');
        if (paren == std::string_view::npos) continue;
        ++functions;
        const QString name = QString::fromLatin1(entry.data(), qsizetype(paren));
        const DictionaryEntry* found = FindFunctionEntry(name, ActiveVersion());
        QVERIFY(found);
        QCOMPARE(found->text, entry);
      }
    }
    QCOMPARE(functions, 1011);
  }

  void tipFollowsTheCaret() {
    Window window;
    window.Editor()->setPlainText(u"\n\n\n"_s);
    window.Editor()->moveCursor(QTextCursor::End);
    QVERIFY(ShowAndType(window, u"draw_text(x, "_s));
    QVERIFY(window.TipShows());
    QCOMPARE(window.Tip()->text(), u"draw_text(x,<b>y</b>,string)"_s);

    // Above the caret's line, and the keys still go to the editor.
    const auto caret_top = [&] {
      return window.Editor()->viewport()->mapToGlobal(window.Editor()->cursorRect().topLeft()).y();
    };
    QVERIFY(window.Tip()->geometry().bottom() < caret_top());
    QTest::keyClicks(window.Editor(), u"y, "_s);
    QCOMPARE(window.Tip()->text(), u"draw_text(x,y,<b>string</b>)"_s);
    QVERIFY(window.Editor()->hasFocus());
    QVERIFY(!window.Tip()->hasFocus());

    // A nested call takes over; closing it gives the outer call back.
    QTest::keyClicks(window.Editor(), u"string(a"_s);
    QCOMPARE(window.Tip()->text(), u"string(<b>val</b>)"_s);
    QTest::keyClicks(window.Editor(), u")"_s);
    QCOMPARE(window.Tip()->text(), u"draw_text(x,y,<b>string</b>)"_s);

    // Leaving the call hides the tip; coming back shows it again.
    QTest::keyClicks(window.Editor(), u");"_s);
    QVERIFY(!window.TipShows());
    QTest::keyClick(window.Editor(), Qt::Key_Left);
    QTest::keyClick(window.Editor(), Qt::Key_Left);
    QVERIFY(window.TipShows());

    // On the first line there is no room above: the tip goes below.
    window.Editor()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(window.Editor(), u"abs("_s);
    QVERIFY(window.TipShows());
    const QRect caret = window.Editor()->cursorRect();
    QVERIFY(window.Tip()->geometry().top() >
            window.Editor()->viewport()->mapToGlobal(caret.bottomLeft()).y());

    // Nothing for names outside the dictionary.
    QTest::keyClick(window.Editor(), Qt::Key_Return);
    QTest::keyClicks(window.Editor(), u"scr_move(1, "_s);
    QVERIFY(!window.TipShows());
  }

  void escapeHidesTheTipAndOtherwiseWorksAsBefore() {
    Window window;
    window.Editor()->setPlainText(u"x = 1;\n"_s);
    window.Editor()->moveCursor(QTextCursor::End);
    QVERIFY(ShowAndType(window, u"abs("_s));
    QVERIFY(window.TipShows());

    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    QVERIFY(!window.TipShows());
    QCOMPARE(window.escapes, 0);
    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    QCOMPARE(window.escapes, 1);

    // The dismissed call stays quiet; another call shows its tip.
    QTest::keyClicks(window.Editor(), u"a + "_s);
    QVERIFY(!window.TipShows());
    QTest::keyClicks(window.Editor(), u"sqrt("_s);
    QVERIFY(window.TipShows());
    QCOMPARE(window.Editor()->toPlainText(), u"x = 1;\nabs(a + sqrt("_s);
  }

  void tipHidesWithTheFocusAndTheWindow() {
    Window window;
    QVERIFY(ShowAndType(window, u"abs("_s));
    QVERIFY(window.TipShows());

    window.other->setFocus();
    QVERIFY(!window.TipShows());
    window.Editor()->setFocus();
    QVERIFY(window.TipShows());

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QVERIFY(!window.TipShows());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.TipShows());
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::CallTipsTest)
#include "test_calltips.moc"
