// The "Очки" page's own actions through the real parameter dialog: what each
// one writes, how its dialog opens, and where its icons stand.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/score/ScoreTab.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;
using harness::Run;

// A test's three lines above the caret's line.
QString Block(const QString& condition) {
  // Each tester row expects a whole if-block, so the condition is followed by a body placeholder
  // line and a closing brace rather than standing alone.
  return Above({condition, u"//код на выполнение"_s, u"}"_s});
}

// Items of the health-bar back-colour list in dialog order. Item 0 leaves the back off: it writes
// 0 for the colour and 0 for the show-back argument. In outputs_data, list index i+1 pairs with
// backs[i]; for example, index 1 gives c_black.
const QStringList kBackItems = {
    u"нет"_s,     u"Чёрный"_s,    u"Серый"_s,   u"Серебряный"_s, u"Белый"_s,          u"Бордовый"_s,
    u"Зелёный"_s, u"Оливковый"_s, u"Морской"_s, u"Фиолетовый"_s, u"Зелёно-голубой"_s, u"Красный"_s,
    u"Лайм"_s,    u"Жёлтый"_s,    u"Синий"_s,   u"Фуксия"_s,     u"Голубой"_s};
// Items of the health-bar colour list in dialog order. Item 0 writes c_green,c_red and item 1
// writes c_white,c_black. From item 2 on, each item writes one colour twice. dialogs_data stars
// item 0 as the preselected one.
const QStringList kBarItems = {u"Зеленый в красный"_s,
                               u"Белый в чёрный"_s,
                               u"Чёрный"_s,
                               u"Серый"_s,
                               u"Серебряный"_s,
                               u"Белый"_s,
                               u"Бордовый"_s,
                               u"Зелёный"_s,
                               u"Оливковый"_s,
                               u"Морской"_s,
                               u"Фиолетовый"_s,
                               u"Зелёно-голубой"_s,
                               u"Красный"_s,
                               u"Лайм"_s,
                               u"Жёлтый"_s,
                               u"Синий"_s,
                               u"Фуксия"_s,
                               u"Голубой"_s};

}  // namespace

class ScoreTabTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row names an action id, the Input used to fill its dialog, and the editor text expected.
  // In Input, edits are positional by parameter row, with a null QString where that row is a list.
  // Lists, colours and fonts are keyed by row number.
  void outputs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");
    const bool on = true;

    // Setting a value: "ОТНОСИТЕЛЬНО" adds instead.
    const std::pair<const char*, const char*> setters[] = {
        {"Image108", "score"}, {"Image117", "lives"}, {"Image121", "health"}};
    // Three rows per setter. An untouched dialog gives "=0", and the relative box turns "=" into
    // "+=". Typed text is pasted after "=" as typed, including its leading space, so " -level*10"
    // gives "score= -level*10;".
    for (const auto& [id, variable] : setters) {
      const QString name = QLatin1String(variable);
      QTest::addRow("%s set, default", variable)
          << QString::fromLatin1(id) << Input{} << Above({name + u"=0;"_s});
      QTest::addRow("%s set, relative", variable)
          << QString::fromLatin1(id) << Input{.relative_checked = on} << Above({name + u"+=0;"_s});
      QTest::addRow("%s set, typed", variable)
          << QString::fromLatin1(id) << Input{.edits = {u" -level*10"_s}}
          << Above({name + u"= -level*10;"_s});
    }

    // Testing a value: "НЕ" gives the opposite comparison.
    const std::pair<const char*, const char*> testers[] = {
        {"Image109", "score"}, {"Image118", "lives"}, {"Image122", "health"}};
    // Paired by index with negated: NOT turns "=" into "!=", ">" into "<=" and "<" into ">=". This
    // is the logical opposite, not a swap of sides.
    const QStringList plain = {u"="_s, u">"_s, u"<"_s};
    const QStringList negated = {u"!="_s, u"<="_s, u">="_s};
    for (const auto& [id, variable] : testers) {
      const QString name = QLatin1String(variable);
      // op is the index chosen in list row 1, in the same order as plain. The NOT rows also type
      // max_<name> into row 2; lives with op 1 expects if(lives<=max_lives){.
      for (int op = 0; op < 3; ++op) {
        QTest::addRow("%s %s", variable, qPrintable(plain[op]))
            << QString::fromLatin1(id) << Input{.lists = {{1, op}}}
            << Block(u"if("_s + name + plain[op] + u"0){"_s);
        QTest::addRow("%s not %s", variable, qPrintable(plain[op]))
            << QString::fromLatin1(id)
            << Input{.edits = {QString(), u"max_"_s + name}, .lists = {{1, op}}, .not_checked = on}
            << Block(u"if("_s + name + negated[op] + u"max_"_s + name + u"){"_s);
      }
    }

    // Drawing a value as text after its title.
    QTest::newRow("draw score, defaults")
        << u"Image110"_s << Input{} << Above({u"draw_text(0,0,\"\"+string(score));"_s});
    // Relative puts "x+" and "y+" in front of the typed coordinates without simplifying, so "-8"
    // becomes "y+-8". The title goes inside the quotes ahead of string(score).
    QTest::newRow("draw score, relative")
        << u"Image110"_s << Input{.edits = {u"Очки: "_s, u"16"_s, u"-8"_s}, .relative_checked = on}
        << Above({u"draw_text(x+16,y+-8,\"Очки: \"+string(score));"_s});
    QTest::newRow("draw lives, defaults")
        << u"Image119"_s << Input{} << Above({u"draw_text(0,0,\"\"+string(lives));"_s});
    // An empty Y edit is written as nothing, leaving "view_xview,,". No default is filled in for a
    // cleared field.
    QTest::newRow("draw lives, typed")
        << u"Image119"_s << Input{.edits = {u"Жизни"_s, u"view_xview"_s, u""_s}}
        << Above({u"draw_text(view_xview,,\"Жизни\"+string(lives));"_s});
    QTest::newRow("draw lives, relative") << u"Image119"_s << Input{.relative_checked = on}
                                          << Above({u"draw_text(x+0,y+0,\"\"+string(lives));"_s});

    // The high-score table: colours as opened or picked, the font as the
    // dialog has it or as picked.
    QTest::newRow("high scores, defaults")
        << u"Image111"_s << Input{}
        << Above({u"highscore_show_ext(score,,1,c_red,c_black,\"MS Sans Serif\",8);"_s});
    // Index 1 of list row 2 turns the border argument from 1 to 0. A colour with no c_ name is
    // written as $ followed by hex in blue-green-red order: (64,128,255) gives $00ff8040.
    // (0,128,0) matches c_green and is written by name.
    QTest::newRow("high scores, no border, picked")
        << u"Image111"_s
        << Input{.edits = {u"back_stars"_s},
                 .lists = {{2, 1}},
                 .colours = {{3, QColor(64, 128, 255)}, {4, QColor(0, 128, 0)}},
                 .fonts = {{5, QFont(u"Arial"_s, 14)}}}
        << Above({u"highscore_show_ext(score,back_stars,0,$00ff8040,c_green,\"Arial\",14);"_s});
    // Only row 4 changes, and yellow (255,255,0) is written as c_yellow. Row 3 stays at c_red and
    // the font stays at the dialog's default.
    QTest::newRow("high scores, one colour picked")
        << u"Image111"_s << Input{.colours = {{4, QColor(255, 255, 0)}}}
        << Above({u"highscore_show_ext(score,,1,c_red,c_yellow,\"MS Sans Serif\",8);"_s});
    QTest::newRow("clear high scores")
        << u"Image112"_s << Input{} << Above({u"highscore_clear();"_s});

    // The lives as a row of sprites, the gap typed in the fourth row.
    QTest::newRow("sprites, defaults")
        << u"Image120"_s << Input{}
        << Above({u"var at;at=0;"_s, u"repeat(lives){"_s, u"draw_sprite(,0,0+at,0);"_s,
                  u"at+=sprite_get_width()+5;}"_s});
    // With defaults, only X carries "+at" and the gap is 5. Relative mode prefixes "x+" and "y+",
    // and the gap in row 4 follows sprite_get_width(...)+. Here 2 steps each sprite by its width
    // plus 2.
    QTest::newRow("sprites, relative")
        << u"Image120"_s
        << Input{.edits = {u"spr_life"_s, u"16"_s, u"8"_s, u"2"_s}, .relative_checked = on}
        << Above({u"var at;at=0;"_s, u"repeat(lives){"_s, u"draw_sprite(spr_life,0,x+16+at,y+8);"_s,
                  u"at+=sprite_get_width(spr_life)+2;}"_s});
    // The fourth edit is copied as typed, so an empty gap leaves nothing after the plus. A
    // non-relative X still ends in "+at".
    QTest::newRow("sprites, empty gap")
        << u"Image120"_s << Input{.edits = {u"spr_life"_s, u"view_xview"_s, u"4"_s, u""_s}}
        << Above({u"var at;at=0;"_s, u"repeat(lives){"_s,
                  u"draw_sprite(spr_life,0,view_xview+at,4);"_s,
                  u"at+=sprite_get_width(spr_life)+;}"_s});

    // The health bar: every back colour (any but "нет" shows the back) and
    // every bar colour.
    const QString bar = u"draw_healthbar(0,0,0,0,health,"_s;
    // Both lists at index 0: 0 for the back colour, c_green,c_red for the bar, and the show-back
    // argument second from the end stays 0.
    QTest::newRow("bar, defaults")
        << u"Image124"_s << Input{} << Above({bar + u"0,c_green,c_red,0,0,1);"_s});
    // All four coordinates get the x+ or y+ prefix in turn: x1 and x2 use x, y1 and y2 use y.
    QTest::newRow("bar, relative")
        << u"Image124"_s
        << Input{.edits = {u"-16"_s, u"-20"_s, u"16"_s, u"-16"_s}, .relative_checked = on}
        << Above({u"draw_healthbar(x+-16,y+-20,x+16,y+-16,health,0,c_green,c_red,0,0,1);"_s});
    QTest::newRow("bar, typed")
        << u"Image124"_s << Input{.edits = {u"10"_s, u"10"_s, u"110"_s, u"18"_s}}
        << Above({u"draw_healthbar(10,10,110,18,health,0,c_green,c_red,0,0,1);"_s});
    // In kBackItems order after item 0. Any chosen back writes its colour and flips the show-back
    // argument to 1.
    const QStringList backs = {u"c_black"_s,  u"c_gray"_s,  u"c_silver"_s,  u"c_white"_s,
                               u"c_maroon"_s, u"c_green"_s, u"c_olive"_s,   u"c_navy"_s,
                               u"c_purple"_s, u"c_teal"_s,  u"c_red"_s,     u"c_lime"_s,
                               u"c_yellow"_s, u"c_blue"_s,  u"c_fuchsia"_s, u"c_aqua"_s};
    for (int i = 0; i < backs.size(); ++i) {
      QTest::addRow("bar, back %s", qPrintable(backs[i]))
          << u"Image124"_s << Input{.lists = {{5, i + 1}}}
          << Above({bar + backs[i] + u",c_green,c_red,0,1,1);"_s});
    }
    // Expected colour pairs for list indices 1 to 17 of row 6. Index 0 is covered by the defaults
    // row.
    const QStringList bars = {
        u"c_white,c_black"_s,     u"c_black,c_black"_s,   u"c_gray,c_gray"_s,
        u"c_silver,c_silver"_s,   u"c_white,c_white"_s,   u"c_maroon,c_maroon"_s,
        u"c_green,c_green"_s,     u"c_olive,c_olive"_s,   u"c_navy,c_navy"_s,
        u"c_purple,c_purple"_s,   u"c_teal,c_teal"_s,     u"c_red,c_red"_s,
        u"c_lime,c_lime"_s,       u"c_yellow,c_yellow"_s, u"c_blue,c_blue"_s,
        u"c_fuchsia,c_fuchsia"_s, u"c_aqua,c_aqua"_s};
    for (int i = 0; i < bars.size(); ++i) {
      QTest::addRow("bar, %s", qPrintable(bars[i]))
          << u"Image124"_s << Input{.lists = {{6, i + 1}}}
          << Above({bar + u"0,"_s + bars[i] + u",0,0,1);"_s});
    }
    // Back index 16 is the last back colour, c_aqua. Bar index 1 gives c_white,c_black, and
    // showing the back sets the flag to 1.
    QTest::newRow("bar, back and bar") << u"Image124"_s << Input{.lists = {{5, 16}, {6, 1}}}
                                       << Above({bar + u"c_aqua,c_white,c_black,0,1,1);"_s});

    // The window caption: one line for every choice of the three lists but "none".
    const QString score = u"\"Очки: \"+string(score)"_s;
    // The lives title has a space before the colon, matching the dialog's starting text for row 4.
    const QString lives = u"\"Жизни : \"+string(lives)"_s;
    const QString health = u"\"Здоровье: \"+string(health)"_s;
    // Joins two shown values with a quoted space.
    const QString gap = u"+\" \"+"_s;
    // The seven combinations of the three show flags other than all hidden. Each expected caption
    // keeps score, lives, health order.
    const struct {
      const char* name;
      bool score, lives, health;
      QString caption;
    } captions[] = {
        {"health", false, false, true, health},
        {"lives", false, true, false, lives},
        {"lives and health", false, true, true, lives + gap + health},
        {"score", true, false, false, score},
        {"score and health", true, false, true, score + gap + health},
        {"score and lives", true, true, false, score + gap + lives},
        {"all three", true, true, true, score + gap + lives + gap + health},
    };
    // Each flag selects index 0 or 1 in list rows 1, 3 and 5. The titles are left at their
    // starting text.
    for (const auto& c : captions) {
      QTest::addRow("caption, %s", c.name)
          << u"Image123"_s
          << Input{.lists = {{1, int(c.score)}, {3, int(c.lives)}, {5, int(c.health)}}}
          << Above({u"room_caption="_s + c.caption + u";"_s});
    }
    // With every value hidden the action writes nothing, so the text stays at harness::kStart.
    QTest::newRow("caption, nothing") << u"Image123"_s << Input{} << harness::kStart;
    // A space is appended inside the quotes after each title. The emptied row-4 title still yields
    // a quoted space, so the gap and the lives title read "+\" \"+\" \"+string(lives)".
    QTest::newRow("caption, typed titles")
        << u"Image123"_s
        << Input{.edits = {QString(), u"Счёт"_s, QString(), u""_s, QString(), u"HP"_s},
                 .lists = {{1, 1}, {3, 1}, {5, 1}}}
        << Above({u"room_caption=\"Счёт \"+string(score)+\" \"+\" \"+string(lives)+\" \"+"
                  u"\"HP \"+string(health);"_s});
  }

  void outputs() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    // Compares what Run returns for this action and input with the row's expected text.
    QCOMPARE(Run(id, input), expected);
  }

  // Each expected string lists the dialog's rows in order with their captions and starting values.
  // In a list, the starred item is the preselected one, and "direct" stands where an action opens
  // no parameter rows.
  void dialogs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* id, const QString& expected) {
      QTest::newRow(id) << QString::fromLatin1(id) << expected;
    };
    // Score, lives and health share each of these three descriptions, since their setters, testers
    // and drawers describe identically.
    const QString test = u"1 Оператор  {=*|>|<} | 2 Значение  [0] | +НЕ"_s;
    const QString draw = u"1 Заголовок  [] | 2 X  [0] | 3 Y  [0] | +ОТНОСИТЕЛЬНО"_s;
    const QString set = u"1 Значение: [0] | +ОТНОСИТЕЛЬНО"_s;
    row("Image108", set);
    row("Image109", test);
    row("Image110", draw);
    row("Image111",
        u"1 Бэкграунд  [] | 2 Граница  {показывать*|не показывать} | 3 Цвет новых  <c_red> | "
        "4 Цвет остальных  <c_black> | 5 Шрифт  <font>"_s);
    row("Image112", u"direct"_s);
    row("Image117", set);
    row("Image118", test);
    row("Image119", draw);
    row("Image120",
        u"1 Имя спрайта  [] | 2 X  [0] | 3 Y  [0] | 4 Промежуток  [5] | +ОТНОСИТЕЛЬНО"_s);
    row("Image121", set);
    row("Image122", test);
    // Copies of the shared item lists with item 0 starred as preselected, matching the defaults
    // outputs_data relies on.
    QStringList backs = kBackItems;
    backs[0] += u'*';
    QStringList bars = kBarItems;
    bars[0] += u'*';
    row("Image124", u"1 x1  [0] | 2 y1  [0] | 3 x2  [0] | 4 y2  [0] | 5 Цвет бэкграунда  {"_s +
                        backs.join(u'|') + u"} | 6 Цвет полоски  {"_s + bars.join(u'|') +
                        u"} | +ОТНОСИТЕЛЬНО"_s);
    row("Image123",
        u"1 Очки : {Не показывать*|Показывать} | 2 Заголовок : [Очки:] | "
        "3 Жизни : {Не показывать*|Показывать} | 4 Заголовок : [Жизни :] | "
        "5 Здоровье : {Не показывать*|Показывать} | 6 Заголовок : [Здоровье:]"_s);
  }

  void dialogs() {
    QFETCH(QString, id);
    QFETCH(QString, expected);
    // Compares the harness's description of the action's dialog with the expected string.
    QCOMPARE(harness::DescribeDialog(id), expected);
  }

  // The high-score colours start from red and black at every opening, while
  // the font row keeps the font last chosen for it.
  void highScoreColoursResetButTheFontStays() {
    // One dialog is configured and accepted twice into the same editor, so both written lines
    // accumulate in order. The second Configure shows what an opening resets and what it keeps.
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    const Action& action = *FindAction(u"Image111"_s, ActiveVersion());
    dialog.Configure(action);
    harness::Fill(dialog, Input{.colours = {{3, QColor(0, 0, 255)}, {4, QColor(0, 255, 0)}},
                                .fonts = {{5, QFont(u"Courier New"_s, 12)}}});
    dialog.AcceptParameters();
    dialog.Configure(action);
    // Red and black are the c_red and c_black starting colours, restored despite the blue and
    // green picked before.
    QCOMPARE(dialog.EditColour(3), QColor(255, 0, 0));
    QCOMPARE(dialog.EditColour(4), QColor(0, 0, 0));
    // The font row shows kFontSample rather than a font name. The kept Courier New 12 only shows
    // in the second written line.
    QCOMPARE(dialog.Edit(5)->text(), ParameterDialog::kFontSample);
    dialog.AcceptParameters();
    QCOMPARE(editor.toPlainText(),
             u"highscore_show_ext(score,,1,c_blue,c_lime,\"Courier New\",12);\n"
             u"highscore_show_ext(score,,1,c_red,c_black,\"Courier New\",12);\n"_s);
  }

  // The page's own icons, besides the shared script group: one per action of this page.
  void pageHoldsItsOwnActions() { harness::VerifyOwnActions(u"Очки"_s, ScoreActions(), 13, 1); }

  // Each string gives a group caption and its position, the frame rectangle, then each icon's
  // position. Icons within a group step by 32 pixels. The three value groups use 105x73 frames on
  // a two-by-two grid. The script group is one 73x169 column at x 224, and its entries also carry
  // an arrow to another image id.
  void iconsStandWhereThePageHasThem() {
    QCOMPARE(harness::DescribeGroups(harness::Page(u"Очки"_s)),
             (QStringList{
                 u"Очки@0,0 [0,16 105x73] Image108@8,24 Image109@40,24 Image110@72,24 "
                 "Image111@8,56 Image112@40,56"_s,
                 u"Жизни@112,0 [112,16 105x73] Image117@120,24 Image118@152,24 Image119@184,24 "
                 "Image120@120,56"_s,
                 u"Здоровье@0,96 [0,112 105x73] Image121@8,120 Image122@40,120 Image124@72,120 "
                 "Image123@8,152"_s,
                 u"Скрипт@224,0 [224,16 73x169] Image98@232,24->Image1 Image99@232,56->Image25 "
                 "Image100@232,88->Image26 Image101@232,120->Image27 "
                 "Image102@232,152->Image28(24x25) Image107@264,24->Image29 "
                 "Image106@264,56->Image30(24x25) Image105@264,88->Image31 "
                 "Image104@264,120->Image32 Image103@264,152->Image33"_s,
             }));
  }
};

}  // namespace vestrel

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(vestrel::ScoreTabTest)
#include "test_score_tab.moc"
