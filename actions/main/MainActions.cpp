// The actions of the "Главные" page: instances, sprite, sounds, rooms,
// timing, information, the game as a whole and resources.

#include "actions/main/MainTab.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A position pair as GML arguments: offsets from the instance's own place
// when "ОТНОСИТЕЛЬНО" is ticked.
QString Position(const Fields& f, const QString& x, const QString& y) {
  return f.Relative() ? u"x+"_s + x + u",y+"_s + y : x + u","_s + y;
}

QString Icon(const char* name) { return u":/icons/main/"_s + QLatin1String(name) + u".svg"_s; }

std::vector<Action> InstanceActions() {
  return {
      Dialog(u"Image34"_s, Icon("instance_create"), u"Создать экземпляр объекта"_s,
             {Edit(u"Имя объекта"_s), Edit(u"X"_s), Edit(u"Y"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"instance_create("_s + Position(f, f.E(2), f.E(3)) + u","_s + f.E(1) +
                       u");"_s};
             }),
      Dialog(u"Image35"_s, Icon("instance_create_random"),
             u"Создать один из четырёх объектов наугад"_s,
             {Edit(u"Объект №1"_s), Edit(u"Объект №2"_s), Edit(u"Объект №3"_s),
              Edit(u"Объект №4"_s), Edit(u"X"_s, u"0"_s), Edit(u"Y"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               Lines lines = {u"var a;a=choose(1,2,3,4)"_s, u"switch(a){"_s};
               for (int n = 1; n <= 4; ++n) {
                 lines << u"case %1:instance_create("_s.arg(n) + Position(f, f.E(5), f.E(6)) +
                              u","_s + f.E(n) + u");break;"_s;
               }
               lines << u"}"_s;
               return lines;
             }),
      Dialog(u"Image36"_s, Icon("instance_create_moving"), u"Создать движущийся экземпляр"_s,
             {Edit(u"Объект"_s), Edit(u"X"_s, u"0"_s), Edit(u"Y"_s, u"0"_s),
              Edit(u"Скорость"_s, u"0"_s), Edit(u"Направление"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               const QString create = u"obj=instance_create("_s + Position(f, f.E(2), f.E(3)) +
                                      u","_s + f.E(1) + u");"_s;
               if (f.Relative()) {
                 // The new instance adds to its own direction and speed.
                 return {create, u"with(obj){motion_set(direction+"_s + f.E(5) + u",speed+"_s +
                                     f.E(4) + u")};"_s};
               }
               return {create, u"with(obj) motion_set("_s + f.E(5) + u","_s + f.E(4) + u");"_s};
             }),
      Dialog(
          u"Image37"_s, Icon("instance_change"), u"Превратить в другой объект"_s,
          {Edit(u"Поменять на объект :"_s), List(u"Выполнять события:"_s, {u"Нет"_s, u"Да"_s}, 1)},
          Checks::None,
          [](const Fields& f) -> Lines {
            return {u"instance_change("_s + f.E(1) + u","_s + QString::number(f.I(2)) + u");"_s};
          }),
      Direct(u"Image38"_s, Icon("instance_destroy"), u"Уничтожить экземпляр"_s, Insert::Append,
             {u"instance_destroy();"_s}),
      Dialog(u"Image39"_s, Icon("instance_destroy_at"), u"Уничтожить экземпляры в точке"_s,
             {Edit(u"X"_s, u"0"_s), Edit(u"Y"_s, u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"position_destroy("_s + Position(f, f.E(1), f.E(2)) + u");"_s};
             }),
  };
}

std::vector<Action> SpriteActions() {
  return {
      Dialog(u"Image40"_s, Icon("sprite_set"), u"Задать спрайт, кадр и скорость анимации"_s,
             {Edit(u"Спрайт "_s), Edit(u"Кадр "_s, u"-1"_s), Edit(u"Скорость "_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"sprite_index="_s + f.E(1) + u";"_s, u"image_index="_s + f.E(2) + u";"_s,
                       u"image_speed="_s + f.E(3) + u";"_s};
             }),
      Dialog(
          u"Image41"_s, Icon("sprite_transform"),
          u"Отразить, перевернуть, растянуть и повернуть спрайт"_s,
          {List(u"Действие "_s,
                {u"Не отражать"_s, u"Отразить"_s, u"Перевернуть"_s, u"Отразить и перевернуть"_s}),
           Edit(u"X масштаб "_s, u"1"_s), Edit(u"Y масштаб "_s, u"1"_s), Edit(u"Угол "_s, u"0"_s)},
          Checks::None,
          [](const Fields& f) -> Lines {
            // Items 1 and 3 mirror left to right, items 2 and 3 turn upside down.
            const bool mirror = f.I(1) == 1 || f.I(1) == 3;
            const bool flip = f.I(1) == 2 || f.I(1) == 3;
            return {u"image_xscale="_s + (mirror ? u"-"_s : QString()) + f.E(2) + u";"_s,
                    u"image_yscale="_s + (flip ? u"-"_s : QString()) + f.E(3) + u";"_s,
                    u"image_angle="_s + f.E(4) + u";"_s};
          }),
      Dialog(u"Image42"_s, Icon("sprite_blend"), u"Задать цвет и прозрачность спрайта"_s,
             {LastColour(u"Цвет "_s), Edit(u"Прозрачность "_s, u"255"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"image_blend="_s + f.K(1) + u";"_s, u"image_alpha="_s + f.E(2) + u";"_s};
             }),
  };
}

std::vector<Action> SoundActions() {
  return {
      Dialog(u"Image43"_s, Icon("sound_play"), u"Проиграть звук один раз или по кругу"_s,
             {List(u"Повторять? "_s, {u"Нет"_s, u"Да"_s}), Edit(u"Имя звука "_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               const QString call = f.I(1) == 1 ? u"sound_loop("_s : u"sound_play("_s;
               return {call + f.E(2) + u");"_s};
             }),
      Dialog(u"Image44"_s, Icon("sound_stop"), u"Остановить звук"_s, {Edit(u"Звук "_s)},
             Checks::None,
             [](const Fields& f) -> Lines { return {u"sound_stop("_s + f.E(1) + u");"_s}; }),
      Dialog(u"Image45"_s, Icon("sound_if_playing"), u"Если звук играет"_s, {Edit(u"Звук "_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"if(sound_isplaying("_s + f.E(1) + u")){"_s, u"//код для выполнения"_s,
                       u"}"_s};
             }),
  };
}

// A block that runs when the room has a neighbour; `neighbour` is
// room_previous or room_next.
Lines IfNeighbourRoom(const QString& neighbour) {
  return {u"if("_s + neighbour + u"(room)!=-1){"_s, u"// код на выполнение"_s, u"}"_s};
}

std::vector<Action> RoomActions() {
  return {
      Direct(u"Image46"_s, Icon("room_previous"), u"Перейти в предыдущую комнату"_s, Insert::Append,
             {u"room_goto_previous();"_s}),
      Direct(u"Image47"_s, Icon("room_next"), u"Перейти в следующую комнату"_s, Insert::Append,
             {u"room_goto_next();"_s}),
      Direct(u"Image48"_s, Icon("room_restart"), u"Начать комнату заново"_s, Insert::Append,
             {u"room_restart();"_s}),
      // A room is a resource index, so its name goes out without quote marks.
      Dialog(u"Image49"_s, Icon("room_goto"), u"Перейти в комнату"_s, {Edit(u"Комната "_s)},
             Checks::None,
             [](const Fields& f) -> Lines { return {u"room_goto("_s + f.E(1) + u");"_s}; }),
      Direct(u"Image50"_s, Icon("room_if_previous"), u"Если есть предыдущая комната"_s,
             Insert::AtCaretLine, IfNeighbourRoom(u"room_previous"_s)),
      Direct(u"Image51"_s, Icon("room_if_next"), u"Если есть следующая комната"_s,
             Insert::AtCaretLine, IfNeighbourRoom(u"room_next"_s)),
  };
}

std::vector<Action> TimingActions() {
  return {
      Dialog(u"Image52"_s, Icon("timing_alarm"), u"Завести будильник"_s,
             {Edit(u"№ таймера"_s, u"0"_s), Edit(u"Интервал"_s, u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"alarm["_s + f.E(1) + (f.Relative() ? u"]+="_s : u"]="_s) + f.E(2) +
                       u";"_s};
             }),
      Dialog(u"Image53"_s, Icon("timing_sleep"), u"Приостановить игру"_s,
             {Edit(u"Интервал(миллисек.)"_s, u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"sleep("_s + f.E(1) + u");"_s}; }),
      Dialog(u"Image54"_s, Icon("timeline_set"), u"Задать таймлайн и позицию в нём"_s,
             {Edit(u"Таймлайн :"_s), Edit(u"Позиция :"_s, u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"timeline_index="_s + f.E(1) + u";"_s,
                       u"timeline_position="_s + f.E(2) + u";"_s};
             }),
      Dialog(u"Image55"_s, Icon("timeline_position"), u"Задать позицию в таймлайне"_s,
             {Edit(u"Позиция :"_s, u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"timeline_position"_s + (f.Relative() ? u"+="_s : u"="_s) + f.E(1) +
                       u";"_s};
             }),
  };
}

std::vector<Action> InformationActions() {
  return {
      Dialog(u"Image56"_s, Icon("info_message"), u"Показать сообщение"_s, {Edit(u"Сообщение"_s)},
             Checks::None,
             [](const Fields& f) -> Lines { return {u"show_message(\""_s + f.E(1) + u"\");"_s}; }),
      Direct(u"Image57"_s, Icon("info_game"), u"Показать информацию об игре"_s, Insert::Append,
             {u"show_info();"_s}),
      Dialog(u"Image22"_s, Icon("info_video"), u"Показать видео"_s,
             {List(u"Режим:"_s, {u"В окне"_s, u"На весь экран"_s}),
              List(u"Повтор:"_s, {u"Не повторять"_s, u"Повторять"_s}), Edit(u"Имя файла "_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"show_video(\""_s + f.E(3) + u"\","_s + QString::number(f.I(1)) + u","_s +
                       QString::number(f.I(2)) + u");"_s};
             }),
  };
}

std::vector<Action> GameActions() {
  // The file name starts as a quoted GML string but goes out as typed, so
  // that a variable can stand in its place.
  const QString save_file = u"\"gamesave.sav\""_s;
  return {
      Direct(u"Image59"_s, Icon("game_restart"), u"Перезапустить игру"_s, Insert::Append,
             {u"game_restart();"_s}),
      Direct(u"Image60"_s, Icon("game_end"), u"Завершить игру"_s, Insert::Append,
             {u"game_end();"_s}),
      Dialog(u"Image61"_s, Icon("game_save"), u"Сохранить игру"_s,
             {Edit(u"Имя файла"_s, save_file)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"game_save("_s + f.E(1) + u")"_s}; }),
      Dialog(u"Image62"_s, Icon("game_load"), u"Загрузить игру"_s,
             {Edit(u"Имя файла"_s, save_file)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"game_load("_s + f.E(1) + u")"_s}; }),
  };
}

// The replacing calls hand the resource's current settings back, each read
// from the resource named in row 1.
std::vector<Action> ResourceActions() {
  return {
      Dialog(u"Image63"_s, Icon("resource_sprite"), u"Заменить спрайт из файла"_s,
             {Edit(u"Спрайт "_s), Edit(u"Имя файла "_s), Edit(u"Изображения "_s, u"1"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString& s = f.E(1);
               return {u"sprite_replace("_s + s + u","_s + f.E(2) + u","_s + f.E(3) +
                       u", sprite_get_precise("_s + s + u"), sprite_get_transparent("_s + s +
                       u"), sprite_get_smooth("_s + s + u"), sprite_get_preload("_s + s +
                       u"), sprite_get_xoffset("_s + s + u"), sprite_get_yoffset("_s + s +
                       u"));"_s};
             }),
      Dialog(u"Image64"_s, Icon("resource_sound"), u"Заменить звук из файла"_s,
             {Edit(u"Звук "_s), Edit(u"Имя файла "_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               const QString& s = f.E(1);
               return {u"sound_replace("_s + s + u","_s + f.E(2) + u", sound_get_kind("_s + s +
                       u"), sound_get_preload("_s + s + u"));"_s};
             }),
      Dialog(u"Image65"_s, Icon("resource_background"), u"Заменить фон из файла"_s,
             {Edit(u"Бэкграунд :"_s), Edit(u"Имя файла :"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               const QString& b = f.E(1);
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
  const QStringList no_yes = {u"Нет"_s, u"Да"_s};
  return {
      Dialog(u"Image63"_s, Icon("resource_sprite"), u"Заменить спрайт из файла"_s,
             {Edit(u"Спрайт "_s), Edit(u"Имя файла "_s), Edit(u"Изображения "_s, u"1"_s),
              List(u"Убрать фон "_s, no_yes), List(u"Сгладить "_s, no_yes)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString& s = f.E(1);
               return {u"sprite_replace("_s + s + u","_s + f.E(2) + u","_s + f.E(3) + u", "_s +
                       QString::number(f.I(4)) + u", "_s + QString::number(f.I(5)) +
                       u", sprite_get_xoffset("_s + s + u"), sprite_get_yoffset("_s + s + u"));"_s};
             }),
      Dialog(u"Image65"_s, Icon("resource_background"), u"Заменить фон из файла"_s,
             {Edit(u"Бэкграунд :"_s), Edit(u"Имя файла :"_s), List(u"Убрать фон "_s, no_yes),
              List(u"Сгладить "_s, no_yes)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"background_replace("_s + f.E(1) + u","_s + f.E(2) + u", "_s +
                       QString::number(f.I(3)) + u", "_s + QString::number(f.I(4)) + u");"_s};
             }),
  };
}

std::vector<Action> MakeMainActions() {
  std::vector<Action> actions;
  for (auto group : {InstanceActions(), SpriteActions(), SoundActions(), RoomActions(),
                     TimingActions(), InformationActions(), GameActions(), ResourceActions()})
    actions.insert(actions.end(), group.begin(), group.end());
  return actions;
}

}  // namespace

std::span<const Action> MainActions() {
  static const std::vector<Action> actions = MakeMainActions();
  return actions;
}

std::span<const Action> MainGm81Actions() {
  static const std::vector<Action> actions = Gm81ResourceActions();
  return actions;
}

}  // namespace vestrel
