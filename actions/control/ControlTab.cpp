/*
 * Builds the "Контроллеры" palette page and the actions whose icons stand only on it. Each
 * question action turns its dialog fields into a three-line block through ConditionBlock, and
 * Position writes the coordinates. The other actions write a single call or comment line.
 * MakeControlActions puts the questions first and the other actions after them, and ControlActions
 * keeps that list in a static vector built on the first call. ControlTab lays the page out in four
 * framed groups, where these icons stand beside others named only by id.
 */
#include "actions/control/ControlTab.h"
#include "actions/GmlString.h"

#include <algorithm>
#include <iterator>

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The second line of a block by default; the collision question passes its own text instead.
const QString kBody = u"//код на выполнение"_s;

// The three lines of a question: the condition, a placeholder for the code
// it guards, and the closing brace.
Lines ConditionBlock(const QString& condition, const QString& comment = kBody) {
  return {condition, comment, u"}"_s};
}

// The X and Y rows as a position: offsets from the instance when
// "ОТНОСИТЕЛЬНО" is ticked, room coordinates otherwise.
QString Position(const Fields& f, int x, int y) {
  // Rows go in as typed: with X 5 and Y 7, ticked gives "x+5,y+7" and unticked "5,7".
  return f.Relative() ? u"x+"_s + f.E(x) + u",y+"_s + f.E(y) : f.E(x) + u","_s + f.E(y);
}

// Questions: each writes a condition block.
std::vector<Action> MakeQuestionActions() {
  return {
      Dialog(u"Image86"_s, u":/icons/control/question_free.svg"_s, Ui("Если позиция свободна"),
             {List(Ui("Свободно от "), {Ui("твёрдых объектов"), Ui("всех объектов")}),
              Edit(u"X "_s, u"0"_s), Edit(u"Y "_s, u"0"_s)},
             Checks::Both,
             [](const Fields& f) -> Lines {
               // List item 0 tests place_free and item 1 place_empty; QStringList::value gives an
               // empty string for any other position. Example: item 0, X 4, Y 0, unticked, no НЕ
               // gives "if(place_free(4,0)){".
               static const QStringList kTests = {u"place_free("_s, u"place_empty("_s};
               const QString head = f.Not() ? u"if(not "_s : u"if("_s;
               return ConditionBlock(head + kTests.value(f.I(1)) + Position(f, 2, 3) + u")){"_s);
             }),
      // The plain form already asks for a collision; "НЕ" asks for none.
      Dialog(u"Image87"_s, u":/icons/control/question_collision.svg"_s,
             Ui("Если есть столкновение"),
             {List(Ui("Столкновение с :"), {Ui("твёрдыми объектами"), Ui("всеми объектами")}),
              Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s)},
             Checks::Both,
             [](const Fields& f) -> Lines {
               static const QStringList kTests = {u"place_free("_s, u"place_empty("_s};
               // Example: plain, item 1, relative at 0,0 gives "if(!place_empty(x+0,y+0)){".
               const QString head = f.Not() ? u"if("_s : u"if(!"_s;
               return ConditionBlock(head + kTests.value(f.I(1)) + Position(f, 2, 3) + u")){"_s,
                                     u"// Код на выполнение"_s);
             }),
      Dialog(u"Image88"_s, u":/icons/control/question_object.svg"_s,
             Ui("Если в позиции есть объект"),
             {Edit(Ui("Объект ")), Edit(u"X "_s, u"0"_s), Edit(u"Y "_s, u"0"_s)},
             Checks::Not | Checks::RelativeChecked,
             [](const Fields& f) -> Lines {
               // The point from rows 2 and 3 comes first and the object from row 1 after it, e.g.
               // "if(instance_position(x+0,y+0,obj)!=noone){" when relative.
               const QString test = f.Not() ? u")==noone){"_s : u")!=noone){"_s;
               return ConditionBlock(u"if(instance_position("_s + Position(f, 2, 3) + u","_s +
                                     f.E(1) + test);
             }),
      // "НЕ" turns each comparison into its opposite: "<" into ">=", ">" into "<=".
      Dialog(u"Image89"_s, u":/icons/control/question_count.svg"_s,
             Ui("Сравнить число экземпляров"),
             {List(Ui("Операция "), {u"="_s, u"<"_s, u">"_s}), Edit(Ui("Объект ")),
              Edit(Ui("Число "), u"1"_s)},
             Checks::Not,
             [](const Fields& f) -> Lines {
               static const QStringList kPlain = {u")="_s, u")<"_s, u")>"_s};
               static const QStringList kNegated = {u")!="_s, u")>="_s, u")<="_s};
               // Both lists are read by the same list position. Example: item 1, object obj,
               // number 3 gives "if(instance_number(obj)<3){" plain and ")>=3" with НЕ.
               const QString op = (f.Not() ? kNegated : kPlain).value(f.I(1));
               return ConditionBlock(u"if(instance_number("_s + f.E(2) + op + f.E(3) + u"){"_s);
             }),
      Dialog(u"Image90"_s, u":/icons/control/question_dice.svg"_s, Ui("Бросить кубик"),
             {Edit(Ui("Кол-во сторон "), u"2"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               // The condition holds unless the rounded-up roll is 1; the default 2 sides write
               // "if(ceil(random(2))!=1){".
               return ConditionBlock(u"if(ceil(random("_s + f.E(1) + u"))!=1){"_s);
             }),
      Dialog(u"Image91"_s, u":/icons/control/question_ask.svg"_s, Ui("Задать игроку вопрос"),
             {Edit(Ui("Вопрос "))}, Checks::Not,
             [](const Fields& f) -> Lines {
               const QString head = f.Not() ? u"if(!"_s : u"if("_s;
               return ConditionBlock(head + u"show_question("_s + GmlString(f.E(1)) + u")){"_s);
             }),
      Dialog(u"Image93"_s, u":/icons/control/question_mouse.svg"_s, Ui("Если нажата кнопка мыши"),
             {List(Ui("Кнопка "), {Ui("никакая"), Ui("левая"), Ui("средняя"), Ui("правая")})},
             Checks::Not,
             [](const Fields& f) -> Lines {
               // Read by list position, in the order of the "Кнопка" items, so item 0 writes
               // mb_none.
               static const QStringList kButtons = {u"mb_none"_s, u"mb_left"_s, u"mb_middle"_s,
                                                    u"mb_right"_s};
               const QString head = f.Not() ? u"if(!"_s : u"if("_s;
               return ConditionBlock(head + u"mouse_check_button("_s + kButtons.value(f.I(1)) +
                                     u")){"_s);
             }),
      // The first caption has the Cyrillic capital Х, the second the Latin Y.
      Dialog(
          u"Image94"_s, u":/icons/control/question_grid.svg"_s, Ui("Если экземпляр стоит по сетке"),
          {Edit(Ui("Сетка Х "), u"32"_s), Edit(Ui("Сетка Y "), u"32"_s)}, Checks::Not,
          [](const Fields& f) -> Lines {
            const QString head = f.Not() ? u"if(!"_s : u"if("_s;
            // Row 1 is the horizontal grid and row 2 the vertical; the defaults write
            // "if(place_snapped(32,32)){".
            return ConditionBlock(head + u"place_snapped("_s + f.E(1) + u","_s + f.E(2) + u")){"_s);
          }),
  };
}

