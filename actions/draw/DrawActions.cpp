// The actions of the "Рисование" page: sprites, backgrounds, texts, shapes
// and lines, the drawing settings, screenshots and effects. Every one of
// them opens the parameter dialog and writes a single call, except the
// font setting, which writes two.

#include "actions/draw/DrawTab.h"
#include "actions/GmlString.h"
#include "i18n/Tr.h"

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
  rows.push_back(List(Ui("Залить? :"), {Ui("Да"), Ui("Нет")}));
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
  rows.push_back(Colour(Ui("Цвет 1 :"), Qt::blue));
  rows.push_back(Colour(Ui("Цвет 2 :"), Qt::red));
  return Dialog(id, Icon(icon), description, rows, Checks::Relative,
                [call, colours](const Fields& f) -> Lines {
                  QString line = call + Corners(f);
                  for (int row : colours) line += u","_s + f.K(row);
                  return {line + u",0);"_s};
                });
}

std::vector<Action> PictureActions() {
  return {
      Dialog(u"Image157"_s, Icon("draw_sprite"), Ui("Нарисовать спрайт"),
             {Edit(Ui("Спрайт :")), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              Edit(Ui("Кадр :"), u"-1"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_sprite("_s + f.E(1) + u","_s + f.E(4) + u","_s +
                       Point(f, f.E(2), f.E(3)) + u");"_s};
             }),
      Dialog(u"Image158"_s, Icon("draw_background"), Ui("Нарисовать фон, один раз или плиткой"),
             {Edit(Ui("Бэкграунд :")), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              List(Ui("Плиточный? :"), {Ui("Нет"), Ui("Да")})},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               const QString call =
                   f.I(4) == 1 ? u"draw_background_tiled("_s : u"draw_background("_s;
               return {call + f.E(1) + u","_s + Point(f, f.E(2), f.E(3)) + u");"_s};
             }),
      // The text goes between quote marks exactly as typed.
      Dialog(u"Image159"_s, Icon("draw_text"), Ui("Нарисовать текст"),
             {Edit(Ui("Текст :")), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_text("_s + Point(f, f.E(2), f.E(3)) + u","_s + GmlString(f.E(1)) + u");"_s};
             }),
      Dialog(u"Image160"_s, Icon("draw_text_transformed"),
             Ui("Нарисовать текст с масштабом и поворотом"),
             {Edit(Ui("Текст :")), Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              Edit(Ui("X масштаб :"), u"1"_s), Edit(Ui("Y масштаб :"), u"1"_s),
              Edit(Ui("Угол :"), u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_text_transformed("_s + Point(f, f.E(2), f.E(3)) + u","_s + GmlString(f.E(1)) +
                       u","_s + f.E(4) + u","_s + f.E(5) + u","_s + f.E(6) + u");"_s};
             }),
  };
}

std::vector<Action> ShapeActions() {
  const std::vector<Row> line = CornerRows({u"x1 :"_s, u"y1 :"_s, u"x2 :"_s, u"y2 :"_s});
  std::vector<Row> arrow = line;
  arrow.push_back(Edit(Ui("Размер конца :"), u"12"_s));
  return {
      Shape(u"Image161"_s, "draw_rectangle", Ui("Нарисовать прямоугольник"), u"draw_rectangle("_s),
      // The corners' colours go top left, top right, bottom right, bottom left.
      TwoColours(u"Image162"_s, "draw_rectangle_across",
                 Ui("Нарисовать прямоугольник с переходом цвета слева направо"),
                 u"draw_rectangle_color("_s, {5, 6, 6, 5}),
      TwoColours(u"Image163"_s, "draw_rectangle_down",
                 Ui("Нарисовать прямоугольник с переходом цвета сверху вниз"),
                 u"draw_rectangle_color("_s, {5, 5, 6, 6}),
      Shape(u"Image164"_s, "draw_ellipse", Ui("Нарисовать эллипс"), u"draw_ellipse("_s),
      // The centre's colour first, then the rim's.
      TwoColours(u"Image165"_s, "draw_ellipse_colours",
                 Ui("Нарисовать эллипс с переходом цвета от центра к краю"),
                 u"draw_ellipse_color("_s, {6, 5}),
      Dialog(u"Image166"_s, Icon("draw_line"), Ui("Нарисовать линию"), line, Checks::Relative,
             [](const Fields& f) -> Lines { return {u"draw_line("_s + Corners(f) + u");"_s}; }),
      // A line with a head at its end: GML's arrow, the head sized by row 5.
      Dialog(u"Image167"_s, Icon("draw_arrow"), Ui("Нарисовать стрелку"), arrow, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"draw_arrow("_s + Corners(f) + u","_s + f.E(5) + u");"_s};
             }),
  };
}

std::vector<Action> SettingActions() {
  return {
      // A colour row without a caption, white unless a colour is picked.
      Dialog(u"Image168"_s, Icon("settings_colour"), Ui("Задать цвет рисования"),
             {Colour(QString())}, Checks::None,
             [](const Fields& f) -> Lines { return {u"draw_set_color("_s + f.K(1) + u");"_s}; }),
      // The font is a resource name typed into row 1, not a font picked here.
      Dialog(
          u"Image169"_s, Icon("settings_font"), Ui("Задать шрифт и выравнивание текста"),
          {Edit(Ui("Шрифт :")), List(Ui("Выравнивание :"), {Ui("Лево"), Ui("Центр"), Ui("Право")})},
          Checks::None,
          [](const Fields& f) -> Lines {
            static const QStringList kAlign = {u"fa_left"_s, u"fa_center"_s, u"fa_right"_s};
            return {u"draw_set_font("_s + f.E(1) + u");"_s,
                    u"draw_set_halign("_s + kAlign.value(f.I(2)) + u");"_s};
          }),
      Dialog(u"Image170"_s, Icon("settings_fullscreen"), Ui("Включить или выключить полный экран"),
             {List(Ui("Полный экран? :"), {Ui("Нет"), Ui("Да")})}, Checks::None,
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
      Dialog(u"Image171"_s, Icon("other_screenshot"), Ui("Сохранить снимок экрана в файл"),
             {Edit(Ui("Имя файла :"), Ui("\"скрин.bmp\""))}, Checks::None,
             [](const Fields& f) -> Lines { return {u"screen_save("_s + f.E(1) + u");"_s}; }),
      Dialog(u"Image172"_s, Icon("other_effect"), Ui("Создать эффект под или над объектами"),
             {List(Ui("Тип :"), {Ui("Взрыв"), Ui("Кольцо"), Ui("Эллипс"), Ui("Фейерверк"),
                                 Ui("Дым"), Ui("Восходящий дым"), Ui("Звезда"), Ui("Искра"),
                                 Ui("Вспышка"), Ui("Облако"), Ui("Дождь"), Ui("Снег")}),
              Edit(u"X :"_s, u"0"_s), Edit(u"Y :"_s, u"0"_s),
              List(Ui("Размер :"), {Ui("Маленький"), Ui("Средний"), Ui("Большой")}, 1),
              Colour(Ui("Цвет :")),
              List(Ui("Расположение :"), {Ui("Ниже объектов"), Ui("Выше объектов")})},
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
