// Completion in place: the names offered for a word, what their tooltips say,
// where the list may open, the list under a real editor's caret, and the
// game's own names in it.

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>
#include <memory>
#include <string_view>

#include "assist/CompletionPopup.h"
#include "dictionary/Completions.h"
#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"
#include "editor/CodeEditor.h"
#include "gml/GmlLexer.h"
#include "tests/support/EditorWindow.h"
#include "window/EditorFrame.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

QStringList Names(std::span<const DictionaryEntry* const> entries) {
  QStringList names;
  for (const DictionaryEntry* entry : entries) names << Latin1(entry->name);
  return names;
}

// The editor window and what its completion list shows.
class Window : public EditorWindow {
 public:
  CompletionPopup* Popup() const { return frame->Completion(); }
  QListView* List() const { return Popup()->List(); }
  bool Shows() const { return Popup()->IsOpen() && List()->isVisible(); }
  QStringList Rows() const {
    QStringList rows;
    for (int row = 0; row < List()->model()->rowCount(); ++row)
      rows << List()->model()->index(row, 0).data().toString();
    return rows;
  }
  QString Current() const { return List()->currentIndex().data().toString(); }
  QString Text() const { return Editor()->toPlainText(); }
  // The text with "|" where the caret stands.
  QString TextWithCaret() const {
    QString text = Text();
    return text.insert(Editor()->textCursor().position(), u'|');
  }
  bool TipShows() const {
    const auto* tip = Editor()->findChild<QLabel*>(u"CallTip"_s);
    return tip && tip->isVisible();
  }
};

// A game's names: scripts with and without a known signature, other
// resources, a constant, an extension's function, and a constant that is
// Game Maker's name too.
std::shared_ptr<const GameNames> Game() {
  GameNames game;
  game.resources = {{u"scr_jump"_s, ResourceKind::Script},
                    {u"scr_reset"_s, ResourceKind::Script},
                    {u"scr_noted"_s, ResourceKind::Script},
                    {u"spr_hero"_s, ResourceKind::Sprite},
                    {u"tl_intro"_s, ResourceKind::TimeLine}};
  game.constants = {{u"MAX_HP"_s, u"100"_s}, {u"c_aqua"_s, u"0"_s}};
  game.extension_functions = {{u"ext_dialog"_s, 2}};
  game.script_signatures = {{u"scr_jump"_s, {{u"height"_s}, false}}, {u"scr_reset"_s, {}}};
  return std::make_shared<const GameNames>(std::move(game));
}

// Shows the window with `text` in the editor, the caret at its "|" (or at
// the end), and the focus in the editor.
bool Show(Window& window, QString text = {}) {
  const qsizetype caret = text.indexOf(u'|');
  text.remove(u'|');
  window.Editor()->setPlainText(text);
  QTextCursor cursor(window.Editor()->document());
  cursor.setPosition(caret >= 0 ? int(caret) : int(text.size()));
  window.Editor()->setTextCursor(cursor);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  window.Editor()->setFocus();
  return window.Editor()->hasFocus();
}

}  // namespace

class CompletionTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm7); }

  void namesForAPrefix_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("names");  // all of them, in order
    QTest::newRow("alphabetical, not the dictionary's order")
        << u"draw_sprite"_s
        << QStringList{u"draw_sprite"_s,
                       u"draw_sprite_ext"_s,
                       u"draw_sprite_general"_s,
                       u"draw_sprite_part"_s,
                       u"draw_sprite_part_ext"_s,
                       u"draw_sprite_stretched"_s,
                       u"draw_sprite_stretched_ext"_s,
                       u"draw_sprite_tiled"_s,
                       u"draw_sprite_tiled_ext"_s};
    QTest::newRow("whole name first, digits before _")
        << u"argument1"_s
        << QStringList{u"argument1"_s,  u"argument10"_s, u"argument11"_s, u"argument12"_s,
                       u"argument13"_s, u"argument14"_s, u"argument15"_s};
    QTest::newRow("case counts") << u"Draw"_s << QStringList();
    QTest::newRow("no such name") << u"zzz"_s << QStringList();
    QTest::newRow("not ASCII") << u"дра"_s << QStringList();
    QTest::newRow("longer than any name") << QString(300, u'a') << QStringList();
  }
  void namesForAPrefix() {
    QFETCH(QString, prefix);
    QFETCH(QStringList, names);
    QCOMPARE(Names(CompletionsFor(prefix, GameMakerVersion::Gm7)), names);
  }

  void everyNameOnceInOrder() {
    for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81}) {
      QSet<QString> distinct;
      for (const DictionaryEntry& entry : IndexFor(version).Entries())
        distinct.insert(Latin1(entry.name));
      const QStringList all = Names(CompletionsFor(u"", version));
      QCOMPARE(all.size(), distinct.size());
      for (qsizetype i = 1; i < all.size(); ++i) QVERIFY2(all[i - 1] < all[i], qPrintable(all[i]));
    }
    // Each version its own names.
    QVERIFY(CompletionsFor(u"background_add_b", GameMakerVersion::Gm7).empty());
    QCOMPARE(Names(CompletionsFor(u"background_add_b", GameMakerVersion::Gm81)),
             QStringList{u"background_add_background"_s});
  }

  void tooltipsTellTheKind_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("function") << u"draw_text(x,y,string)"_s
                              << u"draw_text — функция, параметры: x, y, string"_s;
    QTest::newRow("optional parameter")
        << u"display_reset([aa])"_s << u"display_reset — функция, параметры: [aa]"_s;
    QTest::newRow("no parameters") << u"game_end()"_s << u"game_end — функция без параметров"_s;
    QTest::newRow("open-ended") << u"choose(x1,x2,...)"_s
                                << u"choose — функция, параметры: x1, x2 и далее любое число "
                                   u"аргументов"_s;
    QTest::newRow("variable") << u"speed"_s << u"speed — переменная"_s;
    QTest::newRow("read-only") << u"bbox_left*"_s << u"bbox_left — переменная только для чтения"_s;
    QTest::newRow("constant") << u"c_aqua#"_s << u"c_aqua — константа"_s;
    QTest::newRow("array") << u"alarm[0..11]"_s << u"alarm — массив, индексы 0..11"_s;
    QTest::newRow("read-only array, three dots")
        << u"view_xview[0...7]*"_s << u"view_xview — массив только для чтения, индексы 0..7"_s;
  }
  void tooltipsTellTheKind() {
    QFETCH(QString, entry);
    QFETCH(QString, tooltip);
    const QByteArray latin1 = entry.toLatin1();
    QCOMPARE(CompletionToolTip(ReadEntry(std::string_view(latin1.data(), latin1.size()))), tooltip);
  }

  void codeAtTheCaret_data() {
    QTest::addColumn<QString>("line");  // the caret at its end
    QTest::addColumn<bool>("in_comment");
    QTest::addColumn<bool>("code");
    QTest::newRow("plain code") << u"x = dra"_s << false << true;
    QTest::newRow("open string") << u"s = \"dra"_s << false << false;
    QTest::newRow("open single-quoted string") << u"s = 'a b dra"_s << false << false;
    QTest::newRow("just after a string") << u"s = \"a\""_s << false << true;
    QTest::newRow("after a string") << u"s = \"a\" + dra"_s << false << true;
    QTest::newRow("line comment") << u"x = 1; // dra"_s << false << false;
    QTest::newRow("block comment") << u"/* dra"_s << false << false;
    QTest::newRow("just after a block comment") << u"/**/"_s << false << true;
    QTest::newRow("\"/*/\" is still open") << u"/*/"_s << false << false;
    QTest::newRow("comment from the line above") << u"dra"_s << true << false;
    QTest::newRow("that comment closed") << u"*/ dra"_s << true << true;
    QTest::newRow("#define line") << u"#define dra"_s << false << false;
  }
  void codeAtTheCaret() {
    QFETCH(QString, line);
    QFETCH(bool, in_comment);
    QFETCH(bool, code);
    QCOMPARE(
        IsCodeAt(line, int(line.size()), in_comment ? LineState::BlockComment : LineState::Code),
        code);
  }
  // A string left open on the line above goes on until its own quote.
  void codeAtTheCaretInAStringFromTheLineAbove() {
    const std::tuple<QString, LineState, bool> cases[] = {
        {u"abc dra"_s, LineState::DoubleQuoted, false},
        {u"abc\""_s, LineState::DoubleQuoted, true},
        {u"\""_s, LineState::DoubleQuoted, true},
        {u"abc\" + dra"_s, LineState::DoubleQuoted, true},
        {u"say \"hi\" dra"_s, LineState::SingleQuoted, false},
        {u"it' + 'x"_s, LineState::SingleQuoted, false},
    };
    for (const auto& [line, in, code] : cases)
      QVERIFY2(IsCodeAt(line, int(line.size()), in) == code, qPrintable(line));
  }

  void theThirdCharacterOpensAndTypingFilters() {
    Window window;
    QAbstractItemModelTester tester(window.List()->model());
    QVERIFY(Show(window, u"x = 1;\n"_s));
    QTest::keyClicks(window.Editor(), u"dr"_s);
    QVERIFY(!window.Popup()->IsOpen());
    QTest::keyClicks(window.Editor(), u"a"_s);
    QVERIFY(window.Shows());
    QCOMPARE(window.Rows().constFirst(), u"draw_arrow(x1,y1,x2,y2,size)"_s);
    QCOMPARE(window.Current(), window.Rows().constFirst());
    // Under the word, and the editor keeps the focus and the keys.
    const QPoint word =
        window.Editor()->viewport()->mapToGlobal(window.Editor()->cursorRect().bottomLeft());
    QVERIFY(window.List()->geometry().top() > word.y());
    QVERIFY(window.Editor()->hasFocus());
    QVERIFY(!window.List()->hasFocus());

    QTest::keyClicks(window.Editor(), u"w_sprite_t"_s);
    QCOMPARE(window.Rows(), (QStringList{u"draw_sprite_tiled(sprite,subimg,x,y)"_s,
                                         u"draw_sprite_tiled_ext(sprite,subimg,x,y,xscale,yscale,"
                                         u"color,alpha)"_s}));
    QCOMPARE(window.Text(), u"x = 1;\ndraw_sprite_t"_s);
    QTest::keyClick(window.Editor(), Qt::Key_Backspace);
    QCOMPARE(window.Rows().size(), 8);          // draw_sprite_...
    QTest::keyClicks(window.Editor(), u"q"_s);  // nothing matches
    QVERIFY(!window.Shows());
    // The fourth character of a word does not open it again.
    QTest::keyClick(window.Editor(), Qt::Key_Backspace);
    QTest::keyClicks(window.Editor(), u"t"_s);
    QVERIFY(!window.Popup()->IsOpen());

    // A word no name begins with, and numbers, open nothing.
    QTest::keyClicks(window.Editor(), u" my_"_s);
    QTest::keyClicks(window.Editor(), u" 123 $abs"_s);
    QVERIFY(!window.Popup()->IsOpen());
  }

  void closesWhenTheWordIsGone_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Backspace over the word") << u"backspace"_s;
    QTest::newRow("caret out of the word") << u"left"_s;
    QTest::newRow("a space") << u"space"_s;
    QTest::newRow("a bracket") << u"("_s;
    QTest::newRow("another line") << u"shift+up"_s;
    QTest::newRow("the focus elsewhere") << u"focus"_s;
    QTest::newRow("a click in the text") << u"click"_s;
  }
  void closesWhenTheWordIsGone() {
    QFETCH(QString, key);
    Window window;
    QVERIFY(Show(window, u"y = 1;\nx = "_s));
    QTest::keyClicks(window.Editor(), u"spe"_s);
    QVERIFY(window.Shows());
    if (key == u"backspace") {
      QTest::keyClick(window.Editor(), Qt::Key_Backspace);
      QVERIFY(window.Shows());  // "sp" still begins names
      QTest::keyClick(window.Editor(), Qt::Key_Backspace);
      QTest::keyClick(window.Editor(), Qt::Key_Backspace);
    } else if (key == u"left") {
      for (int i = 0; i < 4; ++i) QTest::keyClick(window.Editor(), Qt::Key_Left);
    } else if (key == u"space") {
      QTest::keyClick(window.Editor(), Qt::Key_Space, Qt::NoModifier);
    } else if (key == u"shift+up") {
      QTest::keyClick(window.Editor(), Qt::Key_Up, Qt::ShiftModifier);
    } else if (key == u"focus") {
      window.other->setFocus();
    } else if (key == u"click") {
      QTest::mouseClick(
          window.Editor()->viewport(), Qt::LeftButton, {},
          window.Editor()->cursorRect(QTextCursor(window.Editor()->document())).center());
    } else {
      QTest::keyClicks(window.Editor(), key);
    }
    QVERIFY(!window.Shows());
  }

  void choosingReplacesTheWholeWord_data() {
    QTest::addColumn<QString>("text");  // "|" the caret
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ctrl_space");  // opens the list after typing
    QTest::addColumn<QString>("keys");     // what chooses
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("tip");

    QTest::newRow("a function gets its bracket and call tip")
        << u"x = |;"_s << u"draw_text_c"_s << false << u"enter"_s << u"x = draw_text_color(|;"_s
        << true;
    QTest::newRow("Tab chooses too, a variable takes no bracket")
        << u"|"_s << u"spe"_s << false << u"tab"_s << u"speed|"_s << false;
    QTest::newRow("keypad Enter") << u"|"_s << u"spe"_s << false << u"keypad"_s << u"speed|"_s
                                  << false;
    QTest::newRow("the part after the caret goes too")
        << u"a = lengthdir_|q + 1"_s << QString() << true << u"enter"_s
        << u"a = lengthdir_x(| + 1"_s << true;
    QTest::newRow("a bracket already there serves")
        << u"a = |xyz(5)"_s << u"ran"_s << false << u"enter"_s << u"a = random(|5)"_s << true;
    QTest::newRow("Down, Up, End, Home, Page Down")
        << u"|"_s << u"arg"_s << false << u"down down up end home pagedown enter"_s
        << u"argument2|"_s << false;
    QTest::newRow("Up from the top goes round to the last")
        << u"|"_s << u"argument1"_s << true << u"up tab"_s << u"argument15|"_s << false;
    QTest::newRow("a click on a row")
        << u"|"_s << u"c_b"_s << false << u"click1"_s << u"c_blue|"_s << false;
    // The game's names, as Game Maker's of their kind.
    QTest::newRow("a script gets its bracket and call tip")
        << u"x = |;"_s << u"scr_j"_s << false << u"enter"_s << u"x = scr_jump(|;"_s << true;
    QTest::newRow("a script without parameters too")
        << u"|"_s << u"scr_res"_s << false << u"tab"_s << u"scr_reset(|"_s << true;
    QTest::newRow("a script known by name only, no tip")
        << u"|"_s << u"scr_no"_s << false << u"enter"_s << u"scr_noted(|"_s << false;
    QTest::newRow("an extension's function")
        << u"|"_s << u"ext_d"_s << false << u"enter"_s << u"ext_dialog(|"_s << false;
    QTest::newRow("a sprite takes no bracket") << u"a = |xyz + 1"_s << u"spr"_s << true
                                               << u"end enter"_s << u"a = spr_hero| + 1"_s << false;
  }
  void choosingReplacesTheWholeWord() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, ctrl_space);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(bool, tip);

    Window window;
    window.frame->SetGameNames(Game());
    QVERIFY(Show(window, text));
    QTest::keyClicks(window.Editor(), typed);
    if (ctrl_space) QTest::keyClick(window.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(window.Shows());
    const QString before = window.Text();
    for (const QString& key : keys.split(u' ')) {
      if (key == u"enter") QTest::keyClick(window.Editor(), Qt::Key_Return);
      if (key == u"keypad") QTest::keyClick(window.Editor(), Qt::Key_Enter, Qt::KeypadModifier);
      if (key == u"tab") QTest::keyClick(window.Editor(), Qt::Key_Tab);
      if (key == u"up") QTest::keyClick(window.Editor(), Qt::Key_Up);
      if (key == u"down") QTest::keyClick(window.Editor(), Qt::Key_Down);
      if (key == u"home") QTest::keyClick(window.Editor(), Qt::Key_Home);
      if (key == u"end") QTest::keyClick(window.Editor(), Qt::Key_End);
      if (key == u"pagedown") QTest::keyClick(window.Editor(), Qt::Key_PageDown);
      if (key == u"click1") {
        QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, {},
                          window.List()->visualRect(window.List()->model()->index(1, 0)).center());
      }
    }

    QVERIFY(!window.Shows());
    QCOMPARE(window.TextWithCaret(), expected);
    QCOMPARE(window.TipShows(), tip);
    QVERIFY(window.Editor()->hasFocus());
    // The choice is one undo step, and what is typed next is another.
    QTest::keyClicks(window.Editor(), u"1"_s);
    window.Editor()->undo();
    QCOMPARE(window.Text(), QString(expected).remove(u'|'));
    window.Editor()->undo();
    QCOMPARE(window.Text(), before);
  }

  void escapeClosesBeforeTheCallTip() {
    Window window;
    QVERIFY(Show(window, u"x = abs(|);"_s));
    QVERIFY(window.TipShows());
    QTest::keyClicks(window.Editor(), u"ima"_s);
    QVERIFY(window.Shows());
    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    QVERIFY(!window.Shows());
    QVERIFY(window.TipShows());
    QCOMPARE(window.TextWithCaret(), u"x = abs(ima|);"_s);
    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    QVERIFY(!window.TipShows());
  }

  void neverInStringsOrComments_data() {
    QTest::addColumn<QString>("text");  // the word is typed at "|"
    QTest::addColumn<bool>("opens");
    QTest::newRow("code") << u"x = |"_s << true;
    QTest::newRow("string") << u"s = \"a |\""_s << false;
    QTest::newRow("line comment") << u"x = 1; // |"_s << false;
    QTest::newRow("block comment") << u"/* a |*/"_s << false;
    QTest::newRow("block comment from above") << u"/* a\n|\n*/"_s << false;
    QTest::newRow("after a closed comment") << u"/* a */ |"_s << true;
  }
  void neverInStringsOrComments() {
    QFETCH(QString, text);
    QFETCH(bool, opens);
    Window window;
    QVERIFY(Show(window, text));
    QTest::keyClicks(window.Editor(), u"dra"_s);
    QCOMPARE(window.Shows(), opens);
    if (opens) return;
    QTest::keyClick(window.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!window.Shows());
  }

  void ctrlSpaceOpensForAnyWord() {
    Window window;
    QVERIFY(Show(window, u"x = |;"_s));
    QTest::keyClick(window.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(window.Shows());  // no word: every name
    QCOMPARE(window.Rows().size(), qsizetype(CompletionsFor(u"", ActiveVersion()).size()));
    QTest::keyClicks(window.Editor(), u"r"_s);
    QVERIFY(window.Shows());
    QVERIFY(window.Rows().size() < qsizetype(CompletionsFor(u"", ActiveVersion()).size()));
    QTest::keyClick(window.Editor(), Qt::Key_Backspace);  // the word is gone
    QVERIFY(!window.Shows());
    QCOMPARE(window.Text(), u"x = ;"_s);

    QTest::keyClicks(window.Editor(), u"ro"_s);
    QVERIFY(!window.Shows());
    QTest::keyClick(window.Editor(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(window.Shows());
    QVERIFY(window.Current().startsWith(u"ro"_s));
    QCOMPARE(window.Text(), u"x = ro;"_s);

    // A read-only editor offers nothing.
    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    window.Editor()->setReadOnly(true);
    QVERIFY(!window.Popup()->Open());
    QVERIFY(!window.Shows());
  }

  void closedListTakesNoKeys() {
    Window window;
    QVERIFY(Show(window, u"a\nspeed|"_s));
    QVERIFY(!window.Popup()->IsOpen());
    QTest::keyClick(window.Editor(), Qt::Key_Tab);
    QTest::keyClick(window.Editor(), Qt::Key_Return);
    QTest::keyClick(window.Editor(), Qt::Key_Up);
    QTest::keyClick(window.Editor(), Qt::Key_Up);
    QCOMPARE(window.TextWithCaret(), u"|a\nspeed\t\n"_s);
    QTest::keyClick(window.Editor(), Qt::Key_Down);
    QCOMPARE(window.TextWithCaret(), u"a\n|speed\t\n"_s);
  }

  // After Game Maker's names, in order of their own, with their kind and
  // signature; none twice; the list follows a change of the names at once.
  void offersTheGamesNames() {
    Window window;
    QAbstractItemModelTester tester(window.List()->model());
    window.frame->SetGameNames(Game());
    QVERIFY(Show(window, u"x = |"_s));
    QTest::keyClicks(window.Editor(), u"scr"_s);
    QVERIFY(window.Shows());
    QStringList rows = window.Rows();
    const QStringList game = {u"scr_jump(height)"_s, u"scr_noted"_s, u"scr_reset()"_s};
    QCOMPARE(rows.mid(rows.size() - 3), game);
    QCOMPARE(rows.size() - 3, qsizetype(CompletionsFor(u"scr", ActiveVersion()).size()));
    QVERIFY(rows.first().startsWith(u"screen_"_s));
    const QAbstractItemModel* model = window.List()->model();
    const QModelIndex jump = model->index(int(rows.size()) - 3, 0);
    QCOMPARE(jump.data(Qt::ToolTipRole).toString(), u"scr_jump — скрипт игры"_s);
    QCOMPARE(jump.data(Qt::UserRole).toString(), u"скрипт игры"_s);  // the kind shown
    QCOMPARE(model->index(0, 0).data(Qt::UserRole).toString(), u"функция"_s);

    // A word only the game's names begin with opens the list too.
    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    QTest::keyClicks(window.Editor(), u" + MAX"_s);
    QVERIFY(window.Shows());
    QCOMPARE(window.Rows(), QStringList{u"MAX_HP"_s});
    QCOMPARE(window.List()->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
             u"MAX_HP — константа игры"_s);

    // Every name for no word: each of Game Maker's once, then the game's that
    // are not Game Maker's (c_aqua is).
    QTest::keyClick(window.Editor(), Qt::Key_Escape);
    QTest::keyClicks(window.Editor(), u" "_s);
    QTest::keyClick(window.Editor(), Qt::Key_Space, Qt::ControlModifier);
    rows = window.Rows();
    QCOMPARE(rows.size(), qsizetype(CompletionsFor(u"", ActiveVersion()).size()) + 7);
    QCOMPARE(rows.count(u"c_aqua"_s), 1);
    QCOMPARE(rows.last(), u"tl_intro"_s);
    QCOMPARE(model->index(int(rows.size()) - 1, 0).data(Qt::UserRole).toString(),
             u"временная линия игры"_s);

    // The names go while the list is open; the list goes with them.
    QTest::keyClicks(window.Editor(), u"MA"_s);
    QVERIFY(window.Shows());
    window.frame->SetGameNames(nullptr);
    QVERIFY(!window.Shows());
  }

  void followsTheVersion() {
    Window window;
    QVERIFY(Show(window));
    QTest::keyClicks(window.Editor(), u"background_a"_s);
    QVERIFY(window.Shows());
    QVERIFY(!window.Rows().contains(u"background_add_background(fname)"_s));
    ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm81);
    QVERIFY(window.Shows());
    QVERIFY(window.Rows().contains(u"background_add_background(fname)"_s));
    const int row = int(window.Rows().indexOf(u"background_add_background(fname)"_s));
    QCOMPARE(window.List()->model()->index(row, 0).data(Qt::ToolTipRole).toString(),
             u"background_add_background — функция, параметры: fname"_s);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::CompletionTest)
#include "test_completion.moc"
