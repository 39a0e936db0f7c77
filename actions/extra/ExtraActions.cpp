// The actions of the "Экстра" page: a particle system with its particle
// types and emitters, CD audio, the mouse cursor and a web address.

#include <iterator>
#include <utility>

#include "actions/extra/ExtraTab.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Icon(const char* name) { return u":/icons/extra/"_s + QLatin1String(name) + u".svg"_s; }

// The items "<stem>0" .. "<stem><count - 1>".
QStringList Numbered(const QString& stem, int count) {
  QStringList items;
  for (int n = 0; n < count; ++n) items << stem + QString::number(n);
  return items;
}

// The generated particle code keeps one system in partsys, sixteen particle
// types in parttype0..15 and eight emitters in emitid0..7; a list picks the
// number by the position of its item.
const QStringList& Types() {
  static const QStringList items = Numbered(u"Тип "_s, 16);
  return items;
}
const QStringList& Emitters() {
  static const QStringList items = Numbered(u"Эмиттер "_s, 8);
  return items;
}

QString Type(const Fields& f, int row) { return u"parttype"_s + QString::number(f.I(row)); }
QString Emitter(const Fields& f, int row) { return u"emitid"_s + QString::number(f.I(row)); }

// The shapes a particle type can take: list item and the GML constant.
const std::pair<const char16_t*, const char*> kShapes[] = {
    {u"Пиксель", "pt_shape_pixel"},   {u"Диск", "pt_shape_disk"},
    {u"Квадрат", "pt_shape_square"},  {u"Линия", "pt_shape_line"},
    {u"Звезда", "pt_shape_star"},     {u"Круг", "pt_shape_circle"},
    {u"Кольцо", "pt_shape_ring"},     {u"Сфера", "pt_shape_sphere"},
    {u"Вспышка", "pt_shape_flare"},   {u"Искра", "pt_shape_spark"},
    {u"Взрыв", "pt_shape_explosion"}, {u"Облако", "pt_shape_cloud"},
    {u"Дым", "pt_shape_smoke"},       {u"Снег", "pt_shape_snow"},
};

QStringList ShapeItems() {
  QStringList items;
  for (const auto& shape : kShapes) items << QString::fromUtf16(shape.first);
  return items;
}

QString ShapeConstant(int position) {
  if (position < 0 || position >= int(std::size(kShapes))) return QString();
  return QLatin1String(kShapes[position].second);
}

// The regions an emitter can fill, in the order of its "Форма :" list.
const QStringList kRegions = {u"ps_shape_rectangle"_s, u"ps_shape_ellipse"_s, u"ps_shape_diamond"_s,
                              u"ps_shape_line"_s};

// The particle system and what is done to it as a whole.
std::vector<Action> SystemActions() {
  return {
      Dialog(u"Image131"_s, Icon("particle_system_create"), u"Создать систему частиц"_s,
             {Edit(u"Глубина: "_s, u"0"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"partsys=part_system_create();"_s,
                       u"part_system_depth(partsys,"_s + f.E(1) + u");"_s};
             }),
      Direct(u"Image135"_s, Icon("particle_system_destroy"), u"Уничтожить систему частиц"_s,
             Insert::AtCaretLine, {u"part_system_destroy(partsys);"_s}),
      Direct(u"Image139"_s, Icon("particle_system_clear"), u"Убрать все частицы системы"_s,
             Insert::AtCaretLine, {u"part_system_clear(partsys);"_s}),
  };
}

