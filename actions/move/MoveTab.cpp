#include "actions/move/MoveTab.h"

#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Icon(const char* name) { return u":/icons/move/%1.svg"_s.arg(QLatin1String(name)); }

// "=" or "+=", as the "ОТНОСИТЕЛЬНО" box asks.
QString Assign(const Fields& f) { return f.Relative() ? u"+="_s : u"="_s; }

// An action setting one variable to its dialog's single value.
Action SetOne(const QString& id, const char* icon, const QString& description,
              const QString& caption, const QString& text, const QString& variable) {
  return Dialog(
      id, Icon(icon), description, {Edit(caption, text)}, Checks::Relative,
      [variable](const Fields& f) -> Lines { return {variable + Assign(f) + f.E(1) + u";"_s}; });
}

// An action setting two variables, one line each.
Action SetTwo(const QString& id, const char* icon, const QString& description,
              const std::array<QString, 2>& captions, const std::array<QString, 2>& variables) {
  return Dialog(id, Icon(icon), description, {Edit(captions[0], u"0"_s), Edit(captions[1], u"0"_s)},
                Checks::Relative, [variables](const Fields& f) -> Lines {
                  return {variables[0] + Assign(f) + f.E(1) + u";"_s,
                          variables[1] + Assign(f) + f.E(2) + u";"_s};
                });
}

// A target point from rows 2 and 3, offset from the instance when relative.
QString Target(const Fields& f) {
  return f.Relative() ? u"x+"_s + f.E(2) + u",y+"_s + f.E(3) : f.E(2) + u","_s + f.E(3);
}

std::vector<Action> MakeMoveActions() {
  const QStringList solid_or_all = {u"Твёрдые объекты"_s, u"Все объекты"_s};
  return {
      // Motion.
      Direct(u"Image12"_s, Icon("motion_reverse_vertical"), u"Обратить вертикальную скорость"_s,
             Insert::AtCaretLine, {u"vspeed=-vspeed;"_s}),
      Direct(u"Image11"_s, Icon("motion_reverse_horizontal"), u"Обратить горизонтальную скорость"_s,
             Insert::AtCaretLine, {u"hspeed=-hspeed;"_s}),
      SetTwo(u"Image2"_s, "motion_direction", u"Задать направление и скорость"_s,
             {u"Направление:"_s, u"Скорость:"_s}, {u"direction"_s, u"speed"_s}),
      Dialog(u"Image3"_s, Icon("motion_towards"), u"Двигаться к точке"_s,
             {Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s), Edit(u"Скорость:"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               if (f.Relative())
                 return {u"move_towards_point(x+"_s + f.E(1) + u",y+"_s + f.E(2) + u",speed+"_s +
                         f.E(3) + u");"_s};
               return {u"move_towards_point("_s + f.E(1) + u","_s + f.E(2) + u","_s + f.E(3) +
                       u");"_s};
             }),
      SetOne(u"Image13"_s, "motion_friction", u"Задать трение"_s, u"Трение:"_s, u"0"_s,
             u"friction"_s),
      SetTwo(u"Image10"_s, "motion_gravity", u"Задать гравитацию и её направление"_s,
             {u"Гравитация:"_s, u"Направление:"_s}, {u"gravity"_s, u"gravity_direction"_s}),
      SetOne(u"Image5"_s, "motion_horizontal", u"Задать горизонтальную скорость"_s, u"Скорость:"_s,
             u"0"_s, u"hspeed"_s),
      SetOne(u"Image4"_s, "motion_vertical", u"Задать вертикальную скорость"_s, u"Скорость:"_s,
             u"0"_s, u"vspeed"_s),

      // Jumps.
      Direct(u"Image15"_s, Icon("jump_start"), u"Прыгнуть на начальную позицию"_s, Insert::Append,
             {u"x=xstart;"_s, u"y=ystart;"_s}),
      SetTwo(u"Image14"_s, "jump_position", u"Прыгнуть в позицию"_s, {u"X:"_s, u"Y:"_s},
             {u"x"_s, u"y"_s}),
      Dialog(u"Image16"_s, Icon("jump_random"), u"Прыгнуть в случайную позицию"_s,
             {Edit(u"промежуток X:"_s, u"0"_s), Edit(u"промежуток Y:"_s, u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"x=random("_s + f.E(1) + u");"_s, u"y=random("_s + f.E(2) + u");"_s};
             }),
      Dialog(u"Image19"_s, Icon("jump_contact"), u"Двигаться до касания"_s,
             {List(u"Обходить:"_s, solid_or_all), Edit(u"Направление:"_s, u"0"_s),
              Edit(u"Расстояние:"_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString call = f.I(1) == 1 ? u"move_contact_all("_s : u"move_contact_solid("_s;
               return {call + f.E(2) + u","_s + f.E(3) + u");"_s};
             }),
      Dialog(
          u"Image20"_s, Icon("jump_bounce"), u"Отскочить от объектов"_s,
          {List(u"Обработка столкновений"_s, {u"С твёрдыми объектами"_s, u"Со всеми объектами"_s}),
           List(u"Точная?:"_s, {u"Неточная"_s, u"Точная"_s})},
          Checks::None,
          [](const Fields& f) -> Lines {
            const QString call = f.I(1) == 1 ? u"move_bounce_all("_s : u"move_bounce_solid("_s;
            return {call + QString::number(f.I(2)) + u");"_s};
          }),
      Dialog(u"Image17"_s, Icon("jump_snap"), u"Выровнять по сетке"_s,
             {Edit(u"Сетка X:"_s, u"16"_s), Edit(u"Сетка Y:"_s, u"16"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"move_snap("_s + f.E(1) + u","_s + f.E(2) + u");"_s};
             }),
      Dialog(u"Image18"_s, Icon("jump_wrap"), u"Перенести через край комнаты"_s,
             {List(u"Направление"_s,
                   {u"Горизонтально"_s, u"Вертикально"_s, u"В обоих направлениях"_s}),
              Edit(u"Заступ:"_s, u"32"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               static const QStringList kAxes = {u"1,0,"_s, u"0,1,"_s, u"1,1,"_s};
               return {u"move_wrap("_s + kAxes.value(f.I(1)) + f.E(2) + u");"_s};
             }),

      // Paths.
      Dialog(u"Image24"_s, Icon("path_start"), u"Начать движение по пути"_s,
             {List(u"Действие в конце пути:"_s, {u"Остановиться"_s, u"Продолжать с начала"_s,
                                                 u"Продолжать с конца"_s, u"Разворот"_s}),
              Edit(u"Путь:"_s), Edit(u"Скорость:"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // The last argument says whether the path stands where it was drawn.
               return {u"path_start("_s + f.E(2) + u","_s + f.E(3) + u","_s +
                       QString::number(f.I(1)) + (f.Relative() ? u",0);"_s : u",1);"_s)};
             }),
      Direct(u"Image6"_s, Icon("path_end"), u"Закончить движение по пути"_s, Insert::Append,
             {u"path_end();"_s}),
      SetOne(u"Image7"_s, "path_position", u"Задать позицию на пути"_s, u"Позиция(0-1):"_s,
             u"0.0"_s, u"path_position"_s),
      SetOne(u"Image8"_s, "path_speed", u"Задать скорость на пути"_s, u"Скорость:"_s, u"0"_s,
             u"path_speed"_s),

      // Planned motion: one step towards a point per call.
      Dialog(u"Image9"_s, Icon("planned_linear"), u"Шагнуть к точке по прямой"_s,
             {List(u"Останавливаться на:"_s, {u"Твёрдых объектах"_s, u"Всех объектах"_s}),
              Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s), Edit(u"Скорость:"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"mp_linear_step("_s + Target(f) + u","_s + f.E(4) + u","_s +
                       QString::number(f.I(1)) + u");"_s};
             }),
      Dialog(u"Image21"_s, Icon("planned_potential"), u"Шагнуть к точке в обход препятствий"_s,
             {List(u"Обходить:"_s, solid_or_all), Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s),
              Edit(u"Скорость:"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"mp_potential_step("_s + Target(f) + u","_s + f.E(4) + u","_s +
                       QString::number(f.I(1)) + u");"_s};
             }),
  };
}

IconPlace Place(const char* name, int left, int top) {
  const QString id = QLatin1String(name);
  return {id, QPoint(left, top), id};
}

}  // namespace

