// The actions of the "Экстра" page: a particle system with its particle
// types and emitters, CD audio, the mouse cursor and a web address.

#include <iterator>
#include <utility>

#include "actions/extra/ExtraTab.h"
#include "actions/GmlString.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Joins a bare name into a resource path: "cd_play" gives ":/icons/extra/cd_play.svg".
QString Icon(const char* name) { return u":/icons/extra/"_s + QLatin1String(name) + u".svg"_s; }

// The generated particle code keeps one system in partsys, sixteen particle
// types in parttype0..15 and eight emitters in emitid0..7; a list picks the
// number by the position of its item. Each item is written out whole so that
// it is translated as one text.
const QStringList& Types() {
  // Sixteen items, so list positions run 0 to 15, one for each parttype variable; the list is
  // built on the first call.
  static const QStringList items = {Ui("Тип 0"),  Ui("Тип 1"),  Ui("Тип 2"),  Ui("Тип 3"),
                                    Ui("Тип 4"),  Ui("Тип 5"),  Ui("Тип 6"),  Ui("Тип 7"),
                                    Ui("Тип 8"),  Ui("Тип 9"),  Ui("Тип 10"), Ui("Тип 11"),
                                    Ui("Тип 12"), Ui("Тип 13"), Ui("Тип 14"), Ui("Тип 15")};
  return items;
}
const QStringList& Emitters() {
  // Eight items, positions 0 to 7, one for each emitid variable.
  static const QStringList items = {Ui("Эмиттер 0"), Ui("Эмиттер 1"), Ui("Эмиттер 2"),
                                    Ui("Эмиттер 3"), Ui("Эмиттер 4"), Ui("Эмиттер 5"),
                                    Ui("Эмиттер 6"), Ui("Эмиттер 7")};
  return items;
}

// Turns the list position in `row` into the variable's name: position 3 gives "parttype3".
QString Type(const Fields& f, int row) { return u"parttype"_s + QString::number(f.I(row)); }
// Position 2 gives "emitid2".
QString Emitter(const Fields& f, int row) { return u"emitid"_s + QString::number(f.I(row)); }

// The shapes a particle type can take: list item and the GML constant.
const std::pair<QString, const char*> kShapes[] = {
    {Ui("Пиксель"), "pt_shape_pixel"},   {Ui("Диск"), "pt_shape_disk"},
    {Ui("Квадрат"), "pt_shape_square"},  {Ui("Линия"), "pt_shape_line"},
    {Ui("Звезда"), "pt_shape_star"},     {Ui("Круг"), "pt_shape_circle"},
    {Ui("Кольцо"), "pt_shape_ring"},     {Ui("Сфера"), "pt_shape_sphere"},
    {Ui("Вспышка"), "pt_shape_flare"},   {Ui("Искра"), "pt_shape_spark"},
    {Ui("Взрыв"), "pt_shape_explosion"}, {Ui("Облако"), "pt_shape_cloud"},
    {Ui("Дым"), "pt_shape_smoke"},       {Ui("Снег"), "pt_shape_snow"},
};

// Taken from kShapes, so the list items stay in the same order as the constants that ShapeConstant
// reads by position.
QStringList ShapeItems() {
  QStringList items;
  for (const auto& shape : kShapes) items << shape.first;
  return items;
}

QString ShapeConstant(int position) {
  // Any position outside the 14 shapes yields an empty string, which leaves the shape argument
  // blank instead of reading past the table.
  if (position < 0 || position >= int(std::size(kShapes))) return QString();
  return QLatin1String(kShapes[position].second);
}

// The regions an emitter can fill, in the order of its "Форма :" list.
const QStringList kRegions = {u"ps_shape_rectangle"_s, u"ps_shape_ellipse"_s, u"ps_shape_diamond"_s,
                              u"ps_shape_line"_s};

