#include "actions/ScriptActions.h"

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

Lines ConditionBlock(const QString& condition, const QString& comment) {
  return {condition, comment, u"}"_s};
}

std::vector<Action> MakeScriptActions() {
  return {
      Dialog(u"Image1"_s, u":/icons/script_define.svg"_s, Ui("Создать новый скрипт"),
             {Edit(Ui("Имя скрипта"))}, Checks::None,
             [](const Fields& f) -> Lines { return {"#define "_L1 + f.E(1)}; }),
      Dialog(u"Image25"_s, u":/icons/script_if.svg"_s, Ui("Если выражение истинно"),
             {Edit(Ui("Выражение"))}, Checks::Not,
             [](const Fields& f) -> Lines {
               const QString head = f.Not() ? u"if(not "_s : u"if("_s;
               return ConditionBlock(head + f.E(1) + u"){"_s, u"//код на выполнение"_s);
             }),
      Direct(u"Image26"_s, u":/icons/block_begin.svg"_s, Ui("Начало блока"), Insert::Append,
             {u"{"_s}),
      Direct(u"Image27"_s, u":/icons/block_end.svg"_s, Ui("Конец блока"), Insert::Append, {u"}"_s}),
      Direct(u"Image28"_s, u":/icons/block_else.svg"_s, Ui("Иначе"), Insert::Append, {u"}else{"_s}),
      Dialog(u"Image29"_s, u":/icons/var_set.svg"_s, Ui("Задать значение переменной"),
             {Edit(Ui("Выражение:")), Edit(Ui("Значение:"))}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {f.E(1) + (f.Relative() ? u"+="_s : u"="_s) + f.E(2) + u";"_s};
             }),
      Dialog(u"Image30"_s, u":/icons/var_draw.svg"_s, Ui("Нарисовать значение выражения"),
             {Edit(Ui("Выражение:")), Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               const QString x = f.Relative() ? u"x+"_s : QString();
               const QString y = f.Relative() ? u"y+"_s : QString();
               return {u"draw_text("_s + x + f.E(2) + u","_s + y + f.E(3) + u",string("_s + f.E(1) +
                       u"));"_s};
             }),
      Dialog(u"Image31"_s, u":/icons/var_test.svg"_s, Ui("Если переменная имеет значение"),
             {List(QString(), {u"="_s, u">"_s, u"<"_s}), Edit(Ui("Выражение:")),
              Edit(Ui("Значение:"))},
             Checks::Not,
             [](const Fields& f) -> Lines {
               static const QStringList kOperators = {u"="_s, u">"_s, u"<"_s};
               const QString op = kOperators.value(f.I(1));
               const QString head = f.Not() ? u"if(not "_s : u"if("_s;
               return ConditionBlock(head + f.E(2) + op + f.E(3) + u"){"_s,
                                     u"//код на выполнение"_s);
             }),
      Dialog(u"Image32"_s, u":/icons/repeat.svg"_s, Ui("Повторить блок"),
             {Edit(Ui("Сколько раз?:"))}, Checks::None,
             [](const Fields& f) -> Lines {
               return {u"repeat("_s + f.E(1) + u"){"_s, u"//код для повторения"_s, u"}"_s};
             }),
      Direct(u"Image33"_s, u":/icons/exit.svg"_s, Ui("Выйти из скрипта"), Insert::Append,
             {u"exit;"_s}),
  };
}

}  // namespace

std::span<const Action> ScriptActions() {
  static const std::vector<Action> actions = MakeScriptActions();
  return actions;
}

Group ScriptGroup(QPoint caption, QPoint frame, const std::array<QString, 10>& names) {
  static const std::array<const char*, 10> kActions = {"Image1",  "Image25", "Image26", "Image27",
                                                       "Image28", "Image29", "Image30", "Image31",
                                                       "Image32", "Image33"};
  Group group;
  group.captions = {{Ui("Скрипт"), caption}};
  group.frame = QRect(frame, QSize(73, 169));
  for (int i = 0; i < 10; ++i) {
    const int column = i / 5;
    const int row = i % 5;
    group.icons.push_back(
        {names[i], QPoint(232 + 32 * column, 24 + 32 * row), QLatin1String(kActions[i])});
  }
  return group;
}

}  // namespace vestrel
