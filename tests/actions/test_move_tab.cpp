// The "Движение" page: what each of its actions writes, how its dialogs open,
// and where its icons stand.

#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "actions/ScriptActions.h"
#include "actions/move/MoveTab.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;
using harness::Appended;

}  // namespace

// Table-driven tests for the move page: one table maps an action id and its typed fields to the
// script text it writes, a second maps the id to a description of its dialog, and the remaining
// slots cover the relative box, appending, and where the icons stand.
class MoveTabTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row holds an action id, the Input fed to its dialog, and the whole script text expected
  // afterwards.
  void outputs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");

    // Only the relative box is ticked and every field keeps its default, so friction gives
    // friction+=0; and position gives x+=0; y+=0;.
    const Input relative{.relative_checked = true};
    // The tag is the readable name, and the id is converted from Latin-1 so it matches the QString
    // column.
    auto row = [](const char* name, const char* id, const Input& input, const QString& expected) {
      QTest::newRow(name) << QString::fromLatin1(id) << input << expected;
    };

    // Motion.
    row("reverse vertical", "Image12", {}, Above({u"vspeed=-vspeed;"_s}));
    row("reverse horizontal", "Image11", {}, Above({u"hspeed=-hspeed;"_s}));
    // An empty Input leaves the dialog untouched, so the defaults listed in dialogs_data come out:
    // Image2's two [0] fields give direction=0; speed=0;.
    row("direction and speed untouched", "Image2", {}, Above({u"direction=0;"_s, u"speed=0;"_s}));
    row("direction and speed", "Image2", {.edits = {u"90"_s, u"4"_s}},
        Above({u"direction=90;"_s, u"speed=4;"_s}));
    row("direction and speed relative", "Image2",
        {.edits = {u"-15"_s, u"0.5"_s}, .relative_checked = true},
        Above({u"direction+=-15;"_s, u"speed+=0.5;"_s}));
    row("towards point untouched", "Image3", {}, Above({u"move_towards_point(0,0,0);"_s}));
    row("towards point", "Image3", {.edits = {u"mouse_x"_s, u"mouse_y"_s, u"8"_s}},
        Above({u"move_towards_point(mouse_x,mouse_y,8);"_s}));
    // Relative is not always written as +=: here each field gets an x+, y+ or speed+ prefix and is
    // joined exactly as typed, so -32 becomes y+-32 with no sign folding.
    row("towards point relative", "Image3",
        {.edits = {u"32"_s, u"-32"_s, u"2"_s}, .relative_checked = true},
        Above({u"move_towards_point(x+32,y+-32,speed+2);"_s}));
    row("friction", "Image13", {.edits = {u"0.2"_s}}, Above({u"friction=0.2;"_s}));
    row("friction relative", "Image13", relative, Above({u"friction+=0;"_s}));
    row("gravity", "Image10", {.edits = {u"0.5"_s, u"270"_s}},
        Above({u"gravity=0.5;"_s, u"gravity_direction=270;"_s}));
    row("gravity relative", "Image10", relative,
        Above({u"gravity+=0;"_s, u"gravity_direction+=0;"_s}));
    row("horizontal speed", "Image5", {.edits = {u"-3"_s}}, Above({u"hspeed=-3;"_s}));
    row("horizontal speed relative", "Image5", relative, Above({u"hspeed+=0;"_s}));
    row("vertical speed", "Image4", {}, Above({u"vspeed=0;"_s}));
    row("vertical speed relative", "Image4", {.edits = {u"g*2"_s}, .relative_checked = true},
        Above({u"vspeed+=g*2;"_s}));

    // Jumps.
    row("start position", "Image15", {}, Appended({u"x=xstart;"_s, u"y=ystart;"_s}));
    row("position", "Image14", {.edits = {u"room_width/2"_s, u"100"_s}},
        Above({u"x=room_width/2;"_s, u"y=100;"_s}));
    row("position relative", "Image14", relative, Above({u"x+=0;"_s, u"y+=0;"_s}));
    row("random position", "Image16", {}, Above({u"x=random(0);"_s, u"y=random(0);"_s}));
    row("random position in the room", "Image16", {.edits = {u"room_width"_s, u"room_height"_s}},
        Above({u"x=random(room_width);"_s, u"y=random(room_height);"_s}));
    // Edits follow field order, so the choice list in field 1 still takes the first entry; 270 and
    // -1 go into fields 2 and 3.
    row("contact with solids", "Image19", {.edits = {QString(), u"270"_s, u"-1"_s}},
        Above({u"move_contact_solid(270,-1);"_s}));
    // Each lists pair is a field number and a zero-based choice: {1,1} picks the second entry of
    // field 1, which turns move_contact_solid into move_contact_all.
    row("contact with all", "Image19", {.lists = {{1, 1}}}, Above({u"move_contact_all(0,0);"_s}));
    row("bounce on solids", "Image20", {}, Above({u"move_bounce_solid(0);"_s}));
    row("bounce on solids, precisely", "Image20", {.lists = {{2, 1}}},
        Above({u"move_bounce_solid(1);"_s}));
    row("bounce on all", "Image20", {.lists = {{1, 1}}}, Above({u"move_bounce_all(0);"_s}));
    // The two pairs combine: field 1 picks the all-objects call, and field 2's choice 1 becomes
    // its argument.
    row("bounce on all, precisely", "Image20", {.lists = {{1, 1}, {2, 1}}},
        Above({u"move_bounce_all(1);"_s}));
    row("snap untouched", "Image17", {}, Above({u"move_snap(16,16);"_s}));
    row("snap", "Image17", {.edits = {u"32"_s, u"8"_s}}, Above({u"move_snap(32,8);"_s}));
    row("wrap horizontally", "Image18", {}, Above({u"move_wrap(1,0,32);"_s}));
    row("wrap vertically", "Image18", {.lists = {{1, 1}}}, Above({u"move_wrap(0,1,32);"_s}));
    row("wrap both ways", "Image18", {.edits = {QString(), u"sprite_width"_s}, .lists = {{1, 2}}},
        Above({u"move_wrap(1,1,sprite_width);"_s}));

    // Paths.
    row("start path untouched", "Image24", {}, Above({u"path_start(,0,0,1);"_s}));
    // With the box ticked, the last argument falls from 1 to 0. The empty path field leaves a bare
    // leading comma.
    row("start path relative", "Image24", relative, Above({u"path_start(,0,0,0);"_s}));
    row("start path, continue from the start", "Image24",
        {.edits = {QString(), u"path_walk"_s, u"4"_s}, .lists = {{1, 1}}},
        Above({u"path_start(path_walk,4,1,1);"_s}));
    // The end-of-path choice is written as its index: the third entry gives 2 as the third
    // argument.
    row("start path, continue from the end", "Image24", {.lists = {{1, 2}}},
        Above({u"path_start(,0,2,1);"_s}));
    row("start path, reverse, relative", "Image24",
        {.edits = {QString(), u"p"_s}, .lists = {{1, 3}}, .relative_checked = true},
        Above({u"path_start(p,0,3,0);"_s}));
    // Image6 and Image15 are the only rows here that expect Appended rather than Above, and both
    // open no dialog (see "direct" below).
    row("end path", "Image6", {}, Appended({u"path_end();"_s}));
    row("path position untouched", "Image7", {}, Above({u"path_position=0.0;"_s}));
    row("path position relative", "Image7", {.edits = {u"0.25"_s}, .relative_checked = true},
        Above({u"path_position+=0.25;"_s}));
    row("path speed", "Image8", {.edits = {u"6"_s}}, Above({u"path_speed=6;"_s}));
    row("path speed relative", "Image8", relative, Above({u"path_speed+=0;"_s}));

    // Planned motion.
    row("linear step untouched", "Image9", {}, Above({u"mp_linear_step(0,0,0,0);"_s}));
    row("linear step to all", "Image9",
        {.edits = {QString(), u"other.x"_s, u"other.y"_s, u"3"_s}, .lists = {{1, 1}}},
        Above({u"mp_linear_step(other.x,other.y,3,1);"_s}));
    row("linear step relative", "Image9",
        {.edits = {QString(), u"16"_s, u"0"_s, u"2"_s}, .relative_checked = true},
        Above({u"mp_linear_step(x+16,y+0,2,0);"_s}));
    row("potential step untouched", "Image21", {}, Above({u"mp_potential_step(0,0,0,0);"_s}));
    row("potential step around all", "Image21",
        {.edits = {QString(), u"tx"_s, u"ty"_s, u"4"_s}, .lists = {{1, 1}}},
        Above({u"mp_potential_step(tx,ty,4,1);"_s}));
    row("potential step relative", "Image21",
        {.edits = {QString(), u"-8"_s, u"8"_s, u"1"_s},
         .lists = {{1, 1}},
         .relative_checked = true},
        Above({u"mp_potential_step(x+-8,y+8,1,1);"_s}));

    // Fields go out exactly as typed: spaces, quotes, nothing at all.
    row("typed text kept", "Image3", {.edits = {u" a "_s, u"\"b\""_s, u""_s}},
        Above({u"move_towards_point( a ,\"b\",);"_s}));
    // Emptied fields still write their operator, so the row pins x+=; with nothing after it rather
    // than a default 0.
    row("emptied fields", "Image14", {.edits = {u""_s, u""_s}, .relative_checked = true},
        Above({u"x+=;"_s, u"y+=;"_s}));
  }

  // QtTest runs this once per outputs_data row, fetching the columns by name and type, and
  // compares harness::Run's text for that id and Input with the expected script.
  void outputs() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QCOMPARE(harness::Run(id, input), expected);
  }

  void dialogs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    // This suffix is added only for dialogs that carry the relative box; dialogs without it, such
    // as Image16 or Image17, end at their last field.
    const QString relative = u"+ОТНОСИТЕЛЬНО"_s;
    auto row = [](const char* id, const QString& expected) {
      QTest::newRow(id) << QString::fromLatin1(id) << expected;
    };

    // "direct" marks actions that open no dialog; Image12, Image11, Image15 and Image6 are the
    // four on this page.
    row("Image12", u"direct"_s);
    row("Image11", u"direct"_s);
    row("Image2", u"1 Направление: [0] | 2 Скорость: [0] | "_s + relative);
    row("Image3", u"1 X: [0] | 2 Y: [0] | 3 Скорость: [0] | "_s + relative);
    row("Image13", u"1 Трение: [0] | "_s + relative);
    row("Image10", u"1 Гравитация: [0] | 2 Направление: [0] | "_s + relative);
    row("Image5", u"1 Скорость: [0] | "_s + relative);
    row("Image4", u"1 Скорость: [0] | "_s + relative);
    row("Image15", u"direct"_s);
    row("Image14", u"1 X: [0] | 2 Y: [0] | "_s + relative);
    row("Image16", u"1 промежуток X: [0] | 2 промежуток Y: [0]"_s);
    // Choice lists appear in braces with * on the default entry; that default is what the output
    // table gets when lists is left empty.
    row("Image19",
        u"1 Обходить: {Твёрдые объекты*|Все объекты} | 2 Направление: [0] | 3 Расстояние: [0]"_s);
    row("Image20",
        u"1 Обработка столкновений {С твёрдыми объектами*|Со всеми объектами} | "
        "2 Точная?: {Неточная*|Точная}"_s);
    // Field defaults sit in brackets; Image17's two [16] fields are why an untouched snap writes
    // move_snap(16,16);.
    row("Image17", u"1 Сетка X: [16] | 2 Сетка Y: [16]"_s);
    row("Image18",
        u"1 Направление {Горизонтально*|Вертикально|В обоих направлениях} | 2 Заступ: [32]"_s);
    row("Image24",
        u"1 Действие в конце пути: {Остановиться*|Продолжать с начала|Продолжать с конца|"
        "Разворот} | 2 Путь: [] | 3 Скорость: [0] | "_s +
            relative);
    row("Image6", u"direct"_s);
    // The default is the text 0.0, not 0, and the untouched output keeps it: path_position=0.0;.
    row("Image7", u"1 Позиция(0-1): [0.0] | "_s + relative);
    row("Image8", u"1 Скорость: [0] | "_s + relative);
    row("Image9",
        u"1 Останавливаться на: {Твёрдых объектах*|Всех объектах} | 2 X: [0] | 3 Y: [0] | "
        "4 Скорость: [0] | "_s +
            relative);
    row("Image21",
        u"1 Обходить: {Твёрдые объекты*|Все объекты} | 2 X: [0] | 3 Y: [0] | "
        "4 Скорость: [0] | "_s +
            relative);
  }

  void dialogs() {
    QFETCH(QString, id);
    QFETCH(QString, expected);
    // Runs once per dialogs_data row, comparing harness::DescribeDialog's text for the id with the
    // expected description.
    QCOMPARE(harness::DescribeDialog(id), expected);
  }

  // The box is read afresh at every opening: after a relative run the next
  // opening starts unticked and writes the absolute form.
  void relativeStartsUntickedEveryTime() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    const Action& action = *FindAction(u"Image14"_s, ActiveVersion());
    dialog.Configure(action);
    // Ticking the box between Configure and AcceptParameters makes the first run write the
    // relative pair x+=0; y+=0;.
    dialog.RelativeBox()->setChecked(true);
    dialog.AcceptParameters();
    // Configuring again must clear the tick; if it did not, the second run would repeat x+=0; and
    // the comparison below would fail.
    dialog.Configure(action);
    QVERIFY(!dialog.RelativeBox()->isChecked());
    dialog.AcceptParameters();
    // Both runs land in one editor in order: the relative pair first, then the absolute one.
    QCOMPARE(editor.toPlainText(), u"x+=0;\ny+=0;\nx=0;\ny=0;\n"_s);
  }

  // Appending ignores the caret: both lines of the start-position jump follow
  // the script's last line, before its final empty line, in order.
  void startPositionGoesToTheEnd() {
    // The trailing newline makes the script's final line empty, which is where the appended lines
    // must go before.
    QPlainTextEdit editor(u"a\nb\n"_s);
    QTextCursor cursor = editor.textCursor();
    // The caret is placed just after the a, inside the first line, to show that the placement does
    // not follow it.
    cursor.setPosition(1);
    editor.setTextCursor(cursor);
    ParameterDialog dialog(&editor);
    RunAction(*FindAction(u"Image15"_s, ActiveVersion()), dialog, editor);
    QCOMPARE(editor.toPlainText(), u"a\nb\nx=xstart;\ny=ystart;\n"_s);
    // Image15 opens no dialog, so nothing may remain pending on the dialog once it has run.
    QVERIFY(!dialog.PendingAction());
  }

  // The page's own icons, besides the shared script group: one per action of this page.
  void pageHoldsItsOwnActions() { harness::VerifyOwnActions(u"Движение"_s, MoveActions(), 21, 4); }

  // Each group is described as its caption with position, then its frame as [x,y wxh], then its
  // icons with positions. The page's own groups hold 8+7+4+2 = 21 icons, and Скрипт adds ten
  // shared ones. The planned-motion caption is split into two words placed at y 128 and 144.
  void iconsStandWhereThePageHasThem() {
    QCOMPARE(harness::DescribeGroups(harness::Page(u"Движение"_s)),
             (QStringList{
                 u"Движение@0,0 [0,16 105x105] Image12@8,24 Image11@40,24 Image2@70,25 "
                 "Image3@8,56 Image13@40,56 Image10@72,56 Image5@8,88 Image4@40,88"_s,
                 u"Прыжок@112,0 [112,16 105x105] Image15@120,24 Image14@152,24 Image16@184,24 "
                 "Image19@120,56 Image20@152,56 Image17@184,56 Image18@120,88"_s,
                 u"Скрипт@224,0 [224,16 73x169] Image1@232,24 Image25@232,56 Image26@232,88 "
                 "Image27@232,120 Image28@232,152 Image29@264,24 Image30@264,56 Image31@264,88 "
                 "Image32@264,120 Image33@264,152"_s,
                 u"Пути@0,128 [0,152 73x73] Image24@8,160 Image6@40,160 Image7@8,192 "
                 "Image8@40,192"_s,
                 u"Планированное@80,128 движение@80,144 [80,160 81x46] Image9@90,170 "
                 "Image21@125,170"_s,
             }));
  }
};

}  // namespace vestrel

// QTEST_MAIN supplies main and runs every private slot; a slot with a matching _data slot runs
// once per row of that table.
QTEST_MAIN(vestrel::MoveTabTest)
#include "test_move_tab.moc"
