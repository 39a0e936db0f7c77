// The actions of the "Рисование" page: sprites, backgrounds, texts, shapes
// and lines, the drawing settings, screenshots and effects. Every one of
// them opens the parameter dialog and writes a single call, except the
// font setting, which writes two.

#include "actions/draw/DrawTab.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Icon(const char* name) { return u":/icons/draw/"_s + QLatin1String(name) + u".svg"_s; }

// A point as GML arguments: offsets from the instance's own place when
// "ОТНОСИТЕЛЬНО" is ticked.
QString Point(const Fields& f, const QString& x, const QString& y) {
  return f.Relative() ? u"x+"_s + x + u",y+"_s + y : x + u","_s + y;
}

// The two corners of rows 1 to 4 (x1, y1, x2, y2) as GML arguments.
QString Corners(const Fields& f) {
  return Point(f, f.E(1), f.E(2)) + u","_s + Point(f, f.E(3), f.E(4));
}

// Rows 1 to 4: the two corners of a shape, all starting at 0.
std::vector<Row> CornerRows(const std::array<QString, 4>& captions) {
  std::vector<Row> rows;
  for (const QString& caption : captions) rows.push_back(Edit(caption, u"0"_s));
  return rows;
}

// A rectangle or an ellipse, filled or outlined.
Action Shape(const QString& id, const char* icon, const QString& description, const QString& call) {
  std::vector<Row> rows = CornerRows({u"X1 :"_s, u"Y1 :"_s, u"X2 :"_s, u"Y2 :"_s});
  rows.push_back(List(u"Залить? :"_s, {u"Да"_s, u"Нет"_s}));
  return Dialog(id, Icon(icon), description, rows, Checks::Relative,
                [call](const Fields& f) -> Lines {
                  // The last argument is GML's "outline only": item 0 fills the shape.
                  return {call + Corners(f) + u","_s + QString::number(f.I(5)) + u");"_s};
                });
}

// A shape in two colours, rows 5 and 6 preset to blue and red; `colours`
// lists the colour rows in the order the call takes them.
Action TwoColours(const QString& id, const char* icon, const QString& description,
                  const QString& call, std::vector<int> colours) {
  std::vector<Row> rows = CornerRows({u"x1 :"_s, u"y1 :"_s, u"x2 :"_s, u"y2 :"_s});
  rows.push_back(Colour(u"Цвет 1 :"_s, Qt::blue));
  rows.push_back(Colour(u"Цвет 2 :"_s, Qt::red));
  return Dialog(id, Icon(icon), description, rows, Checks::Relative,
                [call, colours](const Fields& f) -> Lines {
                  QString line = call + Corners(f);
                  for (int row : colours) line += u","_s + f.K(row);
                  return {line + u",0);"_s};
                });
}

std::vector<Action> PictureActions() {
  return {
      Dialog(u"Image157"_s, Icon("draw_sprite"), u"Нарисовать спрайт"_s,
             {Edit(u"Спрайт :"_s), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              Edit(u"Кадр :"_s, u"-1"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_sprite("_s + f.E(1) + u","_s + f.E(4) + u","_s +
                       Point(f, f.E(2), f.E(3)) + u");"_s};
             }),
      Dialog(u"Image158"_s, Icon("draw_background"), u"Нарисовать фон, один раз или плиткой"_s,
             {Edit(u"Бэкграунд :"_s), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              List(u"Плиточный? :"_s, {u"Нет"_s, u"Да"_s})},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               const QString call =
                   f.I(4) == 1 ? u"draw_background_tiled("_s : u"draw_background("_s;
               return {call + f.E(1) + u","_s + Point(f, f.E(2), f.E(3)) + u");"_s};
             }),
      // The text goes between quote marks exactly as typed.
      Dialog(u"Image159"_s, Icon("draw_text"), u"Нарисовать текст"_s,
             {Edit(u"Текст :"_s), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_text("_s + Point(f, f.E(2), f.E(3)) + u",\""_s + f.E(1) + u"\");"_s};
             }),
      Dialog(u"Image160"_s, Icon("draw_text_transformed"),
             u"Нарисовать текст с масштабом и поворотом"_s,
             {Edit(u"Текст :"_s), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              Edit(u"X масштаб :"_s, u"1"_s), Edit(u"Y масштаб :"_s, u"1"_s),
              Edit(u"Угол :"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_text_transformed("_s + Point(f, f.E(2), f.E(3)) + u",\""_s + f.E(1) +
                       u"\","_s + f.E(4) + u","_s + f.E(5) + u","_s + f.E(6) + u");"_s};
             }),
  };
}

std::vector<Action> ShapeActions() {
  const std::vector<Row> line = CornerRows({u"x1 :"_s, u"y1 :"_s, u"x2 :"_s, u"y2 :"_s});
  std::vector<Row> arrow = line;
  arrow.push_back(Edit(u"Размер конца :"_s, u"12"_s));
  return {
      Shape(u"Image161"_s, "draw_rectangle", u"Нарисовать прямоугольник"_s, u"draw_rectangle("_s),
      // The corners' colours go top left, top right, bottom right, bottom left.
      TwoColours(u"Image162"_s, "draw_rectangle_across",
                 u"Нарисовать прямоугольник с переходом цвета слева направо"_s,
                 u"draw_rectangle_color("_s, {5, 6, 6, 5}),
      TwoColours(u"Image163"_s, "draw_rectangle_down",
                 u"Нарисовать прямоугольник с переходом цвета сверху вниз"_s,
                 u"draw_rectangle_color("_s, {5, 5, 6, 6}),
      Shape(u"Image164"_s, "draw_ellipse", u"Нарисовать эллипс"_s, u"draw_ellipse("_s),
      // The centre's colour first, then the rim's.
      TwoColours(u"Image165"_s, "draw_ellipse_colours",
                 u"Нарисовать эллипс с переходом цвета от центра к краю"_s,
                 u"draw_ellipse_color("_s, {6, 5}),
      Dialog(u"Image166"_s, Icon("draw_line"), u"Нарисовать линию"_s, line, Checks::Relative,
             [](const Fields& f) -> Lines { return {u"draw_line("_s + Corners(f) + u");"_s}; }),
      // A line with a head at its end: GML's arrow, the head sized by row 5.
      Dialog(u"Image167"_s, Icon("draw_arrow"), u"Нарисовать стрелку"_s, arrow, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_arrow("_s + Corners(f) + u","_s + f.E(5) + u");"_s};
             }),
  };
}

