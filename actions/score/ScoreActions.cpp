// The actions of the "Очки" page: the score, the lives and the health, set,
// tested and drawn; the high-score table; the three values in the window
// caption.

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "actions/score/ScoreTab.h"
#include "actions/GmlString.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Icon(const char* name) { return u":/icons/score/"_s + QLatin1String(name) + u".svg"_s; }

// The X and Y values as a position: offsets from the instance's own place
// when "ОТНОСИТЕЛЬНО" is ticked, room coordinates otherwise.
QString Position(const Fields& f, const QString& x, const QString& y) {
  return f.Relative() ? u"x+"_s + x + u",y+"_s + y : x + u","_s + y;
}

// Sets a built-in variable, or adds to it when "ОТНОСИТЕЛЬНО" is ticked.
Action SetValue(const QString& id, const QString& icon, const QString& description,
                const QString& variable) {
  return Dialog(id, icon, description, {Edit(Ui("Значение:"), u"0"_s)}, Checks::Relative,
                [variable](const Fields& f) -> Lines {
                  return {variable + (f.Relative() ? u"+="_s : u"="_s) + f.E(1) + u";"_s};
                });
}

// Compares a built-in variable with a value in a condition block. "НЕ" asks
// for the opposite comparison: "!=", "<=" for ">" and ">=" for "<".
Action TestValue(const QString& id, const QString& icon, const QString& description,
                 const QString& variable) {
  return Dialog(
      id, icon, description,
      {List(Ui("Оператор "), {u"="_s, u">"_s, u"<"_s}), Edit(Ui("Значение "), u"0"_s)}, Checks::Not,
      [variable](const Fields& f) -> Lines {
        static const QStringList kPlain = {u"="_s, u">"_s, u"<"_s};
        static const QStringList kNegated = {u"!="_s, u"<="_s, u">="_s};
        const QString op = (f.Not() ? kNegated : kPlain).value(f.I(1));
        return {u"if("_s + variable + op + f.E(2) + u"){"_s, u"//код на выполнение"_s, u"}"_s};
      });
}

// Draws a title followed by the value of a built-in variable.
Action DrawValue(const QString& id, const QString& icon, const QString& description,
                 const QString& variable) {
  return Dialog(id, icon, description,
                {Edit(Ui("Заголовок ")), Edit(u"X "_s, u"0"_s), Edit(u"Y "_s, u"0"_s)},
                Checks::Relative, [variable](const Fields& f) -> Lines {
                  return {u"draw_text("_s + Position(f, f.E(2), f.E(3)) + u","_s + GmlString(f.E(1)) +
                          u"+string("_s + variable + u"));"_s};
                });
}

std::vector<Action> ScoreGroupActions() {
  return {
      SetValue(u"Image108"_s, Icon("score_set"), Ui("Задать количество очков"), u"score"_s),
      TestValue(u"Image109"_s, Icon("score_test"),
                Ui("Если очки равны, больше или меньше значения"), u"score"_s),
      DrawValue(u"Image110"_s, Icon("score_draw"), Ui("Нарисовать очки"), u"score"_s),
      // The two colours start from red and black at every opening; the font
      // stays the one last chosen for the row.
      Dialog(u"Image111"_s, Icon("score_table"), Ui("Показать таблицу рекордов"),
             {Edit(Ui("Бэкграунд ")), List(Ui("Граница "), {Ui("показывать"), Ui("не показывать")}),
              Colour(Ui("Цвет новых "), QColor(255, 0, 0)),
              Colour(Ui("Цвет остальных "), QColor(0, 0, 0)), Font(Ui("Шрифт "))},
             Checks::None,
             [](const Fields& f) -> Lines {
               const QString border = f.I(2) == 1 ? u"0"_s : u"1"_s;
               return {u"highscore_show_ext(score,"_s + f.E(1) + u","_s + border + u","_s + f.K(3) +
                       u","_s + f.K(4) + u","_s + GmlString(f.F(5)) + u","_s + QString::number(f.P(5)) +
                       u");"_s};
             }),
      Direct(u"Image112"_s, Icon("score_table_clear"), Ui("Очистить таблицу рекордов"),
             Insert::AtCaretLine, {u"highscore_clear();"_s}),
  };
}