// The particle system and what is done to it as a whole.
std::vector<Action> SystemActions() {
  return {
      Dialog(u"Image131"_s, Icon("particle_system_create"), Ui("Создать систему частиц"),
             {Edit(Ui("Глубина: "), u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               // The system is stored in partsys first, since every later particle call names it;
               // row 1 sets its depth.
               return {u"partsys=part_system_create();"_s,
                       u"part_system_depth(partsys,"_s + f.E(1) + u");"_s};
             }),
      Direct(u"Image135"_s, Icon("particle_system_destroy"), Ui("Уничтожить систему частиц"),
             Insert::AtCaretLine, {u"part_system_destroy(partsys);"_s}),
      Direct(u"Image139"_s, Icon("particle_system_clear"), Ui("Убрать все частицы системы"),
             Insert::AtCaretLine, {u"part_system_clear(partsys);"_s}),
  };
}

// Particle types: how each kind of particle looks, lives and moves.
std::vector<Action> TypeActions() {
  return {
      // The sprite line comes only when a sprite is named, even as a blank.
      Dialog(u"Image132"_s, Icon("particle_type_create"), Ui("Создать тип частиц"),
             {List(Ui("Тип : "), Types()), List(Ui("Фигура : "), ShapeItems()),
              Edit(Ui("Спрайт : ")), Edit(Ui("MIN размер : "), u"1"_s),
              Edit(Ui("MAX размер : "), u"1"_s), Edit(Ui("размер увеличения : "), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // Row 1's position picks the variable, and every line below repeats it.
               const QString type = Type(f, 1);
               // Example with the defaults, type 0 and shape item 1:
               // "parttype0=part_type_create();", "part_type_shape(parttype0,pt_shape_disk);",
               // "part_type_size(parttype0,1,1,0,0);".
               Lines lines = {
                   type + u"=part_type_create();"_s,
                   u"part_type_shape("_s + type + u","_s + ShapeConstant(f.I(2)) + u");"_s,
                   u"part_type_size("_s + type + u","_s + f.E(4) + u","_s + f.E(5) + u","_s +
                       f.E(6) + u",0);"_s};
               // When row 3 is empty the type gets no sprite; any text, spaces included, adds a
               // fourth line with the fixed trailing arguments 1,0,0.
               if (!f.E(3).isEmpty())
                 lines << u"part_type_sprite("_s + type + u","_s + f.E(3) + u",1,0,0);"_s;
               return lines;
             }),
      Dialog(u"Image134"_s, Icon("particle_type_life"), Ui("Задать время жизни частиц"),
             {List(Ui("Тип :"), Types()), Edit(Ui("MIN жизнь :"), u"0"_s),
              Edit(Ui("MAX жизнь :"), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // Rows 2 and 3 are the minimum and maximum life, passed in that order.
               return {u"part_type_life("_s + Type(f, 1) + u","_s + f.E(2) + u","_s + f.E(3) +
                       u");"_s};
             }),
      // The acceleration row goes into the speed call, after the two speeds.
      Dialog(u"Image136"_s, Icon("particle_type_motion"),
             Ui("Задать скорость и направление частиц"),
             {List(Ui("Тип :"), Types()), Edit(Ui("Минимальная скорость :"), u"0"_s),
              Edit(Ui("MAX скорость :"), u"0"_s), Edit(Ui("MIN направление :"), u"0"_s),
              Edit(Ui("MAX направление :"), u"0"_s), Edit(Ui("Ускорение :"), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               // Example: type 2 with every row at 0 writes "part_type_speed(parttype2,0,0,0,0);"
               // and "part_type_direction(parttype2,0,0,0,0);".
               return {u"part_type_speed("_s + type + u","_s + f.E(2) + u","_s + f.E(3) + u","_s +
                           f.E(6) + u",0);"_s,
                       u"part_type_direction("_s + type + u","_s + f.E(4) + u","_s + f.E(5) +
                           u",0,0);"_s};
             }),
      Dialog(u"Image137"_s, Icon("particle_type_gravity"), Ui("Задать гравитацию частиц"),
             {List(Ui("Тип :"), Types()), Edit(Ui("Гравитация :"), u"0"_s),
              Edit(Ui("Направление :"), u"270"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // Direction defaults to 270, so untouched rows for type 0 write
               // "part_type_gravity(parttype0,0,270);".
               return {u"part_type_gravity("_s + Type(f, 1) + u","_s + f.E(2) + u","_s + f.E(3) +
                       u");"_s};
             }),
      Dialog(u"Image138"_s, Icon("particle_type_spawn"),
             Ui("Задать частицы, рождаемые на каждом шаге и при смерти"),
             {List(Ui("Тип :"), Types()), List(Ui("Тип шага :"), Types()),
              Edit(Ui("Кол-во шагов :"), u"0"_s), List(Ui("Тип смерти :"), Types()),
              Edit(Ui("Кол-во смертей :"), u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               // Rows 2 and 4 pick the spawned types, and rows 3 and 5 give their counts. Example:
               // type 0 with step type 2 and count 1 gives
               // "part_type_step(parttype0,1,parttype2);".
               return {
                   u"part_type_step("_s + type + u","_s + f.E(3) + u","_s + Type(f, 2) + u");"_s,
                   u"part_type_death("_s + type + u","_s + f.E(5) + u","_s + Type(f, 4) + u");"_s};
             }),
      // The colours come from the two colour rows' buttons, never from their text.
      Dialog(u"Image133"_s, Icon("particle_type_colour"), Ui("Задать цвета и прозрачность частиц"),
             {List(Ui("Тип :"), Types()), List(Ui("Форма :"), {Ui("Смешанная"), Ui("Переходящая")}),
              Colour(Ui("Цвет 1 :")), Colour(Ui("Цвет 2 :")), Edit(Ui("Начальная альфа :"), u"1"_s),
              Edit(Ui("Конечная альфа :"), u"1"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               // Item 1, "Переходящая", picks part_type_color2; item 0 or any other position picks
               // part_type_color_mix.
               const QString call =
                   f.I(2) == 1 ? u"part_type_color2("_s : u"part_type_color_mix("_s;
               // Both alpha rows default to 1, giving "part_type_alpha2(parttype0,1,1);".
               return {call + type + u","_s + f.K(3) + u","_s + f.K(4) + u");"_s,
                       u"part_type_alpha2("_s + type + u","_s + f.E(5) + u","_s + f.E(6) + u");"_s};
             }),
  };
}

// Emitters: where particles come from, at once or steadily.
std::vector<Action> EmitterActions() {
  // Burst and stream use the same three rows, so the two actions differ only in the function name
  // given to release.
  const std::vector<Row> emitter_rows = {List(Ui("Эмиттер :"), Emitters()),
                                         List(Ui("Тип частиц :"), Types()),
                                         Edit(Ui("Количество :"), u"0"_s)};
  // Returns a writer that captures `function` by value, so each writer keeps its own name after
  // release returns.
  auto release = [](const QString& function) {
    return [function](const Fields& f) -> Lines {
      // Example: emitter 0, type 1, count 5 with burst gives
      // "part_emitter_burst(partsys,emitid0,parttype1,5);".
      return {function + u"(partsys,"_s + Emitter(f, 1) + u","_s + Type(f, 2) + u","_s + f.E(3) +
              u");"_s};
    };
  };
  return {
      // The creating line carries no semicolon of its own.
      Dialog(u"Image140"_s, Icon("emitter_create"), Ui("Создать эмиттер и задать его область"),
             {List(Ui("Эмиттер :"), Emitters()),
              List(Ui("Форма :"), {Ui("Квадрат"), Ui("Эллипс"), Ui("Алмаз"), Ui("Линия")}),
              Edit(u"X MIN :"_s, u"0"_s), Edit(u"X MAX :"_s, u"0"_s), Edit(u"Y MIN :"_s, u"0"_s),
              Edit(u"Y MAX :"_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString emitter = Emitter(f, 1);
               // Rows 3 to 6 go in as X MIN, X MAX, Y MIN and Y MAX; row 2's position picks from
               // kRegions, and any position past its four entries gives an empty string.
               return {emitter + u"=part_emitter_create(partsys)"_s,
                       u"part_emitter_region(partsys,"_s + emitter + u","_s + f.E(3) + u","_s +
                           f.E(4) + u","_s + f.E(5) + u","_s + f.E(6) + u","_s +
                           kRegions.value(f.I(2)) + u",ps_distr_linear);"_s};
             }),
      Dialog(u"Image141"_s, Icon("emitter_destroy"), Ui("Уничтожить эмиттер"),
             {List(Ui("Эмиттер :"), Emitters())}, Checks::None,
             [](const Fields& f) -> Lines {
               // The call names the system in partsys as well as the chosen emitter.
               return {u"part_emitter_destroy(partsys,"_s + Emitter(f, 1) + u");"_s};
             }),
      Dialog(u"Image142"_s, Icon("emitter_burst"), Ui("Выбросить частицы из эмиттера разом"),
             emitter_rows, Checks::None, release(u"part_emitter_burst"_s)),
      Dialog(u"Image143"_s, Icon("emitter_stream"), Ui("Испускать частицы из эмиттера непрерывно"),
             emitter_rows, Checks::None, release(u"part_emitter_stream"_s)),
  };
}

// Audio from the CD drive. The two questions put their whole block above
// the caret's line.
std::vector<Action> CdActions() {
  // The placeholder line between the condition and the closing brace of both CD questions.
  const QString body = u"// код на выполнение"_s;
  return {
      Dialog(u"Image144"_s, Icon("cd_play"), Ui("Проиграть треки компакт-диска"),
             {Edit(Ui("первый трек:"), u"1"_s), Edit(Ui("последний трек:"), u"1000"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               // The defaults write "cd_play(1,1000);".
               return {u"cd_play("_s + f.E(1) + u","_s + f.E(2) + u");"_s};
             }),
      Direct(u"Image145"_s, Icon("cd_stop"), Ui("Остановить компакт-диск"), Insert::AtCaretLine,
             {u"cd_stop();"_s}),
      Direct(u"Image146"_s, Icon("cd_pause"), Ui("Приостановить компакт-диск"), Insert::AtCaretLine,
             {u"cd_pause();"_s}),
      Direct(u"Image149"_s, Icon("cd_resume"), Ui("Продолжить проигрывание компакт-диска"),
             Insert::AtCaretLine, {u"cd_resume();"_s}),
      Direct(u"Image148"_s, Icon("cd_if_present"), Ui("Если компакт-диск вставлен"),
             Insert::AtCaretLine, {u"if(cd_present()){"_s, body, u"}"_s}),
      Direct(u"Image147"_s, Icon("cd_if_playing"), Ui("Если компакт-диск играет"),
             Insert::AtCaretLine, {u"if(cd_playing()){"_s, body, u"}"_s}),
  };
}

// The mouse cursor and the web browser.
std::vector<Action> OtherActions() {
  return {
      // The sprite line carries no semicolon of its own.
      Dialog(u"Image153"_s, Icon("cursor_sprite"), Ui("Задать спрайт курсора мыши"),
             {Edit(Ui("Спрайт:")), List(Ui("Курсор :"), {Ui("Не показывать"), Ui("Показывать")})},
             Checks::None,
             [](const Fields& f) -> Lines {
               // Item 1 shows the default cursor; item 0 or any other position writes cr_none.
               return {u"cursor_sprite="_s + f.E(1), f.I(2) == 1
                                                         ? u"window_set_cursor(cr_default);"_s
                                                         : u"window_set_cursor(cr_none);"_s};
             }),
      // The address goes between the quote marks as typed, quote marks and all.
      Dialog(
          u"Image152"_s, Icon("web_open"), Ui("Открыть веб-адрес"), {Edit(u"URL:"_s, u"http://"_s)},
          Checks::None,
          [](const Fields& f) -> Lines { return {u"execute_shell("_s + GmlString(f.E(1)) + u",0);"_s}; }),
  };
}

std::vector<Action> MakeExtraActions() {
  std::vector<Action> actions;
  // Each `part` is a copy of one list from the initializer list, so its actions can be moved out;
  // the order is system, types, emitters, CD, then other.
  for (auto part : {SystemActions(), TypeActions(), EmitterActions(), CdActions(), OtherActions()})
    for (Action& action : part) actions.push_back(std::move(action));
  return actions;
}

}  // namespace

std::span<const Action> ExtraActions() {
  // Built once, on the first call; the span points into this static vector and stays valid for the
  // rest of the program.
  static const std::vector<Action> actions = MakeExtraActions();
  return actions;
}

}  // namespace vestrel
