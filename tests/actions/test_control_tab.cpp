// The "Контроллеры" page's own actions through the real parameter dialog:
// what each one writes, how its dialog opens, and where its icons stand.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <utility>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/ScriptActions.h"
#include "actions/control/ControlTab.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;
using harness::Run;

// A question's three lines above the caret's line.
QString Block(const QString& condition, const QString& comment = u"//код на выполнение"_s) {
  // Block expects the question's header line, then the comment line, then a closing brace, all
  // passed to Above so they sit over the caret's line. Collision rows pass their own capitalised
  // comment instead of the default.
  return Above({condition, comment, u"}"_s});
}

}  // namespace

// Each data function pairs an action id with either the Input to fill or a description of the
// opened dialog, and the slot after it compares one row at a time through the harness. The last
// three slots check reopened state, page membership and icon layout.
class ControlTabTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Rows give an action id, the Input to fill and the full expected text. Edits go to fields in
  // order from field 1, so a leading QString() sits in the slot of a list field 1. Lists and
  // colours are keyed by field number, and a list value is the item's index.
  void outputs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");
    // Image87 rows write this capitalised comment, unlike the default in Block, so a difference in
    // case fails them.
    const QString collision = u"// Код на выполнение"_s;
    const bool on = true;

    // Free position: "НЕ" puts "not " in front, the list picks the function.
    QTest::newRow("free, defaults") << u"Image86"_s << Input{} << Block(u"if(place_free(0,0)){"_s);
    QTest::newRow("free, not") << u"Image86"_s << Input{.not_checked = on}
                               << Block(u"if(not place_free(0,0)){"_s);
    // Field 2 is X and field 3 is Y. Relative prefixes each with x+ or y+ and keeps the typed
    // text, so -8 becomes y+-8, not y-8.
    QTest::newRow("free, relative")
        << u"Image86"_s << Input{.edits = {QString(), u"16"_s, u"-8"_s}, .relative_checked = on}
        << Block(u"if(place_free(x+16,y+-8)){"_s);
    QTest::newRow("free, not relative")
        << u"Image86"_s << Input{.not_checked = on, .relative_checked = on}
        << Block(u"if(not place_free(x+0,y+0)){"_s);
    // An empty string in field 3 empties Y, and the call keeps its trailing comma, as in
    // place_empty(x + 4,). The X text keeps its inner spaces.
    QTest::newRow("empty") << u"Image86"_s
                           << Input{.edits = {QString(), u"x + 4"_s, u""_s}, .lists = {{1, 1}}}
                           << Block(u"if(place_empty(x + 4,)){"_s);
    QTest::newRow("empty, not") << u"Image86"_s << Input{.lists = {{1, 1}}, .not_checked = on}
                                << Block(u"if(not place_empty(0,0)){"_s);
    QTest::newRow("empty, relative")
        << u"Image86"_s << Input{.lists = {{1, 1}}, .relative_checked = on}
        << Block(u"if(place_empty(x+0,y+0)){"_s);
    QTest::newRow("empty, not relative")
        << u"Image86"_s << Input{.lists = {{1, 1}}, .not_checked = on, .relative_checked = on}
        << Block(u"if(not place_empty(x+0,y+0)){"_s);

    // Collision: the plain form is already negated, "НЕ" takes the "!" away.
    QTest::newRow("collision, defaults")
        << u"Image87"_s << Input{} << Block(u"if(!place_free(0,0)){"_s, collision);
    // With НЕ ticked the '!' goes away. Relative is off, so the typed X and Y replace the 0
    // defaults without a prefix.
    QTest::newRow("collision, not")
        << u"Image87"_s << Input{.edits = {QString(), u"32"_s, u"64"_s}, .not_checked = on}
        << Block(u"if(place_free(32,64)){"_s, collision);
    QTest::newRow("collision, relative")
        << u"Image87"_s << Input{.edits = {QString(), u"hspeed"_s, u"0"_s}, .relative_checked = on}
        << Block(u"if(!place_free(x+hspeed,y+0)){"_s, collision);
    QTest::newRow("collision, not relative")
        << u"Image87"_s << Input{.not_checked = on, .relative_checked = on}
        << Block(u"if(place_free(x+0,y+0)){"_s, collision);
    // List item 1 (всеми объектами) switches place_free to place_empty, and the plain form stays
    // negated.
    QTest::newRow("collision with all") << u"Image87"_s << Input{.lists = {{1, 1}}}
                                        << Block(u"if(!place_empty(0,0)){"_s, collision);
    QTest::newRow("collision with all, not")
        << u"Image87"_s << Input{.lists = {{1, 1}}, .not_checked = on}
        << Block(u"if(place_empty(0,0)){"_s, collision);
    QTest::newRow("collision with all, relative")
        << u"Image87"_s << Input{.lists = {{1, 1}}, .relative_checked = on}
        << Block(u"if(!place_empty(x+0,y+0)){"_s, collision);
    QTest::newRow("collision with all, not relative")
        << u"Image87"_s << Input{.lists = {{1, 1}}, .not_checked = on, .relative_checked = on}
        << Block(u"if(place_empty(x+0,y+0)){"_s, collision);

    // Object at a position: opens relative; "НЕ" compares with "==noone".
    QTest::newRow("object, defaults")
        << u"Image88"_s << Input{} << Block(u"if(instance_position(x+0,y+0,)!=noone){"_s);
    // Relative is ticked by default here, so Y=16 is written as y+16. Field 1 (Объект) fills the
    // third argument, which stays empty in the defaults row.
    QTest::newRow("object, not") << u"Image88"_s
                                 << Input{.edits = {u"obj_wall"_s, u"0"_s, u"16"_s},
                                          .not_checked = on}
                                 << Block(u"if(instance_position(x+0,y+16,obj_wall)==noone){"_s);
    // Unticking ОТНОСИТЕЛЬНО drops the x+ and y+ prefixes, and the object still goes last.
    QTest::newRow("object, absolute")
        << u"Image88"_s
        << Input{.edits = {u"obj_wall"_s, u"100"_s, u"mouse_y"_s}, .relative_checked = false}
        << Block(u"if(instance_position(100,mouse_y,obj_wall)!=noone){"_s);
    QTest::newRow("object, not absolute")
        << u"Image88"_s << Input{.not_checked = on, .relative_checked = false}
        << Block(u"if(instance_position(0,0,)==noone){"_s);

    // Instance count: "НЕ" gives the opposite comparison.
    QTest::newRow("count =, defaults")
        << u"Image89"_s << Input{} << Block(u"if(instance_number()=1){"_s);
    // Field 2 is the object and field 3 the number, which defaults to 1. With НЕ the default '='
    // becomes '!='.
    QTest::newRow("count =, not") << u"Image89"_s
                                  << Input{.edits = {QString(), u"obj_enemy"_s}, .not_checked = on}
                                  << Block(u"if(instance_number(obj_enemy)!=1){"_s);
    QTest::newRow("count <") << u"Image89"_s
                             << Input{.edits = {QString(), u"obj_coin"_s, u"10"_s},
                                      .lists = {{1, 1}}}
                             << Block(u"if(instance_number(obj_coin)<10){"_s);
    // With НЕ, '<' turns into '>=' and, in the rows below, '>' turns into '<=', all against the
    // default number 1.
    QTest::newRow("count <, not") << u"Image89"_s << Input{.lists = {{1, 1}}, .not_checked = on}
                                  << Block(u"if(instance_number()>=1){"_s);
    QTest::newRow("count >") << u"Image89"_s << Input{.lists = {{1, 2}}}
                             << Block(u"if(instance_number()>1){"_s);
    QTest::newRow("count >, not") << u"Image89"_s << Input{.lists = {{1, 2}}, .not_checked = on}
                                  << Block(u"if(instance_number()<=1){"_s);

    // The die has one field, sides, which defaults to 2, and no НЕ box. Its call always compares
    // with !=1.
    QTest::newRow("die, default") << u"Image90"_s << Input{} << Block(u"if(ceil(random(2))!=1){"_s);
    QTest::newRow("die, six sides")
        << u"Image90"_s << Input{.edits = {u"6"_s}} << Block(u"if(ceil(random(6))!=1){"_s);

    // The question goes between the quote marks as typed, quote marks and all.
    QTest::newRow("question") << u"Image91"_s << Input{.edits = {u"Ещё раз?"_s}}
                              << Block(u"if(show_question(\"Ещё раз?\")){"_s);
    // A text containing double quote marks is wrapped in single quotes instead, and with НЕ the
    // call gets a leading '!'.
    QTest::newRow("question, not")
        << u"Image91"_s << Input{.edits = {u"Он сказал \"да\"?"_s}, .not_checked = on}
        << Block(u"if(!show_question('Он сказал \"да\"?')){"_s);  // ' around a text with "
    // With nothing typed, the question is an empty pair of double quotes.
    QTest::newRow("question, empty")
        << u"Image91"_s << Input{} << Block(u"if(show_question(\"\")){"_s);

    // Button names are in the same order as the list's items (никакая, левая, средняя, правая), so
    // list index i must write buttons[i].
    const QStringList buttons = {u"mb_none"_s, u"mb_left"_s, u"mb_middle"_s, u"mb_right"_s};
    for (int i = 0; i < buttons.size(); ++i) {
      // Each button gets its own named row, plain and negated, so a wrong index shows up by name.
      QTest::addRow("mouse %s", qPrintable(buttons[i]))
          << u"Image93"_s << Input{.lists = {{1, i}}}
          << Block(u"if(mouse_check_button(%1)){"_s.arg(buttons[i]));
      QTest::addRow("mouse %s, not", qPrintable(buttons[i]))
          << u"Image93"_s << Input{.lists = {{1, i}}, .not_checked = on}
          << Block(u"if(!mouse_check_button(%1)){"_s.arg(buttons[i]));
    }

    QTest::newRow("grid, defaults")
        << u"Image94"_s << Input{} << Block(u"if(place_snapped(32,32)){"_s);
    // Typed text goes in unchanged, so the leading space of ' 8' survives in place_snapped(16, 8).
    QTest::newRow("grid, not") << u"Image94"_s
                               << Input{.edits = {u"16"_s, u" 8"_s}, .not_checked = on}
                               << Block(u"if(!place_snapped(16, 8)){"_s);

    // The parent's event goes in above the caret's line, like the dialogs' lines.
    QTest::newRow("parent's event") << u"Image95"_s << Input{} << Above({u"event_inherited();"_s});
    // The script name comes first, then the argument text as typed between the brackets, and a
    // semicolon closes the line.
    QTest::newRow("script call") << u"Image92"_s
                                 << Input{.edits = {u"scr_hit"_s, u"other, \"ой\""_s}}
                                 << Above({u"scr_hit(other, \"ой\");"_s});
    // With both fields empty, only the brackets and the semicolon remain.
    QTest::newRow("script call, empty") << u"Image92"_s << Input{} << Above({u"();"_s});
    // '//' is joined directly to the typed text, so the space after it comes from the input
    // itself.
    QTest::newRow("comment") << u"Image96"_s << Input{.edits = {u" TODO: враг"_s}}
                             << Above({u"// TODO: враг"_s});
    QTest::newRow("comment, empty") << u"Image96"_s << Input{} << Above({u"//"_s});
  }

  // The harness result for the row's id and Input must equal the expected text exactly.
  void outputs() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QCOMPARE(Run(id, input), expected);
  }

  // Each description lists its fields as number and caption. An edit shows [default text], a list
  // shows {items} with '*' on the opening choice, a colour shows <preset>, and a checkbox shows
  // +caption, with [x] when it opens ticked.
  void dialogs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("free") << u"Image86"_s
                          << u"1 Свободно от  {твёрдых объектов*|всех объектов} | 2 X  [0] | "
                             u"3 Y  [0] | +НЕ | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("collision") << u"Image87"_s
                               << u"1 Столкновение с : {твёрдыми объектами*|всеми объектами} | "
                                  u"2 X : [0] | 3 Y : [0] | +НЕ | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("object") << u"Image88"_s
                            << u"1 Объект  [] | 2 X  [0] | 3 Y  [0] | +НЕ | +ОТНОСИТЕЛЬНО[x]"_s;
    QTest::newRow("count") << u"Image89"_s
                           << u"1 Операция  {=*|<|>} | 2 Объект  [] | 3 Число  [1] | +НЕ"_s;
    QTest::newRow("die") << u"Image90"_s << u"1 Кол-во сторон  [2]"_s;
    QTest::newRow("question") << u"Image91"_s << u"1 Вопрос  [] | +НЕ"_s;
    QTest::newRow("mouse") << u"Image93"_s << u"1 Кнопка  {никакая*|левая|средняя|правая} | +НЕ"_s;
    // A Cyrillic capital Х in the first caption, a Latin Y in the second.
    QTest::newRow("grid") << u"Image94"_s << u"1 Сетка \u0425  [32] | 2 Сетка Y  [32] | +НЕ"_s;
    // Image95 is described as direct, with no fields, which matches its output row writing
    // event_inherited(); from an empty Input.
    QTest::newRow("parent's event") << u"Image95"_s << u"direct"_s;
    QTest::newRow("script call") << u"Image92"_s
                                 << u"1 Имя скрипта: [] | 2 Аргументы(через \",\"): []"_s;
    QTest::newRow("comment") << u"Image96"_s << u"1 Комменты []"_s;
  }

  void dialogs() {
    QFETCH(QString, id);
    QFETCH(QString, dialog);
    QCOMPARE(harness::DescribeDialog(id), dialog);
  }

  // Only the object-at-position test opens with "ОТНОСИТЕЛЬНО" ticked, and it
  // does so every time, whatever the previous dialog was left with.
  void checkboxesOpenTheSameEachTime() {
    // One editor and one dialog serve every open, so any checkbox state kept from a previous
    // action would show up in the next pair.
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    // open configures the shared dialog for an action and returns whether НЕ and ОТНОСИТЕЛЬНО are
    // ticked right after configuring.
    auto open = [&](const QString& id) {
      dialog.Configure(*FindAction(id, ActiveVersion()));
      return std::pair(dialog.NotBox()->isChecked(), dialog.RelativeBox()->isChecked());
    };
    using State = std::pair<bool, bool>;
    QCOMPARE(open(u"Image88"_s), State(false, true));
    // NotBox on and RelativeBox off, then accept, writes the first expected block:
    // instance_position(0,0,)==noone.
    dialog.NotBox()->setChecked(true);
    dialog.RelativeBox()->setChecked(false);
    dialog.AcceptParameters();
    QCOMPARE(open(u"Image88"_s), State(false, true));
    dialog.reject();
    // A rejected Image88 writes nothing, and Image86 still opens with both boxes clear.
    QCOMPARE(open(u"Image86"_s), State(false, false));
    dialog.NotBox()->setChecked(true);
    dialog.RelativeBox()->setChecked(true);
    // Both boxes are ticked and then rejected, so nothing is written and the next Image88 must not
    // keep them.
    dialog.reject();
    QCOMPARE(open(u"Image88"_s), State(false, true));
    // Accepting the untouched Image88 writes the second block, relative and with !=noone.
    dialog.AcceptParameters();
    QCOMPARE(open(u"Image87"_s), State(false, false));
    dialog.reject();
    // Only the two accepted Image88 runs reach the editor, in the order they were accepted. The
    // three rejected opens add nothing.
    QCOMPARE(editor.toPlainText(),
             u"if(instance_position(0,0,)==noone){\n//код на выполнение\n}\n"
             u"if(instance_position(x+0,y+0,)!=noone){\n//код на выполнение\n}\n"_s);
  }

  // The page's own icons, besides the shared script group: one per action of this page.
  void pageHoldsItsOwnActions() {
    // 11 is the count of this page's own ids, Image86 through Image96.
    harness::VerifyOwnActions(u"Контроллеры"_s, ControlActions(), 11, 1);
  }

  void iconsStandWhereThePageHasThem() {
    // Each string is one group in order: caption@position, the frame's origin and size in
    // brackets, then each icon as id@position. Some icons also carry an arrow to another image
    // name, and two of them a size.
    QCOMPARE(
        harness::DescribeGroups(harness::Page(u"Контроллеры"_s)),
        (QStringList{
            u"Вопросы@0,0 [0,16 105x105] Image86@8,24 Image87@40,24 Image88@72,24 Image89@8,56 "
            "Image90@40,56 Image91@72,56 Image79@8,88->Image25 Image93@40,88 Image94@72,88"_s,
            u"Остальное@112,0 [112,16 73x105] Image80@120,24->Image26 "
            "Image84@152,24->Image28(24x25) Image83@120,56->Image27 Image82@152,56->Image32 "
            "Image85@120,88->Image33 Image95@152,88"_s,
            u"Переменные@0,128 [0,144 105x41] Image77@8,152->Image29 Image81@40,152->Image31 "
            "Image78@72,152->Image30(24x25)"_s,
            u"Скрипт@216,0 [219,16 38x105] Image76@224,24->Image1 Image92@224,56 "
            "Image96@224,88"_s,
        }));
  }
};

}  // namespace vestrel

// Builds the test program's main around ControlTabTest. Because the class is declared in this
// .cpp, the moc include after it supplies its meta-object code.
QTEST_MAIN(vestrel::ControlTabTest)
#include "test_control_tab.moc"
