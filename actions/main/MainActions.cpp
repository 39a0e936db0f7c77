// The actions of the "Главные" page: instances, sprite, sounds, rooms,
// timing, information, the game as a whole and resources.

#include "actions/main/MainTab.h"
#include "actions/GmlString.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A position pair as GML arguments: offsets from the instance's own place
// when "ОТНОСИТЕЛЬНО" is ticked.
QString Position(const Fields& f, const QString& x, const QString& y) {
  // The typed text is pasted in without quoting. For example, x "16" and y "0" give "x+16,y+0"
  // when ticked and "16,0" when not.
  return f.Relative() ? u"x+"_s + x + u",y+"_s + y : x + u","_s + y;
}

// For example, "sound_play" becomes ":/icons/main/sound_play.svg", a path inside the Qt resources.
QString Icon(const char* name) { return u":/icons/main/"_s + QLatin1String(name) + u".svg"_s; }

// A dialog's rows are numbered from 1 in the order its fields are listed. So f.E(1) is the first
// field and f.I(n) is the chosen index of the list in row n.
std::vector<Action> InstanceActions() {
  return {
      Dialog(u"Image34"_s, Icon("instance_create"), Ui("Создать экземпляр объекта"),
             {Edit(Ui("Имя объекта")), Edit(u"X"_s), Edit(u"Y"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               // instance_create takes x, y and then the object, so rows 2 and 3 come before row
               // 1.
               return {u"instance_create("_s + Position(f, f.E(2), f.E(3)) + u","_s + f.E(1) +
                       u");"_s};
             }),
      Dialog(u"Image35"_s, Icon("instance_create_random"),
             Ui("Создать один из четырёх объектов наугад"),
             {Edit(Ui("Объект №1")), Edit(Ui("Объект №2")), Edit(Ui("Объект №3")),
              Edit(Ui("Объект №4")), Edit(u"X"_s, u"0"_s), Edit(u"Y"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // choose yields one of 1 to 4 at random, and the switch below maps that number to
               // the object in the row of the same number.
               Lines lines = {u"var a;a=choose(1,2,3,4)"_s, u"switch(a){"_s};
               for (int n = 1; n <= 4; ++n) {
                 // All four cases share the position in rows 5 and 6. For example, n = 2 with
                 // unticked X "0" and Y "0" gives "case 2:instance_create(0,0," followed by row 2
                 // and ");break;".
                 lines << u"case %1:instance_create("_s.arg(n) + Position(f, f.E(5), f.E(6)) +
                              u","_s + f.E(n) + u");break;"_s;
               }
               // This closes the switch opened in the first line, so the inserted block stays
               // balanced.
               lines << u"}"_s;
               return lines;
             }),
      Dialog(u"Image36"_s, Icon("instance_create_moving"), Ui("Создать движущийся экземпляр"),
             {Edit(Ui("Объект")), Edit(u"X"_s, u"0"_s), Edit(u"Y"_s, u"0"_s),
              Edit(Ui("Скорость"), u"0"_s), Edit(Ui("Направление"), u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // The new instance is kept in obj so that the with-block on the next line can act
               // on it.
               const QString create = u"obj=instance_create("_s + Position(f, f.E(2), f.E(3)) +
                                      u","_s + f.E(1) + u");"_s;
               // The "ОТНОСИТЕЛЬНО" box shifts both the position and the motion.
               if (f.Relative()) {
                 // The new instance adds to its own direction and speed.
                 return {create, u"with(obj){motion_set(direction+"_s + f.E(5) + u",speed+"_s +
                                     f.E(4) + u")};"_s};
               }
               // motion_set takes direction then speed, so row 5 comes before row 4.
               return {create, u"with(obj) motion_set("_s + f.E(5) + u","_s + f.E(4) + u");"_s};
             }),
      Dialog(u"Image37"_s, Icon("instance_change"), Ui("Превратить в другой объект"),
             {Edit(Ui("Поменять на объект :")),
              List(Ui("Выполнять события:"), {Ui("Нет"), Ui("Да")}, 1)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // List index 0 ("Нет") or 1 ("Да") goes out as the second argument. The dialog
               // opens on 1.
               return {u"instance_change("_s + f.E(1) + u","_s + QString::number(f.I(2)) + u");"_s};
             }),
      Direct(u"Image38"_s, Icon("instance_destroy"), Ui("Уничтожить экземпляр"), Insert::Append,
             {u"instance_destroy();"_s}),
      Dialog(u"Image39"_s, Icon("instance_destroy_at"), Ui("Уничтожить экземпляры в точке"),
             {Edit(u"X"_s, u"0"_s), Edit(u"Y"_s, u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"position_destroy("_s + Position(f, f.E(1), f.E(2)) + u");"_s};
             }),
  };
}

std::vector<Action> SpriteActions() {
  return {
      Dialog(u"Image40"_s, Icon("sprite_set"), Ui("Задать спрайт, кадр и скорость анимации"),
             {Edit(Ui("Спрайт ")), Edit(Ui("Кадр "), u"-1"_s), Edit(Ui("Скорость "), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // One line is written for each variable. The frame starts at "-1" and the speed at
               // "0".
               return {u"sprite_index="_s + f.E(1) + u";"_s, u"image_index="_s + f.E(2) + u";"_s,
                       u"image_speed="_s + f.E(3) + u";"_s};
             }),
      Dialog(u"Image41"_s, Icon("sprite_transform"),
             Ui("Отразить, перевернуть, растянуть и повернуть спрайт"),
             {List(Ui("Действие "), {Ui("Не отражать"), Ui("Отразить"), Ui("Перевернуть"),
                                     Ui("Отразить и перевернуть")}),
              Edit(Ui("X масштаб "), u"1"_s), Edit(Ui("Y масштаб "), u"1"_s),
              Edit(Ui("Угол "), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // Items 1 and 3 mirror left to right, items 2 and 3 turn upside down.
               const bool mirror = f.I(1) == 1 || f.I(1) == 3;
               // Item 3 sets both flags. With scales "1" and "1" it gives "image_xscale=-1;" and
               // "image_yscale=-1;".
               const bool flip = f.I(1) == 2 || f.I(1) == 3;
               return {u"image_xscale="_s + (mirror ? u"-"_s : QString()) + f.E(2) + u";"_s,
                       u"image_yscale="_s + (flip ? u"-"_s : QString()) + f.E(3) + u";"_s,
                       u"image_angle="_s + f.E(4) + u";"_s};
             }),
      Dialog(u"Image42"_s, Icon("sprite_blend"), Ui("Задать цвет и прозрачность спрайта"),
             {LastColour(Ui("Цвет ")), Edit(Ui("Прозрачность "), u"255"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               // Row 1 is a colour field and is read through K. The alpha in row 2 is read through
               // E like the other edit rows.
               return {u"image_blend="_s + f.K(1) + u";"_s, u"image_alpha="_s + f.E(2) + u";"_s};
             }),
  };
}

std::vector<Action> SoundActions() {
  return {
      Dialog(u"Image43"_s, Icon("sound_play"), Ui("Проиграть звук один раз или по кругу"),
             {List(Ui("Повторять? "), {Ui("Нет"), Ui("Да")}), Edit(Ui("Имя звука "))}, Checks::None,
             [](const Fields& f) -> Lines {
               // List index 1 ("Да") picks sound_loop, and index 0 picks sound_play.
               const QString call = f.I(1) == 1 ? u"sound_loop("_s : u"sound_play("_s;
               return {call + f.E(2) + u");"_s};
             }),
      Dialog(u"Image44"_s, Icon("sound_stop"), Ui("Остановить звук"), {Edit(Ui("Звук "))},
             Checks::None,
             [](const Fields& f) -> Lines { return {u"sound_stop("_s + f.E(1) + u");"_s}; }),
      Dialog(u"Image45"_s, Icon("sound_if_playing"), Ui("Если звук играет"), {Edit(Ui("Звук "))},
             Checks::None,
             [](const Fields& f) -> Lines {
               // This inserts an empty if-block whose middle line is a placeholder comment for the
               // user's own code.
               return {u"if(sound_isplaying("_s + f.E(1) + u")){"_s, u"//код для выполнения"_s,
                       u"}"_s};
             }),
  };
}

// A block that runs when the room has a neighbour; `neighbour` is
// room_previous or room_next.
Lines IfNeighbourRoom(const QString& neighbour) {
  // The block runs only when the call on the current room gives something other than -1.
  return {u"if("_s + neighbour + u"(room)!=-1){"_s, u"// код на выполнение"_s, u"}"_s};
}

// Single calls go in with Insert::Append, while the two if-blocks below go in with
// Insert::AtCaretLine.
std::vector<Action> RoomActions() {
  return {
      Direct(u"Image46"_s, Icon("room_previous"), Ui("Перейти в предыдущую комнату"),
             Insert::Append, {u"room_goto_previous();"_s}),
      Direct(u"Image47"_s, Icon("room_next"), Ui("Перейти в следующую комнату"), Insert::Append,
             {u"room_goto_next();"_s}),
      Direct(u"Image48"_s, Icon("room_restart"), Ui("Начать комнату заново"), Insert::Append,
             {u"room_restart();"_s}),
      // A room is a resource index, so its name goes out without quote marks.
      Dialog(u"Image49"_s, Icon("room_goto"), Ui("Перейти в комнату"), {Edit(Ui("Комната "))},
             Checks::None,
             [](const Fields& f) -> Lines { return {u"room_goto("_s + f.E(1) + u");"_s}; }),
      Direct(u"Image50"_s, Icon("room_if_previous"), Ui("Если есть предыдущая комната"),
             Insert::AtCaretLine, IfNeighbourRoom(u"room_previous"_s)),
      Direct(u"Image51"_s, Icon("room_if_next"), Ui("Если есть следующая комната"),
             Insert::AtCaretLine, IfNeighbourRoom(u"room_next"_s)),
  };
}

std::vector<Action> TimingActions() {
  return {
      Dialog(u"Image52"_s, Icon("timing_alarm"), Ui("Завести будильник"),
             {Edit(Ui("№ таймера"), u"0"_s), Edit(Ui("Интервал"), u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               // For example, rows "0" and "30" give "alarm[0]=30;", or "alarm[0]+=30;" when
               // ticked.
               return {u"alarm["_s + f.E(1) + (f.Relative() ? u"]+="_s : u"]="_s) + f.E(2) +
                       u";"_s};
             }),
      Dialog(u"Image53"_s, Icon("timing_sleep"), Ui("Приостановить игру"),
             {Edit(Ui("Интервал(миллисек.)"), u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"sleep("_s + f.E(1) + u");"_s}; }),
      Dialog(u"Image54"_s, Icon("timeline_set"), Ui("Задать таймлайн и позицию в нём"),
             {Edit(Ui("Таймлайн :")), Edit(Ui("Позиция :"), u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               // This sets the timeline first, then its position, as two separate lines.
               return {u"timeline_index="_s + f.E(1) + u";"_s,
                       u"timeline_position="_s + f.E(2) + u";"_s};
             }),
      Dialog(u"Image55"_s, Icon("timeline_position"), Ui("Задать позицию в таймлайне"),
             {Edit(Ui("Позиция :"), u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               // Ticked, row "10" gives "timeline_position+=10;". Unticked, it gives
               // "timeline_position=10;".
               return {u"timeline_position"_s + (f.Relative() ? u"+="_s : u"="_s) + f.E(1) +
                       u";"_s};
             }),
  };
}

std::vector<Action> InformationActions() {
  // Only the text fields of the message and video dialogs go through GmlString. Every other edit
  // row here goes out exactly as typed.
  return {
      Dialog(u"Image56"_s, Icon("info_message"), Ui("Показать сообщение"), {Edit(Ui("Сообщение"))},
             Checks::None,
             [](const Fields& f) -> Lines { return {u"show_message("_s + GmlString(f.E(1)) + u");"_s}; }),
      Direct(u"Image57"_s, Icon("info_game"), Ui("Показать информацию об игре"), Insert::Append,
             {u"show_info();"_s}),
      Dialog(u"Image22"_s, Icon("info_video"), Ui("Показать видео"),
             {List(Ui("Режим:"), {Ui("В окне"), Ui("На весь экран")}),
              List(Ui("Повтор:"), {Ui("Не повторять"), Ui("Повторять")}), Edit(Ui("Имя файла "))},
             Checks::None,
             [](const Fields& f) -> Lines {
               // The file name in row 3 comes first, followed by the window-mode index and the
               // repeat index, each 0 or 1.
               return {u"show_video("_s + GmlString(f.E(3)) + u","_s + QString::number(f.I(1)) + u","_s +
                       QString::number(f.I(2)) + u");"_s};
             }),
  };
}

std::vector<Action> GameActions() {
  // The file name starts as a quoted GML string but goes out as typed, so
  // that a variable can stand in its place.
  const QString save_file = u"\"gamesave.sav\""_s;
  // The save and load dialogs share the same starting file name.
  return {
      Direct(u"Image59"_s, Icon("game_restart"), Ui("Перезапустить игру"), Insert::Append,
             {u"game_restart();"_s}),
      Direct(u"Image60"_s, Icon("game_end"), Ui("Завершить игру"), Insert::Append,
             {u"game_end();"_s}),
      Dialog(u"Image61"_s, Icon("game_save"), Ui("Сохранить игру"),
             {Edit(Ui("Имя файла"), save_file)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"game_save("_s + f.E(1) + u")"_s}; }),
      Dialog(u"Image62"_s, Icon("game_load"), Ui("Загрузить игру"),
             {Edit(Ui("Имя файла"), save_file)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"game_load("_s + f.E(1) + u")"_s}; }),
  };
}

// The replacing calls hand the resource's current settings back, each read
// from the resource named in row 1.
std::vector<Action> ResourceActions() {
  // Only the file name and, for sprites, the image count are asked for. Every other argument is
  // read back from the resource itself.
  return {
      Dialog(u"Image63"_s, Icon("resource_sprite"), Ui("Заменить спрайт из файла"),
             {Edit(Ui("Спрайт ")), Edit(Ui("Имя файла ")), Edit(Ui("Изображения "), u"1"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // The resource name in row 1 is read once and repeated in each getter call.
               const QString& s = f.E(1);
               // For a sprite "spr" with file "f" and count "1", this gives
               // "sprite_replace(spr,f,1, sprite_get_precise(spr), ...)". It ends with
               // sprite_get_yoffset(spr).
               return {u"sprite_replace("_s + s + u","_s + f.E(2) + u","_s + f.E(3) +
                       u", sprite_get_precise("_s + s + u"), sprite_get_transparent("_s + s +
                       u"), sprite_get_smooth("_s + s + u"), sprite_get_preload("_s + s +
                       u"), sprite_get_xoffset("_s + s + u"), sprite_get_yoffset("_s + s +
                       u"));"_s};
             }),
      Dialog(u"Image64"_s, Icon("resource_sound"), Ui("Заменить звук из файла"),
             {Edit(Ui("Звук ")), Edit(Ui("Имя файла "))}, Checks::None,
             [](const Fields& f) -> Lines {
               const QString& s = f.E(1);
               // The sound's kind and preload are read back from the sound being replaced.
               return {u"sound_replace("_s + s + u","_s + f.E(2) + u", sound_get_kind("_s + s +
                       u"), sound_get_preload("_s + s + u"));"_s};
             }),
      Dialog(u"Image65"_s, Icon("resource_background"), Ui("Заменить фон из файла"),
             {Edit(Ui("Бэкграунд :")), Edit(Ui("Имя файла :"))}, Checks::None,
             [](const Fields& f) -> Lines {
               const QString& b = f.E(1);
               // Transparency, smoothing and preload are all taken from the background named in
               // row 1.
               return {u"background_replace("_s + b + u","_s + f.E(2) +
                       u", background_get_transparent("_s + b + u"), background_get_smooth("_s + b +
                       u"), background_get_preload("_s + b + u"));"_s};
             }),
  };
}

// Game Maker 8 has no precise, transparent, smooth or preload setting of a
// sprite or background to hand back: its replacing calls take "remove the
// background" and "smooth" instead, which the dialog asks for.
std::vector<Action> Gm81ResourceActions() {
  // Both lists share these items, so index 0 means "Нет" and index 1 means "Да".
  const QStringList no_yes = {Ui("Нет"), Ui("Да")};
  return {
      Dialog(u"Image63"_s, Icon("resource_sprite"), Ui("Заменить спрайт из файла"),
             {Edit(Ui("Спрайт ")), Edit(Ui("Имя файла ")), Edit(Ui("Изображения "), u"1"_s),
              List(Ui("Убрать фон "), no_yes), List(Ui("Сгладить "), no_yes)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString& s = f.E(1);
               // Rows 4 and 5 go out as 0 or 1. The origin offsets are still read back from the
               // sprite.
               return {u"sprite_replace("_s + s + u","_s + f.E(2) + u","_s + f.E(3) + u", "_s +
                       QString::number(f.I(4)) + u", "_s + QString::number(f.I(5)) +
                       u", sprite_get_xoffset("_s + s + u"), sprite_get_yoffset("_s + s + u"));"_s};
             }),
      Dialog(u"Image65"_s, Icon("resource_background"), Ui("Заменить фон из файла"),
             {Edit(Ui("Бэкграунд :")), Edit(Ui("Имя файла :")), List(Ui("Убрать фон "), no_yes),
              List(Ui("Сгладить "), no_yes)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // The two list choices follow the file name as 0 or 1 flags.
               return {u"background_replace("_s + f.E(1) + u","_s + f.E(2) + u", "_s +
                       QString::number(f.I(3)) + u", "_s + QString::number(f.I(4)) + u");"_s};
             }),
  };
}

// The groups are joined in a fixed order. The sound replacement is not among the GM 8.1 actions,
// so the 8.1 list does not cover it.
std::vector<Action> MakeMainActions() {
  std::vector<Action> actions;
  for (auto group : {InstanceActions(), SpriteActions(), SoundActions(), RoomActions(),
                     TimingActions(), InformationActions(), GameActions(), ResourceActions()})
    actions.insert(actions.end(), group.begin(), group.end());
  return actions;
}

}  // namespace

// The static vector is built on the first call only, and the language makes that first build
// happen once even across threads. The returned span views storage that lives until the program
// exits.
std::span<const Action> MainActions() {
  static const std::vector<Action> actions = MakeMainActions();
  return actions;
}

// This list is built and kept the same way as MainActions(), but only from the two 8.1 replacing
// actions.
std::span<const Action> MainGm81Actions() {
  static const std::vector<Action> actions = Gm81ResourceActions();
  return actions;
}

}  // namespace vestrel
