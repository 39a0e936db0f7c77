// The "Экстра" page: what each of its actions writes, how its dialogs open,
// and where its icons stand.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/extra/ExtraTab.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;

// Expected text of a 16-item type list as DescribeDialog renders it: the items between braces,
// split by bars, with the asterisk on the item selected at opening.
const QString kTypeList =
    u"{Тип 0*|Тип 1|Тип 2|Тип 3|Тип 4|Тип 5|Тип 6|Тип 7|Тип 8|Тип 9|Тип 10|Тип 11|Тип 12|"
    "Тип 13|Тип 14|Тип 15}"_s;
// The emitter list has 8 items against the type list's 16, so emitter numbers run 0 to 7.
const QString kEmitterList =
    u"{Эмиттер 0*|Эмиттер 1|Эмиттер 2|Эмиттер 3|Эмиттер 4|Эмиттер 5|Эмиттер 6|Эмиттер 7}"_s;

}  // namespace

// Checks the "Экстра" page's actions through harness calls: the script each one writes, its dialog
// layout and its icon placement, plus two checks on a ParameterDialog reopened several times.
class ExtraTabTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives an action id, the Input the harness fills into that action's dialog, and the
  // whole script text expected afterwards. In Input, edits are listed by row from row 1. A null
  // QString() holds the place of a row the test leaves as opened, such as a list row, while u""_s
  // empties the field. The lists and colours entries pair a 1-based row number with the chosen
  // item index or colour.
  void outputs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const char* id, const Input& input, const QString& expected) {
      QTest::newRow(name) << QString::fromLatin1(id) << input << expected;
    };

    // The particle system.
    row("system untouched", "Image131", {},
        Above({u"partsys=part_system_create();"_s, u"part_system_depth(partsys,0);"_s}));
    // The depth field is the only row of this dialog, so edits[0] goes straight into
    // part_system_depth as -100.
    row("system depth", "Image131", {.edits = {u"-100"_s}},
        Above({u"partsys=part_system_create();"_s, u"part_system_depth(partsys,-100);"_s}));
    row("destroy system", "Image135", {}, Above({u"part_system_destroy(partsys);"_s}));
    row("clear system", "Image139", {}, Above({u"part_system_clear(partsys);"_s}));

    // A new particle type: the sprite line only when a sprite is named, even as a blank.
    row("type untouched", "Image132", {},
        Above({u"parttype0=part_type_create();"_s, u"part_type_shape(parttype0,pt_shape_pixel);"_s,
               u"part_type_size(parttype0,1,1,0,0);"_s}));
    // List row 1 picks type 15 and row 2 picks item 4 of the shape list, Звезда, which gives
    // pt_shape_star. Rows 4 to 6 go into part_type_size in order, followed by a fixed 0. The
    // sprite line comes last, with 1,0,0 after the name.
    row("type with a sprite", "Image132",
        {.edits = {QString(), QString(), u"spr_spark"_s, u"0.5"_s, u"2"_s, u"-0.01"_s},
         .lists = {{1, 15}, {2, 4}}},
        Above({u"parttype15=part_type_create();"_s, u"part_type_shape(parttype15,pt_shape_star);"_s,
               u"part_type_size(parttype15,0.5,2,-0.01,0);"_s,
               u"part_type_sprite(parttype15,spr_spark,1,0,0);"_s}));
    // A sprite field holding just a space still counts as named, so the sprite line is written
    // with the space in place of the name.
    row("type with a blank sprite", "Image132", {.edits = {QString(), QString(), u" "_s}},
        Above({u"parttype0=part_type_create();"_s, u"part_type_shape(parttype0,pt_shape_pixel);"_s,
               u"part_type_size(parttype0,1,1,0,0);"_s,
               u"part_type_sprite(parttype0, ,1,0,0);"_s}));
    // Emptied size fields leave empty arguments, so the line reads part_type_size(parttype0,,,,0).
    // The emptied sprite field gives no sprite line.
    row("type with emptied sizes", "Image132",
        {.edits = {QString(), QString(), u""_s, u""_s, u""_s, u""_s}},
        Above({u"parttype0=part_type_create();"_s, u"part_type_shape(parttype0,pt_shape_pixel);"_s,
               u"part_type_size(parttype0,,,,0);"_s}));
    // Kept in the order of the Фигура list, so index i selects pt_shape_ followed by shapes[i].
    // For example, i = 9 gives pt_shape_spark.
    const QStringList shapes = {u"pixel"_s,     u"disk"_s,  u"square"_s, u"line"_s,  u"star"_s,
                                u"circle"_s,    u"ring"_s,  u"sphere"_s, u"flare"_s, u"spark"_s,
                                u"explosion"_s, u"cloud"_s, u"smoke"_s,  u"snow"_s};
    // Each shape gets its own row, named "shape " plus the shape. The type stays at 2 so that only
    // the shape argument changes between rows.
    for (int i = 0; i < shapes.size(); ++i) {
      QTest::addRow("shape %s", qPrintable(shapes[i]))
          << u"Image132"_s << Input{.lists = {{1, 2}, {2, i}}}
          << Above({u"parttype2=part_type_create();"_s,
                    u"part_type_shape(parttype2,pt_shape_%1);"_s.arg(shapes[i]),
                    u"part_type_size(parttype2,1,1,0,0);"_s});
    }

    // What a particle type does over its life.
    row("life untouched", "Image134", {}, Above({u"part_type_life(parttype0,0,0);"_s}));
    // Type 7, a minimum of 30 and the expression room_speed*2 as the maximum, which is passed
    // through as typed.
    row("life", "Image134", {.edits = {QString(), u"30"_s, u"room_speed*2"_s}, .lists = {{1, 7}}},
        Above({u"part_type_life(parttype7,30,room_speed*2);"_s}));
    row("speed and direction untouched", "Image136", {},
        Above({u"part_type_speed(parttype0,0,0,0,0);"_s,
               u"part_type_direction(parttype0,0,0,0,0);"_s}));
    // Edits 2 and 3 are the speed range and edits 4 and 5 the direction range. Edit 6, the
    // acceleration (-0.5), becomes the third argument of part_type_speed, while
    // part_type_direction ends with 0,0.
    row("speed and direction", "Image136",
        {.edits = {QString(), u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"-0.5"_s}, .lists = {{1, 1}}},
        Above({u"part_type_speed(parttype1,1,2,-0.5,0);"_s,
               u"part_type_direction(parttype1,3,4,0,0);"_s}));
    // The untouched direction is 270, the default in the dialog's "Направление" row.
    row("gravity untouched", "Image137", {}, Above({u"part_type_gravity(parttype0,0,270);"_s}));
    // The leading space of " 90" is kept as typed, giving "0.2, 90".
    row("gravity", "Image137", {.edits = {QString(), u"0.2"_s, u" 90"_s}, .lists = {{1, 12}}},
        Above({u"part_type_gravity(parttype12,0.2, 90);"_s}));
    // Both the step type and the death type start at item 0, so parttype0 appears three times in
    // each line.
    row("step and death untouched", "Image138", {},
        Above({u"part_type_step(parttype0,0,parttype0);"_s,
               u"part_type_death(parttype0,0,parttype0);"_s}));
    // Rows 1, 2 and 4 are the three type lists: the type itself (3), the step type (5) and the
    // death type (9). Rows 3 and 5 are counts and stay 0.
    row("step and death", "Image138", {.lists = {{1, 3}, {2, 5}, {4, 9}}},
        Above({u"part_type_step(parttype3,0,parttype5);"_s,
               u"part_type_death(parttype3,0,parttype9);"_s}));
    // The counts sit at edit positions 3 and 5. The step count of -2 is written as typed.
    row("step and death counts", "Image138",
        {.edits = {QString(), QString(), u"-2"_s, QString(), u"12"_s}, .lists = {{4, 15}}},
        Above({u"part_type_step(parttype0,-2,parttype0);"_s,
               u"part_type_death(parttype0,12,parttype15);"_s}));

    // Colours come from the colour buttons: white while untouched.
    row("colours untouched", "Image133", {},
        Above({u"part_type_color_mix(parttype0,c_white,c_white);"_s,
               u"part_type_alpha2(parttype0,1,1);"_s}));
    // Pure red is written by name as c_red. Any other colour becomes $00 followed by the blue,
    // green and red bytes in hex: (64,128,255) gives ff, 80, 40, so $00ff8040. The alphas come
    // from edits 5 and 6.
    row("colours picked, mixed", "Image133",
        {.edits = {QString(), QString(), QString(), QString(), u"0.8"_s, u"0"_s},
         .lists = {{1, 4}},
         .colours = {{3, QColor(255, 0, 0)}, {4, QColor(64, 128, 255)}}},
        Above({u"part_type_color_mix(parttype4,c_red,$00ff8040);"_s,
               u"part_type_alpha2(parttype4,0.8,0);"_s}));
    // Item 1 of list row 2, Переходящая, switches the line to part_type_color2. Navy (0,0,128) is
    // written as c_navy.
    row("colours changing", "Image133", {.lists = {{2, 1}}, .colours = {{4, QColor(0, 0, 128)}}},
        Above({u"part_type_color2(parttype0,c_white,c_navy);"_s,
               u"part_type_alpha2(parttype0,1,1);"_s}));

    // Emitters.
    row("emitter untouched", "Image140", {},
        Above(
            {u"emitid0=part_emitter_create(partsys)"_s,
             u"part_emitter_region(partsys,emitid0,0,0,0,0,ps_shape_rectangle,ps_distr_linear);"_s}));
    // Kept in the order of the Форма list, so index i selects ps_shape_ followed by regions[i].
    // The distribution stays ps_distr_linear in every row.
    const QStringList regions = {u"rectangle"_s, u"ellipse"_s, u"diamond"_s, u"line"_s};
    for (int i = 0; i < regions.size(); ++i) {
      // Each region row uses emitter 7 and range fields typed as expressions, which are copied
      // into the region call in order: x-8, x+8, y, room_height.
      QTest::addRow("emitter %s", qPrintable(regions[i]))
          << u"Image140"_s
          << Input{.edits = {QString(), QString(), u"x-8"_s, u"x+8"_s, u"y"_s, u"room_height"_s},
                   .lists = {{1, 7}, {2, i}}}
          << Above({u"emitid7=part_emitter_create(partsys)"_s,
                    u"part_emitter_region(partsys,emitid7,x-8,x+8,y,room_height,ps_shape_%1,"
                    "ps_distr_linear);"_s.arg(regions[i])});
    }
    // Destroying the emitter takes only the emitter list, here at item 0.
    row("destroy emitter", "Image141", {}, Above({u"part_emitter_destroy(partsys,emitid0);"_s}));
    row("burst untouched", "Image142", {},
        Above({u"part_emitter_burst(partsys,emitid0,parttype0,0);"_s}));
    // Emitter list row 1 picks emitter 6 and type list row 2 picks type 11. The count field (edit
    // 3) gives 20.
    row("burst", "Image142", {.edits = {QString(), QString(), u"20"_s}, .lists = {{1, 6}, {2, 11}}},
        Above({u"part_emitter_burst(partsys,emitid6,parttype11,20);"_s}));
    row("stream untouched", "Image143", {},
        Above({u"part_emitter_stream(partsys,emitid0,parttype0,0);"_s}));
    // A negative count such as -3 goes into part_emitter_stream unchanged.
    row("stream", "Image143",
        {.edits = {QString(), QString(), u"-3"_s}, .lists = {{1, 2}, {2, 13}}},
        Above({u"part_emitter_stream(partsys,emitid2,parttype13,-3);"_s}));

    // CD audio: the questions write their whole block above the caret's line too.
    row("play untouched", "Image144", {}, Above({u"cd_play(1,1000);"_s}));
    // The first-track field takes 3 and the last-track field takes the expression tracks, written
    // as typed.
    row("play", "Image144", {.edits = {u"3"_s, u"tracks"_s}}, Above({u"cd_play(3,tracks);"_s}));
    // Emptying both track fields leaves both arguments empty.
    row("play emptied", "Image144", {.edits = {u""_s, u""_s}}, Above({u"cd_play(,);"_s}));
    // Stop, pause and resume take no input, so each row passes an empty Input.
    row("stop", "Image145", {}, Above({u"cd_stop();"_s}));
    row("pause", "Image146", {}, Above({u"cd_pause();"_s}));
    row("resume", "Image149", {}, Above({u"cd_resume();"_s}));
    // Both CD questions write an if block holding a placeholder comment line between the braces.
    row("if present", "Image148", {},
        Above({u"if(cd_present()){"_s, u"// код на выполнение"_s, u"}"_s}));
    row("if playing", "Image147", {},
        Above({u"if(cd_playing()){"_s, u"// код на выполнение"_s, u"}"_s}));

    // The cursor and the web address.
    row("cursor untouched", "Image153", {},
        Above({u"cursor_sprite="_s, u"window_set_cursor(cr_none);"_s}));
    // Item 1 of list row 2, Показывать, gives cr_default. The item selected at opening gives
    // cr_none.
    row("cursor shown", "Image153", {.lists = {{2, 1}}},
        Above({u"cursor_sprite="_s, u"window_set_cursor(cr_default);"_s}));
    // The sprite name follows cursor_sprite= directly, and this line gets no semicolon.
    row("cursor sprite", "Image153", {.edits = {u"spr_aim"_s}},
        Above({u"cursor_sprite=spr_aim"_s, u"window_set_cursor(cr_none);"_s}));
    row("address untouched", "Image152", {}, Above({u"execute_shell(\"http://\",0);"_s}));
    // An address holding a double quote mark is wrapped in single marks, so the inner marks stay
    // as typed.
    row("address with quote marks", "Image152", {.edits = {u"http://a.ru/?q=\"да\""_s}},
        Above({u"execute_shell('http://a.ru/?q=\"да\"',0);"_s}));

    // Every item of every type and emitter list names its own variable:
    // the action, the list's row, and the line with %1 where its number goes.
    struct Sweep {
      // The action id, given as Latin-1 text.
      const char* id;
      // The 1-based dialog row of the list being swept.
      int row;
      // How many items that list holds: 16 for type lists and 8 for emitter lists, matching
      // kTypeList and kEmitterList.
      int items;
      // Expected lines, with %1 at each place where the swept item's number appears.
      QStringList lines;
    };
    // Image138, Image142 and Image143 appear more than once, once per list row, so each of their
    // lists is swept with the others left at item 0.
    const Sweep sweeps[] = {
        {"Image132",
         1,
         16,
         {u"parttype%1=part_type_create();"_s, u"part_type_shape(parttype%1,pt_shape_pixel);"_s,
          u"part_type_size(parttype%1,1,1,0,0);"_s}},
        {"Image134", 1, 16, {u"part_type_life(parttype%1,0,0);"_s}},
        {"Image136",
         1,
         16,
         {u"part_type_speed(parttype%1,0,0,0,0);"_s,
          u"part_type_direction(parttype%1,0,0,0,0);"_s}},
        {"Image137", 1, 16, {u"part_type_gravity(parttype%1,0,270);"_s}},
        {"Image138",
         1,
         16,
         {u"part_type_step(parttype%1,0,parttype0);"_s,
          u"part_type_death(parttype%1,0,parttype0);"_s}},
        {"Image138",
         2,
         16,
         {u"part_type_step(parttype0,0,parttype%1);"_s,
          u"part_type_death(parttype0,0,parttype0);"_s}},
        {"Image138",
         4,
         16,
         {u"part_type_step(parttype0,0,parttype0);"_s,
          u"part_type_death(parttype0,0,parttype%1);"_s}},
        {"Image133",
         1,
         16,
         {u"part_type_color_mix(parttype%1,c_white,c_white);"_s,
          u"part_type_alpha2(parttype%1,1,1);"_s}},
        {"Image140",
         1,
         8,
         {u"emitid%1=part_emitter_create(partsys)"_s,
          u"part_emitter_region(partsys,emitid%1,0,0,0,0,ps_shape_rectangle,ps_distr_linear);"_s}},
        {"Image141", 1, 8, {u"part_emitter_destroy(partsys,emitid%1);"_s}},
        {"Image142", 1, 8, {u"part_emitter_burst(partsys,emitid%1,parttype0,0);"_s}},
        {"Image142", 2, 16, {u"part_emitter_burst(partsys,emitid0,parttype%1,0);"_s}},
        {"Image143", 1, 8, {u"part_emitter_stream(partsys,emitid%1,parttype0,0);"_s}},
        {"Image143", 2, 16, {u"part_emitter_stream(partsys,emitid0,parttype%1,0);"_s}},
    };
    // Builds one row per list item. For example, the Image142 entry for row 2 at n = 11 selects
    // item 11 and expects part_emitter_burst(partsys,emitid0,parttype11,0).
    for (const Sweep& sweep : sweeps) {
      for (int n = 0; n < sweep.items; ++n) {
        QStringList lines;
        // arg(n) fills every %1 in a line, so lines with two type references, such as the create
        // and shape lines, both get n.
        for (const QString& line : sweep.lines) lines << line.arg(n);
        // Row names join the id, the list row and the item number so that every generated row name
        // is distinct.
        QTest::addRow("%s row %d item %d", sweep.id, sweep.row, n)
            << QString::fromLatin1(sweep.id) << Input{.lists = {{sweep.row, n}}} << Above(lines);
      }
    }
  }

  // harness::Run fills the dialog of action id with input, and the text it returns must equal the
  // expected script exactly.
  void outputs() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QCOMPARE(harness::Run(id, input), expected);
  }

  // Each description lists rows as "n label" followed by [field default], {list items} or
  // <colour>, separated by " | ". The word direct stands for the actions whose output rows take no
  // input. Labels are compared exactly, spacing included: "Тип :  " in Image132 has two spaces
  // while "Тип : " elsewhere has one.
  void dialogs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* id, const QString& expected) {
      QTest::newRow(id) << QString::fromLatin1(id) << expected;
    };

    // The depth field opens at 0, which matches the untouched output part_system_depth(partsys,0).
    row("Image131", u"1 Глубина:  [0]"_s);
    // The sprite field opens empty, which is why the untouched type writes no part_type_sprite
    // line.
    row("Image132",
        u"1 Тип :  "_s + kTypeList +
            u" | 2 Фигура :  {Пиксель*|Диск|Квадрат|Линия|Звезда|Круг|Кольцо|Сфера|Вспышка|"
            "Искра|Взрыв|Облако|Дым|Снег} | 3 Спрайт :  [] | 4 MIN размер :  [1] | "
            "5 MAX размер :  [1] | 6 размер увеличения :  [0]"_s);
    row("Image134", u"1 Тип : "_s + kTypeList + u" | 2 MIN жизнь : [0] | 3 MAX жизнь : [0]"_s);
    row("Image140", u"1 Эмиттер : "_s + kEmitterList +
                        u" | 2 Форма : {Квадрат*|Эллипс|Алмаз|Линия} | 3 X MIN : [0] | "
                        "4 X MAX : [0] | 5 Y MIN : [0] | 6 Y MAX : [0]"_s);
    row("Image135", u"direct"_s);
    row("Image136", u"1 Тип : "_s + kTypeList +
                        u" | 2 Минимальная скорость : [0] | 3 MAX скорость : [0] | "
                        "4 MIN направление : [0] | 5 MAX направление : [0] | 6 Ускорение : [0]"_s);
    // The direction field opens at 270, which matches the untouched gravity line.
    row("Image137", u"1 Тип : "_s + kTypeList + u" | 2 Гравитация : [0] | 3 Направление : [270]"_s);
    row("Image141", u"1 Эмиттер : "_s + kEmitterList);
    row("Image139", u"direct"_s);
    // Three separate 16-item type lists, at rows 1, 2 and 4, which are the rows swept for Image138
    // above.
    row("Image138", u"1 Тип : "_s + kTypeList + u" | 2 Тип шага : "_s + kTypeList +
                        u" | 3 Кол-во шагов : [0] | 4 Тип смерти : "_s + kTypeList +
                        u" | 5 Кол-во смертей : [0]"_s);
    // Both colour rows open showing c_white. The form list opens at Смешанная, which gives
    // part_type_color_mix.
    row("Image133",
        u"1 Тип : "_s + kTypeList +
            u" | 2 Форма : {Смешанная*|Переходящая} | 3 Цвет 1 : <c_white> | "
            "4 Цвет 2 : <c_white> | 5 Начальная альфа : [1] | 6 Конечная альфа : [1]"_s);
    // Burst and stream share one layout, so one string serves both rows.
    const QString release_dialog = u"1 Эмиттер : "_s + kEmitterList + u" | 2 Тип частиц : "_s +
                                   kTypeList + u" | 3 Количество : [0]"_s;
    row("Image142", release_dialog);
    row("Image143", release_dialog);
    // The track fields open at 1 and 1000, which matches cd_play(1,1000) when untouched.
    row("Image144", u"1 первый трек: [1] | 2 последний трек: [1000]"_s);
    row("Image145", u"direct"_s);
    row("Image146", u"direct"_s);
    row("Image149", u"direct"_s);
    row("Image148", u"direct"_s);
    row("Image147", u"direct"_s);
    // The cursor list opens at Не показывать, the cr_none case.
    row("Image153", u"1 Спрайт: [] | 2 Курсор : {Не показывать*|Показывать}"_s);
    row("Image152", u"1 URL: [http://]"_s);
  }

  // harness::DescribeDialog renders the dialog that action id opens, in the format built above.
  void dialogs() {
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(harness::DescribeDialog(id), expected);
  }

  // The colour rows open white every time: a colour picked in one run does
  // not carry over to the next, whether that run ended with OK or Cancel.
  void colourRowsOpenWhiteEveryTime() {
    // The dialog writes into this editor, so the editor's text records every accepted run in
    // order.
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    const Action& colours = *FindAction(u"Image133"_s, ActiveVersion());
    // The first picker answers every colour click with red, so a button click stands in for a
    // user's pick.
    dialog.SetPickers({[](const QColor&, QWidget*) { return std::optional<QColor>(Qt::red); }, {}});
    dialog.Configure(colours);
    // Both colour rows, 3 and 4, become red before the first accept.
    dialog.SpeedButton(3)->click();
    dialog.SpeedButton(4)->click();
    // This first accept writes the red pair that the final comparison expects on its first line.
    dialog.AcceptParameters();
    // Reopening after OK must show white again, not the red just accepted.
    dialog.Configure(colours);
    QCOMPARE(dialog.EditColour(3), QColor(Qt::white));
    // A pick followed by Cancel must also be forgotten at the next opening.
    dialog.SpeedButton(3)->click();
    dialog.reject();
    dialog.Configure(colours);
    QCOMPARE(dialog.EditColour(3), QColor(Qt::white));
    QCOMPARE(dialog.EditColour(4), QColor(Qt::white));
    // Row 3's edit is read-only at opening.
    QVERIFY(dialog.Edit(3)->isReadOnly());
    // Accepting untouched rows writes c_white. The cancelled run wrote nothing, so the editor
    // holds exactly two blocks.
    dialog.AcceptParameters();
    QCOMPARE(
        editor.toPlainText(),
        u"part_type_color_mix(parttype0,c_red,c_red);\npart_type_alpha2(parttype0,1,1);\n"
        u"part_type_color_mix(parttype0,c_white,c_white);\npart_type_alpha2(parttype0,1,1);\n"_s);
  }

  // The lists are filled anew at every opening, with their first item selected.
  void listsOpenAtTheirFirstItemEveryTime() {
    // Each accepted run writes one line into this editor, so after two accepts the editor holds
    // two lines.
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    const Action& burst = *FindAction(u"Image142"_s, ActiveVersion());
    dialog.Configure(burst);
    // Selects the last items of both lists: emitter 7 of 8 and type 15 of 16.
    dialog.ComboBox(1)->setCurrentIndex(7);
    dialog.ComboBox(2)->setCurrentIndex(15);
    dialog.AcceptParameters();
    // If a reopening appended items to the lists instead of refilling them, these counts would
    // come out as 16 and 32.
    dialog.Configure(burst);
    QCOMPARE(dialog.ComboBox(1)->count(), 8);
    QCOMPARE(dialog.ComboBox(2)->count(), 16);
    // The second run is accepted as opened, so it writes emitid0 and parttype0.
    dialog.AcceptParameters();
    QCOMPARE(editor.toPlainText(),
             u"part_emitter_burst(partsys,emitid7,parttype15,0);\n"
             u"part_emitter_burst(partsys,emitid0,parttype0,0);\n"_s);
  }

  // The page's own icons, besides the shared script group: one per action of this page.
  void pageHoldsItsOwnActions() { harness::VerifyOwnActions(u"Экстра"_s, ExtraActions(), 21, 7); }

  // Each string describes one group: its title and position, then a bracketed frame rectangle with
  // its size, then each icon's id and position. In the shared Скрипт group, each icon is also
  // followed by -> and another id. The Частицы, CD and Остальное groups hold 13, 6 and 2 icons,
  // which is 21 in all.
  void iconsStandWhereThePageHasThem() {
    QCOMPARE(harness::DescribeGroups(harness::Page(u"Экстра"_s)),
             (QStringList{
                 u"Частицы@0,0 [0,16 131x130] Image131@10,25 Image132@40,25 Image134@70,25 "
                 "Image140@100,25 Image135@10,55 Image136@40,55 Image137@70,55 Image141@100,55 "
                 "Image139@10,85 Image138@40,85 Image133@70,85 Image142@100,85 "
                 "Image143@100,115"_s,
                 u"CD@0,160 [0,176 102x73] Image144@8,184 Image145@40,184 Image146@72,184 "
                 "Image149@8,216 Image148@40,216 Image147@72,216"_s,
                 u"Остальное@112,160 [112,176 73x41] Image153@120,184 Image152@152,184"_s,
                 u"Скрипт@224,0 [224,16 73x169] Image113@232,24->Image1 Image116@232,56->Image25 "
                 "Image125@232,88->Image26 Image128@232,120->Image27 Image129@232,152->Image28 "
                 "Image114@264,24->Image29 Image115@264,56->Image30 Image126@264,88->Image31 "
                 "Image127@264,120->Image32 Image130@264,152->Image33"_s,
             }));
  }
};

}  // namespace vestrel

// Makes the test class its own executable. The .moc include below provides the Q_OBJECT code for a
// class defined in a .cpp file.
QTEST_MAIN(vestrel::ExtraTabTest)
#include "test_extra_tab.moc"