// The parent's event, script calls and comments.
std::vector<Action> MakeOtherActions() {
  return {
      Direct(u"Image95"_s, u":/icons/control/other_inherited.svg"_s,
             Ui("Выполнить событие родителя"), Insert::AtCaretLine, {u"event_inherited();"_s}),
      Dialog(u"Image92"_s, u":/icons/control/script_call.svg"_s, Ui("Выполнить скрипт"),
             {Edit(Ui("Имя скрипта:")), Edit(Ui("Аргументы(через \",\"):"))}, Checks::None,
             [](const Fields& f) -> Lines { return {f.E(1) + u"("_s + f.E(2) + u");"_s}; }),
      Dialog(u"Image96"_s, u":/icons/control/script_comment.svg"_s, Ui("Написать комментарий"),
             {Edit(Ui("Комменты"))}, Checks::None,
             [](const Fields& f) -> Lines { return {u"//"_s + f.E(1)}; }),
  };
}

std::vector<Action> MakeControlActions() {
  std::vector<Action> actions = MakeQuestionActions();
  // Appends the other actions after the questions, moving them out of the temporary list.
  std::ranges::move(MakeOtherActions(), std::back_inserter(actions));
  return actions;
}

}  // namespace

Tab ControlTab() {
  // tab.groups is assigned whole below, so it replaces any groups MakeTab set. In the first three
  // groups the icons sit 8 pixels inside the frame's left and top edges, on a 32-pixel pitch. Only
  // the entries named Image86 to Image96 run actions made in this file.
  Tab tab = MakeTab(Ui("Контроллеры"), u"control"_s, u"Background4"_s, u"Image154"_s);
  // Besides its own actions the page offers the shared script actions, in four groups.
  tab.groups = {
      {{{Ui("Вопросы"), {0, 0}}},
       QRect(0, 16, 105, 105),
       {{u"Image86"_s, {8, 24}, u"Image86"_s},
        {u"Image87"_s, {40, 24}, u"Image87"_s},
        {u"Image88"_s, {72, 24}, u"Image88"_s},
        {u"Image89"_s, {8, 56}, u"Image89"_s},
        {u"Image90"_s, {40, 56}, u"Image90"_s},
        {u"Image91"_s, {72, 56}, u"Image91"_s},
        {u"Image79"_s, {8, 88}, u"Image25"_s},
        {u"Image93"_s, {40, 88}, u"Image93"_s},
        {u"Image94"_s, {72, 88}, u"Image94"_s}}},
      {{{Ui("Остальное"), {112, 0}}},
       QRect(112, 16, 73, 105),
       {{u"Image80"_s, {120, 24}, u"Image26"_s},
        {u"Image84"_s, {152, 24}, u"Image28"_s, QSize(24, 25)},
        {u"Image83"_s, {120, 56}, u"Image27"_s},
        {u"Image82"_s, {152, 56}, u"Image32"_s},
        {u"Image85"_s, {120, 88}, u"Image33"_s},
        {u"Image95"_s, {152, 88}, u"Image95"_s}}},
      {{{Ui("Переменные"), {0, 128}}},
       QRect(0, 144, 105, 41),
       {{u"Image77"_s, {8, 152}, u"Image29"_s},
        {u"Image81"_s, {40, 152}, u"Image31"_s},
        {u"Image78"_s, {72, 152}, u"Image30"_s, QSize(24, 25)}}},
      {{{Ui("Скрипт"), {216, 0}}},
       QRect(219, 16, 38, 105),
       {{u"Image76"_s, {224, 24}, u"Image1"_s},
        {u"Image92"_s, {224, 56}, u"Image92"_s},
        {u"Image96"_s, {224, 88}, u"Image96"_s}}},
  };
  return tab;
}

std::span<const Action> ControlActions() {
  // Built once, on the first call; the span points into this static vector, so it stays valid for
  // the rest of the program.
  static const std::vector<Action> actions = MakeControlActions();
  return actions;
}

}  // namespace vestrel
