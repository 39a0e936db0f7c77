#include "actions/ScriptActions.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

Lines ConditionBlock(const QString& condition, const QString& comment) {
  return {condition, comment, u"}"_s};
}

std::vector<Action> MakeScriptActions() {
  return {
      Dialog(u"Image1"_s, u":/icons/script_define.svg"_s, u"Создать новый скрипт"_s,
             {Edit(u"Имя скрипта"_s)}, Checks::None,
             [](const Fields& f) -> Lines { return {"#define "_L1 + f.E(1)}; }),
      Dialog(u"Image25"_s, u":/icons/script_if.svg"_s, u"Если выражение истинно"_s,
             {Edit(u"Выражение"_s)}, Checks::Not,
             [](const Fields& f) -> Lines {
               const QString head = f.Not() ? u"if(not "_s : u"if("_s;
               return ConditionBlock(head + f.E(1) + u"){"_s, u"//код на выполнение"_s);
             }),
      Direct(u"Image26"_s, u":/icons/block_begin.svg"_s, u"Начало блока"_s, Insert::Append,
             {u"{"_s}),
      Direct(u"Image27"_s, u":/icons/block_end.svg"_s, u"Конец блока"_s, Insert::Append, {u"}"_s}),
      Direct(u"Image28"_s, u":/icons/block_else.svg"_s, u"Иначе"_s, Insert::Append, {u"}else{"_s}),
      Dialog(u"Image29"_s, u":/icons/var_set.svg"_s, u"Задать значение переменной"_s,
             {Edit(u"Выражение:"_s), Edit(u"Значение:"_s)}, Checks::Relative,
             [](const Fields& f) -> Lines {
               return {f.E(1) + (f.Relative() ? u"+="_s : u"="_s) + f.E(2) + u";"_s};
             }),
      Dialog(u"Image30"_s, u":/icons/var_draw.svg"_s, u"Нарисовать значение выражения"_s,
             {Edit(u"Выражение:"_s), Edit(u"X:"_s, u"0"_s), Edit(u"Y:"_s, u"0"_s)},
             Checks::Relative,
             [](const Fields& f) -> Lines {
               const QString x = f.Relative() ? u"x+"_s : QString();
               const QString y = f.Relative() ? u"y+"_s : QString();
               return {u"draw_text("_s + x + f.E(2) + u","_s + y + f.E(3) + u",string("_s + f.E(1) +
                       u"));"_s};
             }),
      Dialog(
          u"Image31"_s, u":/icons/var_test.svg"_s, u"Если переменная имеет значение"_s,
          {List(QString(), {u"="_s, u">"_s, u"<"_s}), Edit(u"Выражение:"_s), Edit(u"Значение:"_s)},
          Checks::Not,
          [](const Fields& f) -> Lines {
            static const QStringList kOperators = {u"="_s, u">"_s, u"<"_s};
            const QString op = kOperators.value(f.I(1));
            const QString head = f.Not() ? u"if(not "_s : u"if("_s;
            return ConditionBlock(head + f.E(2) + op + f.E(3) + u"){"_s, u"//код на выполнение"_s);
          }),
      Dialog(u"Image32"_s, u":/icons/repeat.svg"_s, u"Повторить блок"_s, {Edit(u"Сколько раз?:"_s)},
             Checks::None,
             [](const Fields& f) -> Lines {
               return {u"repeat("_s + f.E(1) + u"){"_s, u"//код для повторения"_s, u"}"_s};
             }),
      Direct(u"Image33"_s, u":/icons/exit.svg"_s, u"Выйти из скрипта"_s, Insert::Append,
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
  group.captions = {{u"Скрипт"_s, caption}};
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