// Particle types: how each kind of particle looks, lives and moves.
std::vector<Action> TypeActions() {
  return {
      // The sprite line comes only when a sprite is named, even as a blank.
      Dialog(u"Image132"_s, Icon("particle_type_create"), u"Создать тип частиц"_s,
             {List(u"Тип : "_s, Types()), List(u"Фигура : "_s, ShapeItems()), Edit(u"Спрайт : "_s),
              Edit(u"MIN размер : "_s, u"1"_s), Edit(u"MAX размер : "_s, u"1"_s),
              Edit(u"размер увеличения : "_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               Lines lines = {
                   type + u"=part_type_create();"_s,
                   u"part_type_shape("_s + type + u","_s + ShapeConstant(f.I(2)) + u");"_s,
                   u"part_type_size("_s + type + u","_s + f.E(4) + u","_s + f.E(5) + u","_s +
                       f.E(6) + u",0);"_s};
               if (!f.E(3).isEmpty())
                 lines << u"part_type_sprite("_s + type + u","_s + f.E(3) + u",1,0,0);"_s;
               return lines;
             }),
      Dialog(u"Image134"_s, Icon("particle_type_life"), u"Задать время жизни частиц"_s,
             {List(u"Тип :"_s, Types()), Edit(u"MIN жизнь :"_s, u"0"_s),
              Edit(u"MAX жизнь :"_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"part_type_life("_s + Type(f, 1) + u","_s + f.E(2) + u","_s + f.E(3) +
                       u");"_s};
             }),
      // The acceleration row goes into the speed call, after the two speeds.
      Dialog(u"Image136"_s, Icon("particle_type_motion"), u"Задать скорость и направление частиц"_s,
             {List(u"Тип :"_s, Types()), Edit(u"Минимальная скорость :"_s, u"0"_s),
              Edit(u"MAX скорость :"_s, u"0"_s), Edit(u"MIN направление :"_s, u"0"_s),
              Edit(u"MAX направление :"_s, u"0"_s), Edit(u"Ускорение :"_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               return {u"part_type_speed("_s + type + u","_s + f.E(2) + u","_s + f.E(3) + u","_s +
                           f.E(6) + u",0);"_s,
                       u"part_type_direction("_s + type + u","_s + f.E(4) + u","_s + f.E(5) +
                           u",0,0);"_s};
             }),
      Dialog(u"Image137"_s, Icon("particle_type_gravity"), u"Задать гравитацию частиц"_s,
             {List(u"Тип :"_s, Types()), Edit(u"Гравитация :"_s, u"0"_s),
              Edit(u"Направление :"_s, u"270"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"part_type_gravity("_s + Type(f, 1) + u","_s + f.E(2) + u","_s + f.E(3) +
                       u");"_s};
             }),
      Dialog(u"Image138"_s, Icon("particle_type_spawn"),
             u"Задать частицы, рождаемые на каждом шаге и при смерти"_s,
             {List(u"Тип :"_s, Types()), List(u"Тип шага :"_s, Types()),
              Edit(u"Кол-во шагов :"_s, u"0"_s), List(u"Тип смерти :"_s, Types()),
              Edit(u"Кол-во смертей :"_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               return {
                   u"part_type_step("_s + type + u","_s + f.E(3) + u","_s + Type(f, 2) + u");"_s,
                   u"part_type_death("_s + type + u","_s + f.E(5) + u","_s + Type(f, 4) + u");"_s};
             }),
      // The colours come from the two colour rows' buttons, never from their text.
      Dialog(u"Image133"_s, Icon("particle_type_colour"), u"Задать цвета и прозрачность частиц"_s,
             {List(u"Тип :"_s, Types()), List(u"Форма :"_s, {u"Смешанная"_s, u"Переходящая"_s}),
              Colour(u"Цвет 1 :"_s), Colour(u"Цвет 2 :"_s), Edit(u"Начальная альфа :"_s, u"1"_s),
              Edit(u"Конечная альфа :"_s, u"1"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString type = Type(f, 1);
               const QString call =
                   f.I(2) == 1 ? u"part_type_color2("_s : u"part_type_color_mix("_s;
               return {call + type + u","_s + f.K(3) + u","_s + f.K(4) + u");"_s,
                       u"part_type_alpha2("_s + type + u","_s + f.E(5) + u","_s + f.E(6) + u");"_s};
             }),
  };
}

// Emitters: where particles come from, at once or steadily.
std::vector<Action> EmitterActions() {
  const std::vector<Row> emitter_rows = {List(u"Эмиттер :"_s, Emitters()),
                                         List(u"Тип частиц :"_s, Types()),
                                         Edit(u"Количество :"_s, u"0"_s)};
  auto release = [](const QString& function) {
    return [function](const Fields& f) -> Lines {
      return {function + u"(partsys,"_s + Emitter(f, 1) + u","_s + Type(f, 2) + u","_s + f.E(3) +
              u");"_s};
    };
  };
  return {
      // The creating line carries no semicolon of its own.
      Dialog(u"Image140"_s, Icon("emitter_create"), u"Создать эмиттер и задать его область"_s,
             {List(u"Эмиттер :"_s, Emitters()),
              List(u"Форма :"_s, {u"Квадрат"_s, u"Эллипс"_s, u"Алмаз"_s, u"Линия"_s}),
              Edit(u"X MIN :"_s, u"0"_s), Edit(u"X MAX :"_s, u"0"_s), Edit(u"Y MIN :"_s, u"0"_s),
              Edit(u"Y MAX :"_s, u"0"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString emitter = Emitter(f, 1);
               return {emitter + u"=part_emitter_create(partsys)"_s,
                       u"part_emitter_region(partsys,"_s + emitter + u","_s + f.E(3) + u","_s +
                           f.E(4) + u","_s + f.E(5) + u","_s + f.E(6) + u","_s +
                           kRegions.value(f.I(2)) + u",ps_distr_linear);"_s};
             }),
      Dialog(u"Image141"_s, Icon("emitter_destroy"), u"Уничтожить эмиттер"_s,
             {List(u"Эмиттер :"_s, Emitters())}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"part_emitter_destroy(partsys,"_s + Emitter(f, 1) + u");"_s};
             }),
      Dialog(u"Image142"_s, Icon("emitter_burst"), u"Выбросить частицы из эмиттера разом"_s,
             emitter_rows, Checks::None, release(u"part_emitter_burst"_s)),
      Dialog(u"Image143"_s, Icon("emitter_stream"), u"Испускать частицы из эмиттера непрерывно"_s,
             emitter_rows, Checks::None, release(u"part_emitter_stream"_s)),
  };
}

// Audio from the CD drive. The two questions put their whole block above
// the caret's line.
std::vector<Action> CdActions() {
  const QString body = u"// код на выполнение"_s;
  return {
      Dialog(u"Image144"_s, Icon("cd_play"), u"Проиграть треки компакт-диска"_s,
             {Edit(u"первый трек:"_s, u"1"_s), Edit(u"последний трек:"_s, u"1000"_s)}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"cd_play("_s + f.E(1) + u","_s + f.E(2) + u");"_s};
             }),
      Direct(u"Image145"_s, Icon("cd_stop"), u"Остановить компакт-диск"_s, Insert::AtCaretLine,
             {u"cd_stop();"_s}),
      Direct(u"Image146"_s, Icon("cd_pause"), u"Приостановить компакт-диск"_s, Insert::AtCaretLine,
             {u"cd_pause();"_s}),
      Direct(u"Image149"_s, Icon("cd_resume"), u"Продолжить проигрывание компакт-диска"_s,
             Insert::AtCaretLine, {u"cd_resume();"_s}),
      Direct(u"Image148"_s, Icon("cd_if_present"), u"Если компакт-диск вставлен"_s,
             Insert::AtCaretLine, {u"if(cd_present()){"_s, body, u"}"_s}),
      Direct(u"Image147"_s, Icon("cd_if_playing"), u"Если компакт-диск играет"_s,
             Insert::AtCaretLine, {u"if(cd_playing()){"_s, body, u"}"_s}),
  };
}

// The mouse cursor and the web browser.
std::vector<Action> OtherActions() {
  return {
      // The sprite line carries no semicolon of its own.
      Dialog(u"Image153"_s, Icon("cursor_sprite"), u"Задать спрайт курсора мыши"_s,
             {Edit(u"Спрайт:"_s), List(u"Курсор :"_s, {u"Не показывать"_s, u"Показывать"_s})},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"cursor_sprite="_s + f.E(1), f.I(2) == 1
                                                         ? u"window_set_cursor(cr_default);"_s
                                                         : u"window_set_cursor(cr_none);"_s};
             }),
      // The address goes between the quote marks as typed, quote marks and all.
      Dialog(
          u"Image152"_s, Icon("web_open"), u"Открыть веб-адрес"_s, {Edit(u"URL:"_s, u"http://"_s)},
          Checks::None,
          [](const Fields& f) -> Lines { return {u"execute_shell(\""_s + f.E(1) + u"\",0);"_s}; }),
  };
}

std::vector<Action> MakeExtraActions() {
  std::vector<Action> actions;
  for (auto part : {SystemActions(), TypeActions(), EmitterActions(), CdActions(), OtherActions()})
    for (Action& action : part) actions.push_back(std::move(action));
  return actions;
}

}  // namespace

std::span<const Action> ExtraActions() {
  static const std::vector<Action> actions = MakeExtraActions();
  return actions;
}

}  // namespace vestrel
