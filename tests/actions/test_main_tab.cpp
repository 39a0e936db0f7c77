// The "Главные" page: what every action writes into the script, how its
// dialog opens, and which actions the page carries.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/ScriptActions.h"
#include "actions/main/MainTab.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;
using harness::Appended;

// The seven lines of the random-object action; `at` is the position
// argument pair, `objects` the four object names.
QStringList RandomCreate(const QString& at, const QStringList& objects) {
  // a takes a random value from 1 to 4, and the switch creates the object that value names.
  QStringList lines = {u"var a;a=choose(1,2,3,4)"_s, u"switch(a){"_s};
  // One case per object. objects must hold four names, or objects[n - 1] runs past its end. For
  // example, at "64,mouse_y" with a1 first gives case 1:instance_create(64,mouse_y,a1);break;.
  for (int n = 1; n <= 4; ++n)
    lines << u"case %1:instance_create(%2,%3);break;"_s.arg(n).arg(at, objects[n - 1]);
  // Closes the switch. The seven lines are the two opening lines, the four cases and this brace.
  lines << u"}"_s;
  // Returned as separate lines, which harness::Above takes like any other expected line list.
  return lines;
}

}  // namespace

// Covers the "Главные" page with the same harness calls as the Экстра page test: outputs, dialog
// layouts, the colour row's memory and icon positions.
class MainTabTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Rows pair an action id with the Input filled into its dialog and the expected script text.
  // Most use harness::Above, and the rows whose action takes no input use Appended or Above.
  void outputs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");

    // Instances.
    QTest::newRow("create, fields left empty")
        << u"Image34"_s << Input{} << Above({u"instance_create(,,);"_s});
    // The fields are typed as object, X, Y, but the call takes X and Y first and the object last.
    QTest::newRow("create") << u"Image34"_s << Input{.edits = {u"obj_ball"_s, u"10"_s, u"20"_s}}
                            << Above({u"instance_create(10,20,obj_ball);"_s});
    // Relative mode puts x+ and y+ in front of the fields as typed, so -4 becomes y+-4 rather than
    // y-4.
    QTest::newRow("create relative")
        << u"Image34"_s
        << Input{.edits = {u"obj_ball"_s, u"10"_s, u"-4"_s}, .relative_checked = true}
        << Above({u"instance_create(x+10,y+-4,obj_ball);"_s});
    // The object fields open empty and X and Y open at 0.
    QTest::newRow("random, fields as opened")
        << u"Image35"_s << Input{} << Above(RandomCreate(u"0,0"_s, {"", "", "", ""}));
    QTest::newRow("random") << u"Image35"_s
                            << Input{.edits = {u"a1"_s, u"b2"_s, u"c3"_s, u"d4"_s, u"64"_s,
                                               u"mouse_y"_s}}
                            << Above(RandomCreate(u"64,mouse_y"_s, {"a1", "b2", "c3", "d4"}));
    // Empty object fields leave the third argument of their case empty, while the other cases keep
    // their names.
    QTest::newRow("random relative, some objects empty")
        << u"Image35"_s
        << Input{.edits = {u"a1"_s, u""_s, u"c3"_s, u""_s, u"8"_s, u"16"_s},
                 .relative_checked = true}
        << Above(RandomCreate(u"x+8,y+16"_s, {"a1", "", "c3", ""}));
    // The object field opens empty, so instance_create gets an empty third argument.
    QTest::newRow("create moving, fields as opened")
        << u"Image36"_s << Input{}
        << Above({u"obj=instance_create(0,0,);"_s, u"with(obj) motion_set(0,0);"_s});
    // The fields are typed as speed then direction (4, 90), but motion_set takes the direction
    // first, giving motion_set(90,4).
    QTest::newRow("create moving")
        << u"Image36"_s << Input{.edits = {u"obj_bullet"_s, u"16"_s, u"-8"_s, u"4"_s, u"90"_s}}
        << Above({u"obj=instance_create(16,-8,obj_bullet);"_s, u"with(obj) motion_set(90,4);"_s});
    // Relative mode adds to the current motion with direction+90 and speed+4, and wraps the call
    // in a with block with braces.
    QTest::newRow("create moving relative")
        << u"Image36"_s
        << Input{.edits = {u"obj_bullet"_s, u"16"_s, u"-8"_s, u"4"_s, u"90"_s},
                 .relative_checked = true}
        << Above({u"obj=instance_create(x+16,y+-8,obj_bullet);"_s,
                  u"with(obj){motion_set(direction+90,speed+4)};"_s});
    // List row 2 opens at Да, so events run and the second argument is 1.
    QTest::newRow("change, events run") << u"Image37"_s << Input{.edits = {u"obj_rock"_s}}
                                        << Above({u"instance_change(obj_rock,1);"_s});
    // Item 0 of list row 2, Нет, writes 0.
    QTest::newRow("change, no events")
        << u"Image37"_s << Input{.edits = {u"obj_rock"_s}, .lists = {{2, 0}}}
        << Above({u"instance_change(obj_rock,0);"_s});
    // Destroying takes no input, and its expected script comes from Appended rather than Above.
    QTest::newRow("destroy") << u"Image38"_s << Input{} << Appended({u"instance_destroy();"_s});
    // The fields open at 0,0.
    QTest::newRow("destroy at, as opened")
        << u"Image39"_s << Input{} << Above({u"position_destroy(0,0);"_s});
    // A leading space in the X field survives after x+, giving x+ 32.
    QTest::newRow("destroy at relative")
        << u"Image39"_s << Input{.edits = {u" 32"_s, u"-4"_s}, .relative_checked = true}
        << Above({u"position_destroy(x+ 32,y+-4);"_s});

    // Sprite.
    QTest::newRow("sprite, fields as opened")
        << u"Image40"_s << Input{}
        << Above({u"sprite_index=;"_s, u"image_index=-1;"_s, u"image_speed=0;"_s});
    // Sprite, frame and speed fields map one by one onto the three assignments.
    QTest::newRow("sprite") << u"Image40"_s << Input{.edits = {u"spr_hero"_s, u"2"_s, u"0.5"_s}}
                            << Above({u"sprite_index=spr_hero;"_s, u"image_index=2;"_s,
                                      u"image_speed=0.5;"_s});
    // List item 0, Не отражать, leaves both scales positive.
    QTest::newRow("transform, not mirrored")
        << u"Image41"_s << Input{}
        << Above({u"image_xscale=1;"_s, u"image_yscale=1;"_s, u"image_angle=0;"_s});
    // Item 1, Отразить, negates the X scale, so 2 becomes -2.
    QTest::newRow("transform, mirrored")
        << u"Image41"_s << Input{.edits = {QString(), u"2"_s, u"0.5"_s, u"45"_s}, .lists = {{1, 1}}}
        << Above({u"image_xscale=-2;"_s, u"image_yscale=0.5;"_s, u"image_angle=45;"_s});
    // Item 2, Перевернуть, negates the Y scale instead, so 0.5 becomes -0.5.
    QTest::newRow("transform, upside down")
        << u"Image41"_s << Input{.edits = {QString(), u"2"_s, u"0.5"_s, u"45"_s}, .lists = {{1, 2}}}
        << Above({u"image_xscale=2;"_s, u"image_yscale=-0.5;"_s, u"image_angle=45;"_s});
    // Item 3 negates both scales, so the defaults of 1 become -1 and -1.
    QTest::newRow("transform, mirrored and upside down")
        << u"Image41"_s << Input{.lists = {{1, 3}}}
        << Above({u"image_xscale=-1;"_s, u"image_yscale=-1;"_s, u"image_angle=0;"_s});
    // The colour row opens at c_black and the transparency at 255.
    QTest::newRow("blend, colour as opened")
        << u"Image42"_s << Input{} << Above({u"image_blend=c_black;"_s, u"image_alpha=255;"_s});
    // Pure red is written by name, and edit 2 gives the alpha.
    QTest::newRow("blend, picked colours")
        << u"Image42"_s
        << Input{.edits = {QString(), u"0.5"_s}, .colours = {{1, QColor(255, 0, 0)}}}
        << Above({u"image_blend=c_red;"_s, u"image_alpha=0.5;"_s});
    // Blue, green and red are written as hex bytes: (64,128,255) gives ff, 80, 40, so $00ff8040.
    QTest::newRow("blend, any colour")
        << u"Image42"_s << Input{.colours = {{1, QColor(64, 128, 255)}}}
        << Above({u"image_blend=$00ff8040;"_s, u"image_alpha=255;"_s});

    // Sounds.
    QTest::newRow("play once") << u"Image43"_s << Input{.edits = {QString(), u"snd_jump"_s}}
                               << Above({u"sound_play(snd_jump);"_s});
    // Item 1 of the Повторять? list switches from sound_play to sound_loop.
    QTest::newRow("play in a loop")
        << u"Image43"_s << Input{.edits = {QString(), u"snd_music"_s}, .lists = {{1, 1}}}
        << Above({u"sound_loop(snd_music);"_s});
    // The sound name is written unquoted, as typed.
    QTest::newRow("stop") << u"Image44"_s << Input{.edits = {u"snd_music"_s}}
                          << Above({u"sound_stop(snd_music);"_s});
    // The placeholder comment here has no space after the slashes, unlike the room and CD blocks.
    QTest::newRow("while playing")
        << u"Image45"_s << Input{.edits = {u"snd_music"_s}}
        << Above({u"if(sound_isplaying(snd_music)){"_s, u"//код для выполнения"_s, u"}"_s});

    // Rooms.
    QTest::newRow("previous room")
        << u"Image46"_s << Input{} << Appended({u"room_goto_previous();"_s});
    // Like the previous-room row, the next-room and restart rows take no input and use Appended.
    QTest::newRow("next room") << u"Image47"_s << Input{} << Appended({u"room_goto_next();"_s});
    QTest::newRow("restart room") << u"Image48"_s << Input{} << Appended({u"room_restart();"_s});
    // A resource name is written as typed.
    QTest::newRow("go to room, a name")
        << u"Image49"_s << Input{.edits = {u"rm_level2"_s}} << Above({u"room_goto(rm_level2);"_s});
    // Any expression typed into the room field is written verbatim, inner space included.
    QTest::newRow("go to room, an expression")
        << u"Image49"_s << Input{.edits = {u"global.rooms[ 2]"_s}}
        << Above({u"room_goto(global.rooms[ 2]);"_s});
    // The previous-room and next-room questions write an if block with a placeholder comment line.
    QTest::newRow("if previous room")
        << u"Image50"_s << Input{}
        << Above({u"if(room_previous(room)!=-1){"_s, u"// код на выполнение"_s, u"}"_s});
    // room_next returns -1 when there is no next room, so the block runs only when one exists.
    QTest::newRow("if next room") << u"Image51"_s << Input{}
                                  << Above({u"if(room_next(room)!=-1){"_s,
                                            u"// код на выполнение"_s, u"}"_s});

    // Timing.
    QTest::newRow("alarm, as opened") << u"Image52"_s << Input{} << Above({u"alarm[0]=0;"_s});
    // Edit 1 indexes alarm[] and edit 2 gives the interval.
    QTest::newRow("alarm") << u"Image52"_s << Input{.edits = {u"3"_s, u"room_speed*2"_s}}
                           << Above({u"alarm[3]=room_speed*2;"_s});
    // Relative mode switches = to += instead of prefixing the field.
    QTest::newRow("alarm relative")
        << u"Image52"_s << Input{.edits = {u"3"_s, u"30"_s}, .relative_checked = true}
        << Above({u"alarm[3]+=30;"_s});
    // The interval field opens at 0.
    QTest::newRow("sleep, as opened") << u"Image53"_s << Input{} << Above({u"sleep(0);"_s});
    // The interval is given in milliseconds, as the dialog label says.
    QTest::newRow("sleep") << u"Image53"_s << Input{.edits = {u"1000"_s}}
                           << Above({u"sleep(1000);"_s});
    // The timeline name opens empty, which leaves the assignment with no value.
    QTest::newRow("timeline, as opened")
        << u"Image54"_s << Input{} << Above({u"timeline_index=;"_s, u"timeline_position=0;"_s});
    // The timeline name and the position map onto the two assignments.
    QTest::newRow("timeline") << u"Image54"_s << Input{.edits = {u"tl_intro"_s, u"25"_s}}
                              << Above({u"timeline_index=tl_intro;"_s, u"timeline_position=25;"_s});
    // Image55 sets only the position.
    QTest::newRow("timeline position")
        << u"Image55"_s << Input{.edits = {u"50"_s}} << Above({u"timeline_position=50;"_s});
    // Relative mode with the field left at 0 still writes +=0.
    QTest::newRow("timeline position relative")
        << u"Image55"_s << Input{.relative_checked = true} << Above({u"timeline_position+=0;"_s});

    // Information.
    QTest::newRow("message") << u"Image56"_s << Input{.edits = {u"Привет, мир!"_s}}
                             << Above({u"show_message(\"Привет, мир!\");"_s});
    // An empty message is written as the literal "".
    QTest::newRow("message, empty") << u"Image56"_s << Input{} << Above({u"show_message(\"\");"_s});
    // Game information, like the other actions without a dialog, uses an empty Input.
    QTest::newRow("game information") << u"Image57"_s << Input{} << Appended({u"show_info();"_s});
    // The file name is quoted. The Режим and Повтор lists give the second and third arguments,
    // both 0 as opened.
    QTest::newRow("video, in a window once")
        << u"Image22"_s << Input{.edits = {QString(), QString(), u"intro.avi"_s}}
        << Above({u"show_video(\"intro.avi\",0,0);"_s});
    // Item 1 of the Режим list, На весь экран, sets the second argument to 1.
    QTest::newRow("video, full screen once")
        << u"Image22"_s << Input{.edits = {QString(), QString(), u"intro.avi"_s}, .lists = {{1, 1}}}
        << Above({u"show_video(\"intro.avi\",1,0);"_s});
    // Item 1 of the Повтор list sets the third argument to 1.
    QTest::newRow("video, in a window repeated")
        << u"Image22"_s << Input{.edits = {QString(), QString(), u"intro.avi"_s}, .lists = {{2, 1}}}
        << Above({u"show_video(\"intro.avi\",0,1);"_s});

    // The game.
    QTest::newRow("restart game") << u"Image59"_s << Input{} << Appended({u"game_restart();"_s});
    // Ending the game takes no input.
    QTest::newRow("end game") << u"Image60"_s << Input{} << Appended({u"game_end();"_s});
    // The field's default already holds the quote marks, so the name comes out quoted, and the
    // line has no semicolon.
    QTest::newRow("save, name as opened")
        << u"Image61"_s << Input{} << Above({u"game_save(\"gamesave.sav\")"_s});
    // This field is written verbatim, so a variable name stays unquoted, unlike the message field.
    QTest::newRow("save to a variable") << u"Image61"_s << Input{.edits = {u"global.slot"_s}}
                                        << Above({u"game_save(global.slot)"_s});
    // Loading opens with the same quoted default as saving.
    QTest::newRow("load, name as opened")
        << u"Image62"_s << Input{} << Above({u"game_load(\"gamesave.sav\")"_s});
    // The user supplies the quote marks when naming a file.
    QTest::newRow("load from another file") << u"Image62"_s << Input{.edits = {u"\"slot2.sav\""_s}}
                                            << Above({u"game_load(\"slot2.sav\")"_s});

    // Resources.
    QTest::newRow("replace sprite")
        << u"Image63"_s << Input{.edits = {u"spr_hero"_s, u"\"hero.bmp\""_s}}
        << Above({u"sprite_replace(spr_hero,\"hero.bmp\",1, sprite_get_precise(spr_hero), "
                  u"sprite_get_transparent(spr_hero), sprite_get_smooth(spr_hero), "
                  u"sprite_get_preload(spr_hero), sprite_get_xoffset(spr_hero), "
                  u"sprite_get_yoffset(spr_hero));"_s});
    // The third field gives the image count, here 8, and the sprite name is repeated into every
    // sprite_get_ call.
    QTest::newRow("replace sprite, strip of images")
        << u"Image63"_s << Input{.edits = {u"s"_s, u"f"_s, u"8"_s}}
        << Above({u"sprite_replace(s,f,8, sprite_get_precise(s), sprite_get_transparent(s), "
                  u"sprite_get_smooth(s), sprite_get_preload(s), sprite_get_xoffset(s), "
                  u"sprite_get_yoffset(s));"_s});
    // The file name is copied as typed, quotes included, and the sound name fills both sound_get_
    // calls.
    QTest::newRow("replace sound")
        << u"Image64"_s << Input{.edits = {u"snd_hit"_s, u"\"hit.wav\""_s}}
        << Above({u"sound_replace(snd_hit,\"hit.wav\", sound_get_kind(snd_hit), "
                  u"sound_get_preload(snd_hit));"_s});
    // The background name fills all three background_get_ calls.
    QTest::newRow("replace background")
        << u"Image65"_s << Input{.edits = {u"bg_sky"_s, u"\"sky.png\""_s}}
        << Above({u"background_replace(bg_sky,\"sky.png\", background_get_transparent(bg_sky), "
                  u"background_get_smooth(bg_sky), background_get_preload(bg_sky));"_s});
  }

  // The text harness::Run returns must match the expected script exactly.
  void outputs() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QCOMPARE(harness::Run(id, input), expected);
  }

  // Uses the same description format as the Экстра test. +ОТНОСИТЕЛЬНО appears on the dialogs
  // whose output rows above use relative_checked.
  void dialogs_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    // All three fields open empty, which matches the "fields left empty" output row.
    QTest::newRow("Image34") << u"Image34"_s
                             << u"1 Имя объекта [] | 2 X [] | 3 Y [] | +ОТНОСИТЕЛЬНО"_s;
    // The four object fields open empty, and X and Y open at 0.
    QTest::newRow("Image35") << u"Image35"_s
                             << u"1 Объект №1 [] | 2 Объект №2 [] | 3 Объект №3 [] | "
                                u"4 Объект №4 [] | 5 X [0] | 6 Y [0] | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("Image36") << u"Image36"_s
                             << u"1 Объект [] | 2 X [0] | 3 Y [0] | 4 Скорость [0] | "
                                u"5 Направление [0] | +ОТНОСИТЕЛЬНО"_s;
    // Да opens selected, which is why the untouched change writes 1.
    QTest::newRow("Image37") << u"Image37"_s
                             << u"1 Поменять на объект : [] | 2 Выполнять события: {Нет|Да*}"_s;
    QTest::newRow("Image38") << u"Image38"_s << u"direct"_s;
    QTest::newRow("Image39") << u"Image39"_s << u"1 X [0] | 2 Y [0] | +ОТНОСИТЕЛЬНО"_s;
    // The frame opens at -1, which gives image_index=-1 when untouched.
    QTest::newRow("Image40") << u"Image40"_s << u"1 Спрайт  [] | 2 Кадр  [-1] | 3 Скорость  [0]"_s;
    QTest::newRow("Image41")
        << u"Image41"_s
        << u"1 Действие  {Не отражать*|Отразить|Перевернуть|Отразить и перевернуть} | "
           u"2 X масштаб  [1] | 3 Y масштаб  [1] | 4 Угол  [0]"_s;
    // The colour row opens at c_black, as in the blend output row.
    QTest::newRow("Image42") << u"Image42"_s << u"1 Цвет  <c_black> | 2 Прозрачность  [255]"_s;
    QTest::newRow("Image43") << u"Image43"_s << u"1 Повторять?  {Нет*|Да} | 2 Имя звука  []"_s;
    QTest::newRow("Image44") << u"Image44"_s << u"1 Звук  []"_s;
    QTest::newRow("Image45") << u"Image45"_s << u"1 Звук  []"_s;
    QTest::newRow("Image46") << u"Image46"_s << u"direct"_s;
    QTest::newRow("Image47") << u"Image47"_s << u"direct"_s;
    QTest::newRow("Image48") << u"Image48"_s << u"direct"_s;
    QTest::newRow("Image49") << u"Image49"_s << u"1 Комната  []"_s;
    QTest::newRow("Image50") << u"Image50"_s << u"direct"_s;
    QTest::newRow("Image51") << u"Image51"_s << u"direct"_s;
    // The timer number and interval both open at 0.
    QTest::newRow("Image52") << u"Image52"_s
                             << u"1 № таймера [0] | 2 Интервал [0] | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("Image53") << u"Image53"_s << u"1 Интервал(миллисек.) [0]"_s;
    QTest::newRow("Image54") << u"Image54"_s << u"1 Таймлайн : [] | 2 Позиция : [0]"_s;
    QTest::newRow("Image55") << u"Image55"_s << u"1 Позиция : [0] | +ОТНОСИТЕЛЬНО"_s;
    QTest::newRow("Image56") << u"Image56"_s << u"1 Сообщение []"_s;
    QTest::newRow("Image57") << u"Image57"_s << u"direct"_s;
    QTest::newRow("Image22") << u"Image22"_s
                             << u"1 Режим: {В окне*|На весь экран} | "
                                u"2 Повтор: {Не повторять*|Повторять} | 3 Имя файла  []"_s;
    QTest::newRow("Image59") << u"Image59"_s << u"direct"_s;
    QTest::newRow("Image60") << u"Image60"_s << u"direct"_s;
    // The default is stored with its quote marks, so saving and loading write it as typed.
    QTest::newRow("Image61") << u"Image61"_s << u"1 Имя файла [\"gamesave.sav\"]"_s;
    QTest::newRow("Image62") << u"Image62"_s << u"1 Имя файла [\"gamesave.sav\"]"_s;
    // The image count opens at 1.
    QTest::newRow("Image63") << u"Image63"_s
                             << u"1 Спрайт  [] | 2 Имя файла  [] | 3 Изображения  [1]"_s;
    QTest::newRow("Image64") << u"Image64"_s << u"1 Звук  [] | 2 Имя файла  []"_s;
    // Each field label here is followed by a spaced colon.
    QTest::newRow("Image65") << u"Image65"_s << u"1 Бэкграунд : [] | 2 Имя файла : []"_s;
  }

  // DescribeDialog renders the dialog that action id opens.
  void dialogs() {
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(harness::DescribeDialog(id), expected);
  }

  // The colour row starts from the colour last picked in the dialog, also
  // when it is not picked again; the reset leaves the row white and editable.
  void blendColourIsTheLastPicked() {
    // The editor collects the lines of both accepted runs.
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    const Action& blend = *FindAction(u"Image42"_s, ActiveVersion());
    dialog.Configure(blend);
    // Picks teal for colour row 1. After a pick, the row's edit is read-only.
    harness::Fill(dialog, Input{.colours = {{1, QColor(0, 128, 128)}}});
    QVERIFY(dialog.Edit(1)->isReadOnly());
    // After the accept, the row's edit is editable again and shows white.
    dialog.AcceptParameters();
    QVERIFY(!dialog.Edit(1)->isReadOnly());
    QCOMPARE(dialog.EditColour(1), QColor(Qt::white));

    // Opening another action and then cancelling must not clear the blend colour that is kept.
    dialog.Configure(*FindAction(u"Image44"_s, ActiveVersion()));  // another action between the two
    dialog.reject();
    // The reopened blend dialog starts at the last picked teal.
    dialog.Configure(blend);
    QCOMPARE(dialog.EditColour(1), QColor(0, 128, 128));
    // Accepted without a new pick, the dialog still writes teal. (0,128,128) is written as c_teal,
    // so the two blocks match.
    dialog.AcceptParameters();
    QCOMPARE(editor.toPlainText(),
             u"image_blend=c_teal;\nimage_alpha=255;\nimage_blend=c_teal;\nimage_alpha=255;\n"_s);
  }

  // The page's own icons, besides the shared script group: one per action of this page.
  void pageHoldsItsOwnActions() { harness::VerifyOwnActions(u"Главные"_s, MainActions(), 32, 9); }

  // The eight groups other than Скрипт hold 6, 3, 3, 6, 4, 3, 4 and 3 icons, 32 in all. The Скрипт
  // group shows the same arrows to shared ids as on the Экстра page.
  void iconsStandWhereThePageHasThem() {
    QCOMPARE(harness::DescribeGroups(harness::Page(u"Главные"_s)),
             (QStringList{
                 u"Объекты@0,0 [0,16 105x73] Image34@8,24 Image35@40,24 Image36@72,24 Image37@8,56 "
                 "Image38@40,56 Image39@72,56"_s,
                 u"Спрайт@112,0 [112,16 105x41] Image40@120,24 Image41@152,24 Image42@184,24"_s,
                 u"Скрипт@224,0 [227,16 73x169] Image66@232,24->Image1 Image69@232,56->Image25 "
                 "Image70@232,88->Image26 Image73@232,120->Image27 Image74@232,152->Image28 "
                 "Image67@264,24->Image29 Image68@264,56->Image30 Image71@264,88->Image31 "
                 "Image72@264,120->Image32 Image75@264,152->Image33"_s,
                 u"Звуки@112,64 [112,80 105x41] Image43@120,88 Image44@152,88 Image45@184,88"_s,
                 u"Комнаты@0,96 [0,112 105x73] Image46@8,120 Image47@40,120 Image48@72,120 "
                 "Image49@8,152 Image50@40,152 Image51@72,152"_s,
                 u"Синхронизация@112,128 [112,144 73x73] Image52@120,152 Image53@152,152 "
                 "Image54@120,184 Image55@152,184"_s,
                 u"Информация@0,192 [0,210 96x36] Image56@5,215 Image57@35,215 Image22@65,215"_s,
                 u"Игра@112,224 [112,240 73x73] Image59@120,248 Image60@152,248 Image61@120,280 "
                 "Image62@152,280"_s,
                 u"Ресурсы@0,256 [0,272 105x41] Image63@8,280 Image64@40,280 Image65@72,280"_s,
             }));
  }
};

}  // namespace vestrel

// Makes the test class its own executable. The .moc include provides its Q_OBJECT code.
QTEST_MAIN(vestrel::MainTabTest)
#include "test_main_tab.moc"