Tab MoveTab() {
  Tab tab = MakeTab(u"Движение"_s, u"move"_s, u"Background1"_s, u"Image23"_s);
  tab.groups = {
      {{{u"Движение"_s, {0, 0}}},
       QRect(0, 16, 105, 105),
       {Place("Image12", 8, 24), Place("Image11", 40, 24), Place("Image2", 70, 25),
        Place("Image3", 8, 56), Place("Image13", 40, 56), Place("Image10", 72, 56),
        Place("Image5", 8, 88), Place("Image4", 40, 88)}},
      {{{u"Прыжок"_s, {112, 0}}},
       QRect(112, 16, 105, 105),
       {Place("Image15", 120, 24), Place("Image14", 152, 24), Place("Image16", 184, 24),
        Place("Image19", 120, 56), Place("Image20", 152, 56), Place("Image17", 184, 56),
        Place("Image18", 120, 88)}},
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image1"_s, u"Image25"_s, u"Image26"_s, u"Image27"_s, u"Image28"_s,
                   u"Image29"_s, u"Image30"_s, u"Image31"_s, u"Image32"_s, u"Image33"_s}),
      {{{u"Пути"_s, {0, 128}}},
       QRect(0, 152, 73, 73),
       {Place("Image24", 8, 160), Place("Image6", 40, 160), Place("Image7", 8, 192),
        Place("Image8", 40, 192)}},
      {{{u"Планированное"_s, {80, 128}}, {u"движение"_s, {80, 144}}},
       QRect(80, 160, 81, 46),
       {Place("Image9", 90, 170), Place("Image21", 125, 170)}},
  };
  return tab;
}

std::span<const Action> MoveActions() {
  static const std::vector<Action> actions = MakeMoveActions();
  return actions;
}

}  // namespace vestrel