std::vector<Action> SettingActions() {
  return {
      // A colour row without a caption, white unless a colour is picked.
      Dialog(u"Image168"_s, Icon("settings_colour"), u"Задать цвет рисования"_s,
             {Colour(QString())}, Checks::None,
             [](const Fields& f) -> Lines { return {u"draw_set_color("_s + f.K(1) + u");"_s}; }),
      // The font is a resource name typed into row 1, not a font picked here.
      Dialog(u"Image169"_s, Icon("settings_font"), u"Задать шрифт и выравнивание текста"_s,
             {Edit(u"Шрифт :"_s), List(u"Выравнивание :"_s, {u"Лево"_s, u"Центр"_s, u"Право"_s})},
             Checks::None,
             [](const Fields& f) -> Lines {
               static const QStringList kAlign = {u"fa_left"_s, u"fa_center"_s, u"fa_right"_s};
               return {u"draw_set_font("_s + f.E(1) + u");"_s,
                       u"draw_set_halign("_s + kAlign.value(f.I(2)) + u");"_s};
             }),
      Dialog(u"Image170"_s, Icon("settings_fullscreen"), u"Включить или выключить полный экран"_s,
             {List(u"Полный экран? :"_s, {u"Нет"_s, u"Да"_s})}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"window_set_fullscreen("_s + QString::number(f.I(1)) + u");"_s};
             }),
  };
}

std::vector<Action> OtherActions() {
  static const QStringList kEffects = {u"ef_explosion"_s, u"ef_ring"_s,  u"ef_ellipse"_s,
                                       u"ef_firework"_s,  u"ef_smoke"_s, u"ef_smokeup"_s,
                                       u"ef_star"_s,      u"ef_spark"_s, u"ef_flare"_s,
                                       u"ef_cloud"_s,     u"ef_rain"_s,  u"ef_snow"_s};
  return {
      // The file name goes out as typed: the edit starts with a quoted string.
      Dialog(u"Image171"_s, Icon("other_screenshot"), u"Сохранить снимок экрана в файл"_s,
             {Edit(u"Имя файла :"_s, u"\"скрин.bmp\""_s)}, Checks::None,
             [](const Fields& f) -> Lines { return {u"screen_save("_s + f.E(1) + u");"_s}; }),
      Dialog(u"Image172"_s, Icon("other_effect"), u"Создать эффект под или над объектами"_s,
             {List(u"Тип :"_s, {u"Взрыв"_s, u"Кольцо"_s, u"Эллипс"_s, u"Фейерверк"_s, u"Дым"_s,
                                u"Восходящий дым"_s, u"Звезда"_s, u"Искра"_s, u"Вспышка"_s,
                                u"Облако"_s, u"Дождь"_s, u"Снег"_s}),
              Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              List(u"Размер :"_s, {u"Маленький"_s, u"Средний"_s, u"Большой"_s}, 1),
              Colour(u"Цвет :"_s),
              List(u"Расположение :"_s, {u"Ниже объектов"_s, u"Выше объектов"_s})},
             Checks::RelativeChecked,
             [](const Fields& f) -> Lines {
               const QString layer = f.I(6) == 1 ? u"above("_s : u"below("_s;
               return {u"effect_create_"_s + layer + kEffects.value(f.I(1)) + u","_s +
                       Point(f, f.E(2), f.E(3)) + u","_s + QString::number(f.I(4)) + u","_s +
                       f.K(5) + u");"_s};
             }),
  };
}

}  // namespace

std::span<const Action> DrawActions() {
  static const std::vector<Action> actions = [] {
    std::vector<Action> all;
    for (auto part : {PictureActions(), ShapeActions(), SettingActions(), OtherActions()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return actions;
}

}  // namespace vestrel
