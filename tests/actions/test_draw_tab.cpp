// The "Рисование" page: what each of its actions writes, how its dialogs
// open, how its colour rows start, and where its icons stand.

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/draw/DrawTab.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;

// One line above the caret's line.
QString Line(const QString& line) { return Above({line}); }

}  // namespace

// Data rows pair an action id with an Input and the expected text, or with a dialog description,
// and the slot after each compares them through the harness. A session test then follows one
// dialog across several actions.
class DrawTabTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Rows use a helper lambda, so each row is a single call of name, id, Input and expected text.
  // Line puts one call above the caret's line, and the font rows use Above directly for their two
  // lines.
  void outputs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");

    // Only ОТНОСИТЕЛЬНО is ticked, and every field is left at its default.
    const Input relative{.relative_checked = true};
    // Converts the Latin-1 id to QString and adds the row under the given name.
    auto row = [](const char* name, const char* id, const Input& input, const QString& expected) {
      QTest::newRow(name) << QString::fromLatin1(id) << input << expected;
    };

    // Sprites, backgrounds and texts.
    row("sprite untouched", "Image157", {}, Line(u"draw_sprite(,-1,0,0);"_s));
    row("sprite relative", "Image157", relative, Line(u"draw_sprite(,-1,x+0,y+0);"_s));
    row("sprite", "Image157", {.edits = {u"spr_hero"_s, u"16"_s, u"mouse_y"_s, u"image_index"_s}},
        Line(u"draw_sprite(spr_hero,image_index,16,mouse_y);"_s));
    // Relative prefixes only X and Y and keeps the typed text, so ' 4' becomes y+ 4, while the
    // frame 0 stays bare.
    row("sprite typed relative", "Image157",
        {.edits = {u"spr_hero"_s, u"-8"_s, u" 4"_s, u"0"_s}, .relative_checked = true},
        Line(u"draw_sprite(spr_hero,0,x+-8,y+ 4);"_s));
    row("background untouched", "Image158", {}, Line(u"draw_background(,0,0);"_s));
    row("background relative", "Image158", relative, Line(u"draw_background(,x+0,y+0);"_s));
    // List field 4 item 1 (Да) switches the call to draw_background_tiled with the same arguments.
    row("background tiled", "Image158",
        {.edits = {u"bg_sky"_s, u"0"_s, u"view_yview"_s}, .lists = {{4, 1}}},
        Line(u"draw_background_tiled(bg_sky,0,view_yview);"_s));
    row("background tiled relative", "Image158", {.lists = {{4, 1}}, .relative_checked = true},
        Line(u"draw_background_tiled(,x+0,y+0);"_s));
    // The text field comes first in the dialog but last in the call, wrapped in double quotes.
    row("text", "Image159", {.edits = {u"Hi"_s}}, Line(u"draw_text(0,0,\"Hi\");"_s));
    row("text relative", "Image159",
        {.edits = {u"Hi"_s, u"4"_s, u"-4"_s}, .relative_checked = true},
        Line(u"draw_text(x+4,y+-4,\"Hi\");"_s));
    // A text containing double quote marks is wrapped in single quotes instead.
    row("text with quote marks", "Image159", {.edits = {u"Он сказал \"да\""_s}},
        Line(u"draw_text(0,0,'Он сказал \"да\"');"_s));
    row("text untouched", "Image159", {}, Line(u"draw_text(0,0,\"\");"_s));
    row("transformed text untouched", "Image160", {},
        Line(u"draw_text_transformed(0,0,\"\",1,1,0);"_s));
    // The six fields map straight to the call except the text, which moves after X and Y. Relative
    // touches only X and Y, so the scales and the angle stay as typed.
    row("transformed text relative", "Image160",
        {.edits = {u"Пауза"_s, u"10"_s, u"20"_s, u"2"_s, u"0.5"_s, u"-45"_s},
         .relative_checked = true},
        Line(u"draw_text_transformed(x+10,y+20,\"Пауза\",2,0.5,-45);"_s));
    row("transformed text", "Image160",
        {.edits = {u"Go"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        Line(u"draw_text_transformed(1,2,\"Go\",3,4,5);"_s));

    // Rectangles and ellipses: the list's first item fills the shape.
    row("rectangle filled", "Image161", {}, Line(u"draw_rectangle(0,0,0,0,0);"_s));
    row("rectangle outlined", "Image161",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .lists = {{5, 1}}},
        Line(u"draw_rectangle(1,2,3,4,1);"_s));
    // Relative adds x+ to both X fields and y+ to both Y fields, so a box from -16 to 16 round the
    // instance reads x+-16,y+-16,x+16,y+16.
    row("rectangle relative", "Image161",
        {.edits = {u"-16"_s, u"-16"_s, u"16"_s, u"16"_s}, .relative_checked = true},
        Line(u"draw_rectangle(x+-16,y+-16,x+16,y+16,0);"_s));
    row("rectangle outlined relative", "Image161", {.lists = {{5, 1}}, .relative_checked = true},
        Line(u"draw_rectangle(x+0,y+0,x+0,y+0,1);"_s));
    row("ellipse filled", "Image164", {}, Line(u"draw_ellipse(0,0,0,0,0);"_s));
    row("ellipse outlined", "Image164",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .lists = {{5, 1}}},
        Line(u"draw_ellipse(1,2,3,4,1);"_s));
    row("ellipse relative", "Image164",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .relative_checked = true},
        Line(u"draw_ellipse(x+1,y+2,x+3,y+4,0);"_s));

    // Two colours: preset blue and red unless picked, in each call's own order.
    const std::map<int, QColor> picked = {{5, QColor(255, 255, 0)}, {6, QColor(64, 128, 255)}};
    // The horizontal gradient puts colours in as 1,2,2,1, so the presets blue and red read
    // c_blue,c_red,c_red,c_blue before the closing 0.
    row("across untouched", "Image162", {},
        Line(u"draw_rectangle_color(0,0,0,0,c_blue,c_red,c_red,c_blue,0);"_s));
    row("across relative", "Image162",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .relative_checked = true},
        Line(u"draw_rectangle_color(x+1,y+2,x+3,y+4,c_blue,c_red,c_red,c_blue,0);"_s));
    row("across picked", "Image162", {.colours = picked},
        Line(u"draw_rectangle_color(0,0,0,0,c_yellow,$00ff8040,$00ff8040,c_yellow,0);"_s));
    // Picking only field 6 leaves field 5 on blue, and (0,128,0) is written by its name, c_green.
    row("across one picked", "Image162", {.colours = {{6, QColor(0, 128, 0)}}},
        Line(u"draw_rectangle_color(0,0,0,0,c_blue,c_green,c_green,c_blue,0);"_s));
    // The vertical order is 1,1,2,2 instead: c_blue,c_blue,c_red,c_red.
    row("down untouched", "Image163", {},
        Line(u"draw_rectangle_color(0,0,0,0,c_blue,c_blue,c_red,c_red,0);"_s));
    row("down relative", "Image163",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .relative_checked = true},
        Line(u"draw_rectangle_color(x+1,y+2,x+3,y+4,c_blue,c_blue,c_red,c_red,0);"_s));
    row("down picked", "Image163", {.colours = picked},
        Line(u"draw_rectangle_color(0,0,0,0,c_yellow,c_yellow,$00ff8040,$00ff8040,0);"_s));
    // The ellipse call takes field 6 before field 5, so the presets read c_red,c_blue and the
    // picked ones $00ff8040,c_yellow.
    row("ellipse colours untouched", "Image165", {},
        Line(u"draw_ellipse_color(0,0,0,0,c_red,c_blue,0);"_s));
    row("ellipse colours relative", "Image165",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .relative_checked = true},
        Line(u"draw_ellipse_color(x+1,y+2,x+3,y+4,c_red,c_blue,0);"_s));
    row("ellipse colours picked", "Image165", {.colours = picked},
        Line(u"draw_ellipse_color(0,0,0,0,$00ff8040,c_yellow,0);"_s));

    // Lines and arrows.
    row("line untouched", "Image166", {}, Line(u"draw_line(0,0,0,0);"_s));
    row("line", "Image166", {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        Line(u"draw_line(1,2,3,4);"_s));
    row("line relative", "Image166",
        {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, .relative_checked = true},
        Line(u"draw_line(x+1,y+2,x+3,y+4);"_s));
    // Field 5, the end size, defaults to 12. An empty string there leaves the last argument blank,
    // as the relative row shows.
    row("arrow untouched", "Image167", {}, Line(u"draw_arrow(0,0,0,0,12);"_s));
    row("arrow", "Image167", {.edits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"8"_s}},
        Line(u"draw_arrow(1,2,3,4,8);"_s));
    row("arrow relative", "Image167",
        {.edits = {u"0"_s, u"0"_s, u"32"_s, u"-16"_s, u""_s}, .relative_checked = true},
        Line(u"draw_arrow(x+0,y+0,x+32,y+-16,);"_s));

    // Settings.
    row("colour untouched", "Image168", {}, Line(u"draw_set_color(c_white);"_s));
    // (255,0,255) has a name, c_fuchsia. (18,52,86) has none and becomes $00 plus 56, 34, 12 in
    // hex, blue first.
    row("colour named", "Image168", {.colours = {{1, QColor(255, 0, 255)}}},
        Line(u"draw_set_color(c_fuchsia);"_s));
    row("colour unnamed", "Image168", {.colours = {{1, QColor(18, 52, 86)}}},
        Line(u"draw_set_color($00563412);"_s));
    // Font writes two lines in order: draw_set_font with the typed name, then draw_set_halign from
    // list field 2, where Лево, Центр and Право give fa_left, fa_center and fa_right.
    row("font left", "Image169", {},
        Above({u"draw_set_font();"_s, u"draw_set_halign(fa_left);"_s}));
    row("font centre", "Image169", {.edits = {u"fnt_title"_s}, .lists = {{2, 1}}},
        Above({u"draw_set_font(fnt_title);"_s, u"draw_set_halign(fa_center);"_s}));
    row("font right", "Image169", {.edits = {u"fnt_small"_s}, .lists = {{2, 2}}},
        Above({u"draw_set_font(fnt_small);"_s, u"draw_set_halign(fa_right);"_s}));
    // List item 0 (Нет) writes 0 and item 1 (Да) writes 1.
    row("windowed", "Image170", {}, Line(u"window_set_fullscreen(0);"_s));
    row("full screen", "Image170", {.lists = {{1, 1}}}, Line(u"window_set_fullscreen(1);"_s));

    // Screenshots: the file name goes out as typed, quote marks or not.
    row("screenshot untouched", "Image171", {}, Line(u"screen_save(\"скрин.bmp\");"_s));
    row("screenshot unquoted", "Image171", {.edits = {u"скрин.bmp"_s}},
        Line(u"screen_save(скрин.bmp);"_s));
    row("screenshot expression", "Image171", {.edits = {u"\"shot\"+string(n)+\".bmp\""_s}},
        Line(u"screen_save(\"shot\"+string(n)+\".bmp\");"_s));

    // Effects: opens relative, medium, below the objects, white.
    row("effect untouched", "Image172", {},
        Line(u"effect_create_below(ef_explosion,x+0,y+0,1,c_white);"_s));
    // Effect names follow the order of list field 1's items, from Взрыв to Снег, so index 11 is
    // ef_snow.
    const QStringList effects = {u"ef_explosion"_s, u"ef_ring"_s,  u"ef_ellipse"_s,
                                 u"ef_firework"_s,  u"ef_smoke"_s, u"ef_smokeup"_s,
                                 u"ef_star"_s,      u"ef_spark"_s, u"ef_flare"_s,
                                 u"ef_cloud"_s,     u"ef_rain"_s,  u"ef_snow"_s};
    // The loop starts at 1 because index 0, ef_explosion, is already covered by the untouched row.
    for (int i = 1; i < effects.size(); ++i) {
      QTest::addRow("effect %s", qPrintable(effects[i]))
          << u"Image172"_s << Input{.lists = {{1, i}}}
          << Line(u"effect_create_below(%1,x+0,y+0,1,c_white);"_s.arg(effects[i]));
    }
    // The size index goes out as the number itself: Маленький 0, Средний 1, Большой 2.
    row("effect small", "Image172", {.lists = {{4, 0}}},
        Line(u"effect_create_below(ef_explosion,x+0,y+0,0,c_white);"_s));
    // List 6 item 1 (Выше объектов) switches to effect_create_above, and unticking relative drops
    // the prefixes.
    row("effect above, absolute", "Image172",
        {.lists = {{1, 11}, {4, 2}, {6, 1}}, .relative_checked = false},
        Line(u"effect_create_above(ef_snow,0,0,2,c_white);"_s));
    // Field 1 is a list, so the first edit is QString(). X and Y typed as mouse_x and mouse_y go
    // out bare, and red is written as c_red.
    row("effect typed, picked colour", "Image172",
        {.edits = {QString(), u"mouse_x"_s, u"mouse_y"_s},
         .lists = {{6, 1}},
         .colours = {{5, QColor(255, 0, 0)}},
         .relative_checked = false},
        Line(u"effect_create_above(ef_explosion,mouse_x,mouse_y,1,c_red);"_s));
    row("effect relative, picked colour", "Image172",
        {.edits = {QString(), u"8"_s, u"-8"_s}, .colours = {{5, QColor(0, 0, 128)}}},
        Line(u"effect_create_below(ef_explosion,x+8,y+-8,1,c_navy);"_s));
  }

  // The harness result for the row's id and Input must equal the expected text exactly.
  void outputs() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QCOMPARE(harness::Run(id, input), expected);
  }

  // Rectangles and ellipses share capital corner captions and a Да/Нет fill list. The gradient,
  // line and arrow dialogs use lower-case corners, and colour fields show their preset in angle
  // brackets.
  void dialogs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dialog");

    const QString corners = u"1 X1 : [0] | 2 Y1 : [0] | 3 X2 : [0] | 4 Y2 : [0]"_s;
    const QString small_corners = u"1 x1 : [0] | 2 y1 : [0] | 3 x2 : [0] | 4 y2 : [0]"_s;
    const QString fill = u" | 5 Залить? : {Да*|Нет} | +ОТНОСИТЕЛЬНО"_s;
    const QString colours = u" | 5 Цвет 1 : <c_blue> | 6 Цвет 2 : <c_red> | +ОТНОСИТЕЛЬНО"_s;

    QTest::newRow("sprite") << u"Image157"_s
                            << u"1 Спрайт : [] | 2 X : [0] | 3 Y : [0] | 4 Кадр : [-1] | "
                               u"+ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("background") << u"Image158"_s
                                << u"1 Бэкграунд : [] | 2 X : [0] | 3 Y : [0] | "
                                   u"4 Плиточный? : {Нет*|Да} | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("text") << u"Image159"_s
                          << u"1 Текст : [] | 2 X : [0] | 3 Y : [0] | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("transformed text")
        << u"Image160"_s
        << u"1 Текст : [] | 2 X : [0] | 3 Y : [0] | 4 X масштаб : [1] | 5 Y масштаб : [1] | "
           u"6 Угол : [0] | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("rectangle") << u"Image161"_s << corners + fill;
    QTest::newRow("across") << u"Image162"_s << small_corners + colours;
    QTest::newRow("down") << u"Image163"_s << small_corners + colours;
    QTest::newRow("ellipse") << u"Image164"_s << corners + fill;
    QTest::newRow("ellipse colours") << u"Image165"_s << small_corners + colours;
    QTest::newRow("line") << u"Image166"_s << small_corners + u" | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("arrow") << u"Image167"_s
                           << small_corners + u" | 5 Размер конца : [12] | +ОТНОСИТЕЛЬНО"_s;
    // The drawing-colour dialog has a single colour field with no caption, and it opens white.
    QTest::newRow("colour") << u"Image168"_s << u"1 <c_white>"_s;
    QTest::newRow("font") << u"Image169"_s
                          << u"1 Шрифт : [] | 2 Выравнивание : {Лево*|Центр|Право}"_s;
    QTest::newRow("full screen") << u"Image170"_s << u"1 Полный экран? : {Нет*|Да}"_s;
    // The file name field opens holding its own double quotes.
    QTest::newRow("screenshot") << u"Image171"_s << u"1 Имя файла : [\"скрин.bmp\"]"_s;
    QTest::newRow("effect") << u"Image172"_s
                            << u"1 Тип : {Взрыв*|Кольцо|Эллипс|Фейерверк|Дым|Восходящий дым|"
                               u"Звезда|Искра|Вспышка|Облако|Дождь|Снег} | 2 X : [0] | "
                               u"3 Y : [0] | 4 Размер : {Маленький|Средний*|Большой} | "
                               u"5 Цвет : <c_white> | 6 Расположение : {Ниже объектов*|Выше "
                               u"объектов} | +ОТНОСИТЕЛЬНО[x]"_s;
  }

  void dialogs() {
    QFETCH(QString, id);
    QFETCH(QString, dialog);
    QCOMPARE(harness::DescribeDialog(id), dialog);
  }

  // One dialog through a session: a picked colour stays with its action's
  // line. Preset rows open blue and red again, the drawing colour and the
  // effect open white, and the effect opens relative, medium and on its
  // first effect whatever it was left with.
  void coloursAndChoicesOpenTheSameEachTime() {
    // One editor and one dialog serve the whole session. Each accepted action appends one line and
    // each rejected one writes nothing, which the final comparison counts.
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    auto open = [&](const char* id) {
      dialog.Configure(*FindAction(QLatin1String(id), ActiveVersion()));
    };

    open("Image162");
    // Both colours are set to green and accepted, giving the first expected line with c_green four
    // times.
    harness::Fill(dialog, Input{.colours = {{5, QColor(0, 128, 0)}, {6, QColor(0, 128, 0)}}});
    dialog.AcceptParameters();
    // The next action, opened after a picked colour, must start on its own white preset.
    open("Image168");
    QCOMPARE(dialog.EditColour(1), QColor(Qt::white));
    dialog.AcceptParameters();
    // A second gradient action opens on blue and red again, not the green just picked, and it is
    // rejected, so no line is written.
    open("Image163");
    QCOMPARE(dialog.EditColour(5), QColor(Qt::blue));
    QCOMPARE(dialog.EditColour(6), QColor(Qt::red));
    dialog.reject();

    open("Image172");
    // Snow (11), large (2), above (1), red and absolute are accepted as
    // effect_create_above(ef_snow,0,0,2,c_red).
    harness::Fill(dialog, Input{.lists = {{1, 11}, {4, 2}, {6, 1}},
                                .colours = {{5, QColor(255, 0, 0)}},
                                .relative_checked = false});
    dialog.AcceptParameters();
    // Reopening the same effect must restore every default: relative ticked, all 12 effects listed
    // with the first selected, size Средний, placement below and white.
    open("Image172");
    QCOMPARE(dialog.RelativeBox()->isChecked(), true);
    QCOMPARE(dialog.ComboBox(1)->count(), 12);
    QCOMPARE(dialog.ComboBox(1)->currentIndex(), 0);
    QCOMPARE(dialog.ComboBox(4)->currentIndex(), 1);
    QCOMPARE(dialog.ComboBox(6)->currentIndex(), 0);
    QCOMPARE(dialog.EditColour(5), QColor(Qt::white));
    // Accepted untouched, this writes the last expected line with the defaults.
    dialog.AcceptParameters();
    // The sprite opens with relative clear, right after an action that opens with it ticked.
    open("Image157");
    QCOMPARE(dialog.RelativeBox()->isChecked(), false);
    dialog.reject();

    // Four lines from the four accepts appear in the order they were accepted, and the two rejects
    // add nothing.
    QCOMPARE(editor.toPlainText(),
             u"draw_rectangle_color(0,0,0,0,c_green,c_green,c_green,c_green,0);\n"
             u"draw_set_color(c_white);\n"
             u"effect_create_above(ef_snow,0,0,2,c_red);\n"
             u"effect_create_below(ef_explosion,x+0,y+0,1,c_white);\n"_s);
  }

  // Every icon of the page runs its own dialog action.
  void pageHoldsItsOwnActions() { harness::VerifyOwnActions(u"Рисование"_s, DrawActions(), 16, 0); }

  // There are three groups in order. Each string gives caption@position, the frame's origin and
  // size, then each icon as id@position, and the 16 draw actions split eleven, three and two.
  void iconsStandWhereThePageHasThem() {
    QCOMPARE(harness::DescribeGroups(harness::Page(u"Рисование"_s)),
             (QStringList{
                 u"Рисование@5,5 [5,20 126x96] Image157@10,25 Image158@40,25 Image159@70,25 "
                 "Image160@100,25 Image161@10,55 Image162@40,55 Image163@70,55 Image164@100,55 "
                 "Image165@10,85 Image166@40,85 Image167@70,85"_s,
                 u"Установки@140,5 [140,20 96x36] Image168@145,25 Image169@175,25 "
                 "Image170@205,25"_s,
                 u"Остальное@140,65 [140,80 66x36] Image171@145,85 Image172@175,85"_s,
             }));
  }
};

}  // namespace vestrel

// Builds the test program's main around DrawTabTest. Because the class is declared in this .cpp,
// the moc include after it supplies its meta-object code.
QTEST_MAIN(vestrel::DrawTabTest)
#include "test_draw_tab.moc"
