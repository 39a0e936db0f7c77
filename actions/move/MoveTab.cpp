/*
 * Defines the actions of the "Движение" page and lays out its palette. Each action is either a
 * Direct one that inserts fixed GML lines, or a Dialog whose lambda turns the filled-in rows into
 * lines. SetOne, SetTwo, Assign and Target share the common patterns. For these, the
 * "ОТНОСИТЕЛЬНО" box turns "=" into "+=" or offsets a point from x and y. MoveTab places each icon
 * by the same id as its action, and MoveActions builds the action list once and hands out a view
 * of it.
 */
#include "actions/move/MoveTab.h"

#include "actions/ScriptActions.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// For example, "path_end" gives ":/icons/move/path_end.svg".
QString Icon(const char* name) { return u":/icons/move/%1.svg"_s.arg(QLatin1String(name)); }

// "=" or "+=", as the "ОТНОСИТЕЛЬНО" box asks.
QString Assign(const Fields& f) { return f.Relative() ? u"+="_s : u"="_s; }

// An action setting one variable to its dialog's single value.
Action SetOne(const QString& id, const char* icon, const QString& description,
              const QString& caption, const QString& text, const QString& variable) {
  // The variable name is copied into the lambda, so the action keeps it after this call returns.
  // For example, "friction" with "0.1" ticked gives "friction+=0.1;".
  return Dialog(
      id, Icon(icon), description, {Edit(caption, text)}, Checks::Relative,
      [variable](const Fields& f) -> Lines { return {variable + Assign(f) + f.E(1) + u";"_s}; });
}

// An action setting two variables, one line each.
Action SetTwo(const QString& id, const char* icon, const QString& description,
              const std::array<QString, 2>& captions, const std::array<QString, 2>& variables) {
  // Both rows start at "0", and the array of names is captured by value.
  return Dialog(id, Icon(icon), description, {Edit(captions[0], u"0"_s), Edit(captions[1], u"0"_s)},
                Checks::Relative, [variables](const Fields& f) -> Lines {
                  // A single Assign choice covers both lines, so either both add or both set.
                  return {variables[0] + Assign(f) + f.E(1) + u";"_s,
                          variables[1] + Assign(f) + f.E(2) + u";"_s};
                });
}

// A target point from rows 2 and 3, offset from the instance when relative.
QString Target(const Fields& f) {
  // Rows 2 and 3 are used because row 1 of the planned-motion dialogs is the list. With "10" and
  // "5" this gives "x+10,y+5" when ticked, otherwise "10,5".
  return f.Relative() ? u"x+"_s + f.E(2) + u",y+"_s + f.E(3) : f.E(2) + u","_s + f.E(3);
}