std::vector<Action> LivesGroupActions() {
  return {
      SetValue(u"Image117"_s, Icon("lives_set"), Ui("Задать количество жизней"), u"lives"_s),
      TestValue(u"Image118"_s, Icon("lives_test"), Ui("Если жизней столько, больше или меньше"),
                u"lives"_s),
      DrawValue(u"Image119"_s, Icon("lives_draw"), Ui("Нарисовать количество жизней"), u"lives"_s),
      // One sprite per life, side by side, each the sprite's width plus the
      // gap further along.
      Dialog(u"Image120"_s, Icon("lives_sprites"), Ui("Нарисовать жизни рядом спрайтов"),
             {Edit(Ui("Имя спрайта ")), Edit(u"X "_s, u"0"_s), Edit(u"Y "_s, u"0"_s),
              Edit(Ui("Промежуток "), u"5"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               return {u"var at;at=0;"_s, u"repeat(lives){"_s,
                       u"draw_sprite("_s + f.E(1) + u",0,"_s +
                           Position(f, f.E(2) + u"+at"_s, f.E(3)) + u");"_s,
                       u"at+=sprite_get_width("_s + f.E(1) + u")+"_s + f.E(4) + u";}"_s};
             }),
  };
}

// A list row's items, each with the fragment of GML it stands for.
using Choices = std::vector<std::pair<QString, QString>>;

QStringList Items(const Choices& choices) {
  QStringList items;
  for (const auto& [item, fragment] : choices) items << item;
  return items;
}

QString Fragment(const Choices& choices, int index) {
  return index >= 0 && index < int(choices.size()) ? choices[index].second : QString();
}

// The back of the health bar; "нет" draws none.
const Choices kBackColours = {
    {Ui("нет"), u"0,"_s},
    {Ui("Чёрный"), u"c_black,"_s},
    {Ui("Серый"), u"c_gray,"_s},
    {Ui("Серебряный"), u"c_silver,"_s},
    {Ui("Белый"), u"c_white,"_s},
    {Ui("Бордовый"), u"c_maroon,"_s},
    {Ui("Зелёный"), u"c_green,"_s},
    {Ui("Оливковый"), u"c_olive,"_s},
    {Ui("Морской"), u"c_navy,"_s},
    {Ui("Фиолетовый"), u"c_purple,"_s},
    {Ui("Зелёно-голубой"), u"c_teal,"_s},
    {Ui("Красный"), u"c_red,"_s},
    {Ui("Лайм"), u"c_lime,"_s},
    {Ui("Жёлтый"), u"c_yellow,"_s},
    {Ui("Синий"), u"c_blue,"_s},
    {Ui("Фуксия"), u"c_fuchsia,"_s},
    {Ui("Голубой"), u"c_aqua,"_s},
};

// The bar itself: its colour at empty health, at full health, and the
// direction it fills in. Only the first two change colour.
const Choices kBarColours = {
    {Ui("Зеленый в красный"), u"c_green,c_red,0,"_s},
    {Ui("Белый в чёрный"), u"c_white,c_black,0,"_s},
    {Ui("Чёрный"), u"c_black,c_black,0,"_s},
    {Ui("Серый"), u"c_gray,c_gray,0,"_s},
    {Ui("Серебряный"), u"c_silver,c_silver,0,"_s},
    {Ui("Белый"), u"c_white,c_white,0,"_s},
    {Ui("Бордовый"), u"c_maroon,c_maroon,0,"_s},
    {Ui("Зелёный"), u"c_green,c_green,0,"_s},
    {Ui("Оливковый"), u"c_olive,c_olive,0,"_s},
    {Ui("Морской"), u"c_navy,c_navy,0,"_s},
    {Ui("Фиолетовый"), u"c_purple,c_purple,0,"_s},
    {Ui("Зелёно-голубой"), u"c_teal,c_teal,0,"_s},
    {Ui("Красный"), u"c_red,c_red,0,"_s},
    {Ui("Лайм"), u"c_lime,c_lime,0,"_s},
    {Ui("Жёлтый"), u"c_yellow,c_yellow,0,"_s},
    {Ui("Синий"), u"c_blue,c_blue,0,"_s},
    {Ui("Фуксия"), u"c_fuchsia,c_fuchsia,0,"_s},
    {Ui("Голубой"), u"c_aqua,c_aqua,0,"_s},
};

Lines HealthBar(const Fields& f) {
  // The corners and the amount, then the colours, then whether the back shows.
  QString line = u"draw_healthbar("_s + Position(f, f.E(1), f.E(2)) + u","_s +
                 Position(f, f.E(3), f.E(4)) + u",health,"_s;
  line += Fragment(kBackColours, f.I(5)) + Fragment(kBarColours, f.I(6));
  const int show_back = f.I(5) == 0 ? 0 : 1;
  line += QString::number(show_back) + u",1);"_s;
  return {line};
}

// The window caption shows the values whose lists say "Показывать": one
// digit per list, in the order score, lives, health, read as one number.
Lines Caption(const Fields& f) {
  QString digits;
  for (int row : {1, 3, 5}) digits += f.I(row) == 1 ? u'1' : u'0';
  const int shown = digits.toInt();
  const QString score = GmlString(f.E(2) + u" "_s) + u"+string(score)"_s;
  const QString lives = GmlString(f.E(4) + u" "_s) + u"+string(lives)"_s;
  const QString health = GmlString(f.E(6) + u" "_s) + u"+string(health)"_s;
  const QString gap = u"+\" \"+"_s;
  QString caption;
  switch (shown) {
    case 1:
      caption = health;
      break;
    case 10:
      caption = lives;
      break;
    case 11:
      caption = lives + gap + health;
      break;
    case 100:
      caption = score;
      break;
    case 101:
      caption = score + gap + health;
      break;
    case 110:
      caption = score + gap + lives;
      break;
    case 111:
      caption = score + gap + lives + gap + health;
      break;
    default:
      return {};
  }
  return {u"room_caption="_s + caption + u";"_s};
}

std::vector<Action> HealthGroupActions() {
  const QStringList shown = {Ui("Не показывать"), Ui("Показывать")};
  return {
      SetValue(u"Image121"_s, Icon("health_set"), Ui("Задать здоровье"), u"health"_s),
      TestValue(u"Image122"_s, Icon("health_test"),
                Ui("Если здоровье равно, больше или меньше значения"), u"health"_s),
      Dialog(u"Image124"_s, Icon("health_bar"), Ui("Нарисовать полоску здоровья"),
             {Edit(u"x1 "_s, u"0"_s), Edit(u"y1 "_s, u"0"_s), Edit(u"x2 "_s, u"0"_s),
              Edit(u"y2 "_s, u"0"_s), List(Ui("Цвет бэкграунда "), Items(kBackColours)),
              List(Ui("Цвет полоски "), Items(kBarColours))},
             Checks::Relative, HealthBar),
      Dialog(u"Image123"_s, Icon("health_caption"),
             Ui("Показать очки, жизни и здоровье в заголовке окна"),
             {List(Ui("Очки :"), shown), Edit(Ui("Заголовок :"), Ui("Очки:")),
              List(Ui("Жизни :"), shown), Edit(Ui("Заголовок :"), Ui("Жизни :")),
              List(Ui("Здоровье :"), shown), Edit(Ui("Заголовок :"), Ui("Здоровье:"))},
             Checks::None, Caption),
  };
}

std::vector<Action> MakeScoreActions() {
  std::vector<Action> actions = ScoreGroupActions();
  std::ranges::move(LivesGroupActions(), std::back_inserter(actions));
  std::ranges::move(HealthGroupActions(), std::back_inserter(actions));
  return actions;
}

}  // namespace

std::span<const Action> ScoreActions() {
  static const std::vector<Action> actions = MakeScoreActions();
  return actions;
}

}  // namespace vestrel