std::vector<Action> MakeMoveActions() {
  // Index 0 means solid objects only, and index 1 means all objects.
  const QStringList solid_or_all = {Ui("Твёрдые объекты"), Ui("Все объекты")};
  return {
      // Motion.
      Direct(u"Image12"_s, Icon("motion_reverse_vertical"), Ui("Обратить вертикальную скорость"),
             Insert::AtCaretLine, {u"vspeed=-vspeed;"_s}),
      Direct(u"Image11"_s, Icon("motion_reverse_horizontal"),
             Ui("Обратить горизонтальную скорость"), Insert::AtCaretLine, {u"hspeed=-hspeed;"_s}),
      SetTwo(u"Image2"_s, "motion_direction", Ui("Задать направление и скорость"),
             {Ui("Направление:"), Ui("Скорость:")}, {u"direction"_s, u"speed"_s}),
      Dialog(u"Image3"_s, Icon("motion_towards"), Ui("Двигаться к точке"),
             {Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s), Edit(Ui("Скорость:"), u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // When ticked, the speed is added to the current speed as well as offsetting the
               // target from x and y.
               if (f.Relative())
                 return {u"move_towards_point(x+"_s + f.E(1) + u",y+"_s + f.E(2) + u",speed+"_s +
                         f.E(3) + u");"_s};
               return {u"move_towards_point("_s + f.E(1) + u","_s + f.E(2) + u","_s + f.E(3) +
                       u");"_s};
             }),
      SetOne(u"Image13"_s, "motion_friction", Ui("Задать трение"), Ui("Трение:"), u"0"_s,
             u"friction"_s),
      SetTwo(u"Image10"_s, "motion_gravity", Ui("Задать гравитацию и её направление"),
             {Ui("Гравитация:"), Ui("Направление:")}, {u"gravity"_s, u"gravity_direction"_s}),
      SetOne(u"Image5"_s, "motion_horizontal", Ui("Задать горизонтальную скорость"),
             Ui("Скорость:"), u"0"_s, u"hspeed"_s),
      SetOne(u"Image4"_s, "motion_vertical", Ui("Задать вертикальную скорость"), Ui("Скорость:"),
             u"0"_s, u"vspeed"_s),

      // Jumps.
      Direct(u"Image15"_s, Icon("jump_start"), Ui("Прыгнуть на начальную позицию"), Insert::Append,
             {u"x=xstart;"_s, u"y=ystart;"_s}),
      SetTwo(u"Image14"_s, "jump_position", Ui("Прыгнуть в позицию"), {u"X:"_s, u"Y:"_s},
             {u"x"_s, u"y"_s}),
      Dialog(u"Image16"_s, Icon("jump_random"), Ui("Прыгнуть в случайную позицию"),
             {Edit(Ui("промежуток X:"), u"0"_s), Edit(Ui("промежуток Y:"), u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               // In GML, random(n) gives a real number from 0 up to n, so each row is the range
               // along its own axis.
               return {u"x=random("_s + f.E(1) + u");"_s, u"y=random("_s + f.E(2) + u");"_s};
             }),
      Dialog(u"Image19"_s, Icon("jump_contact"), Ui("Двигаться до касания"),
             {List(Ui("Обходить:"), solid_or_all), Edit(Ui("Направление:"), u"0"_s),
              Edit(Ui("Расстояние:"), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // List index 1 picks the "all" form and any other index picks the "solid" form.
               // Direction and distance follow as typed.
               const QString call = f.I(1) == 1 ? u"move_contact_all("_s : u"move_contact_solid("_s;
               return {call + f.E(2) + u","_s + f.E(3) + u");"_s};
             }),
      Dialog(u"Image20"_s, Icon("jump_bounce"), Ui("Отскочить от объектов"),
             {List(Ui("Обработка столкновений"),
                   {Ui("С твёрдыми объектами"), Ui("Со всеми объектами")}),
              List(Ui("Точная?:"), {Ui("Неточная"), Ui("Точная")})},
             Checks::None,
             [](const Fields& f) -> Lines {
               // The same 0/1 rule as move_contact picks between the two bounce calls.
               const QString call = f.I(1) == 1 ? u"move_bounce_all("_s : u"move_bounce_solid("_s;
               // The precision list index goes out as 0 or 1.
               return {call + QString::number(f.I(2)) + u");"_s};
             }),
      Dialog(u"Image17"_s, Icon("jump_snap"), Ui("Выровнять по сетке"),
             {Edit(Ui("Сетка X:"), u"16"_s), Edit(Ui("Сетка Y:"), u"16"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               // Both grid sizes start at "16".
               return {u"move_snap("_s + f.E(1) + u","_s + f.E(2) + u");"_s};
             }),
      Dialog(u"Image18"_s, Icon("jump_wrap"), Ui("Перенести через край комнаты"),
             {List(Ui("Направление"),
                   {Ui("Горизонтально"), Ui("Вертикально"), Ui("В обоих направлениях")}),
              Edit(Ui("Заступ:"), u"32"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // Each entry holds the horizontal and vertical flags for one list item. For
               // example, index 2 with "32" gives "move_wrap(1,1,32);".
               static const QStringList kAxes = {u"1,0,"_s, u"0,1,"_s, u"1,1,"_s};
               // QStringList::value gives an empty string for an index outside the list.
               return {u"move_wrap("_s + kAxes.value(f.I(1)) + f.E(2) + u");"_s};
             }),

      // Paths.
      Dialog(u"Image24"_s, Icon("path_start"), Ui("Начать движение по пути"),
             {List(Ui("Действие в конце пути:"), {Ui("Остановиться"), Ui("Продолжать с начала"),
                                                  Ui("Продолжать с конца"), Ui("Разворот")}),
              Edit(Ui("Путь:")), Edit(Ui("Скорость:"), u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // The last argument says whether the path stands where it was drawn.
               return {u"path_start("_s + f.E(2) + u","_s + f.E(3) + u","_s +
                       QString::number(f.I(1)) + (f.Relative() ? u",0);"_s : u",1);"_s)};
             }),
      Direct(u"Image6"_s, Icon("path_end"), Ui("Закончить движение по пути"), Insert::Append,
             {u"path_end();"_s}),
      SetOne(u"Image7"_s, "path_position", Ui("Задать позицию на пути"), Ui("Позиция(0-1):"),
             u"0.0"_s, u"path_position"_s),
      SetOne(u"Image8"_s, "path_speed", Ui("Задать скорость на пути"), Ui("Скорость:"), u"0"_s,
             u"path_speed"_s),

      // Planned motion: one step towards a point per call.
      Dialog(u"Image9"_s, Icon("planned_linear"), Ui("Шагнуть к точке по прямой"),
             {List(Ui("Останавливаться на:"), {Ui("Твёрдых объектах"), Ui("Всех объектах")}),
              Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s), Edit(Ui("Скорость:"), u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // The speed in row 4 follows the target point, and the stop-on index from row 1
               // comes last as 0 or 1.
               return {u"mp_linear_step("_s + Target(f) + u","_s + f.E(4) + u","_s +
                       QString::number(f.I(1)) + u");"_s};
             }),
      Dialog(u"Image21"_s, Icon("planned_potential"), Ui("Шагнуть к точке в обход препятствий"),
             {List(Ui("Обходить:"), solid_or_all), Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s),
              Edit(Ui("Скорость:"), u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               // Arguments follow the same order as the linear step: point, speed, then the list
               // index.
               return {u"mp_potential_step("_s + Target(f) + u","_s + f.E(4) + u","_s +
                       QString::number(f.I(1)) + u");"_s};
             }),
  };
}

// The same id fills the first and third fields of the IconPlace, so the icon runs the action of
// its own name, as in ExtraTab.cpp.
IconPlace Place(const char* name, int left, int top) {
  const QString id = QLatin1String(name);
  return {id, QPoint(left, top), id};
}

}  // namespace

// The groups are written inline as captions, frame and icon places, so each caption can be given
// its own position.
Tab MoveTab() {
  Tab tab = MakeTab(Ui("Движение"), u"move"_s, u"Background1"_s, u"Image23"_s);
  // Most icons sit on a 32-pixel pitch, but Image2 is set at 70,25 rather than 72,24.
  tab.groups = {
      {{{Ui("Движение"), {0, 0}}},
       QRect(0, 16, 105, 105),
       {Place("Image12", 8, 24), Place("Image11", 40, 24), Place("Image2", 70, 25),
        Place("Image3", 8, 56), Place("Image13", 40, 56), Place("Image10", 72, 56),
        Place("Image5", 8, 88), Place("Image4", 40, 88)}},
      {{{Ui("Прыжок"), {112, 0}}},
       QRect(112, 16, 105, 105),
       {Place("Image15", 120, 24), Place("Image14", 152, 24), Place("Image16", 184, 24),
        Place("Image19", 120, 56), Place("Image20", 152, 56), Place("Image17", 184, 56),
        Place("Image18", 120, 88)}},
      ScriptGroup({224, 0}, {224, 16},
                  {u"Image1"_s, u"Image25"_s, u"Image26"_s, u"Image27"_s, u"Image28"_s,
                   u"Image29"_s, u"Image30"_s, u"Image31"_s, u"Image32"_s, u"Image33"_s}),
      {{{Ui("Пути"), {0, 128}}},
       QRect(0, 152, 73, 73),
       {Place("Image24", 8, 160), Place("Image6", 40, 160), Place("Image7", 8, 192),
        Place("Image8", 40, 192)}},
      {{{Ui("Планированное"), {80, 128}}, {Ui("движение"), {80, 144}}},
       QRect(80, 160, 81, 46),
       {Place("Image9", 90, 170), Place("Image21", 125, 170)}},
  };
  return tab;
}

// The list is built on the first call and kept for the life of the program, and the span views
// that same storage.
std::span<const Action> MoveActions() {
  static const std::vector<Action> actions = MakeMoveActions();
  return actions;
}

}  // namespace vestrel
