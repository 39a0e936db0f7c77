// The words of the checker's messages, in the language shown when they are
// shown: a change of language words the same problems anew.

#include "gml/Messages.h"

#include <algorithm>

#include "i18n/Tr.h"

namespace vestrel::gml {
namespace {

// What a function needs: "нужно 4 аргумента". Every kind is a whole text of
// its own, so that each language can word it.
QString Needed(int min, int max) {
  if (max < 0) return TrN("нужно не меньше %n аргументов", min);
  if (min == max) return TrN("нужно %n аргументов", min);
  // "от 1 до 2 аргументов": after "до" the noun always takes this form.
  return Tr("нужно от %1 до %2 аргументов").arg(min).arg(max);
}

}  // namespace

QString MessageText(const Diagnostic& d) {
  const QString& word = d.words[0];
  switch (d.message) {
    case Message::kUnexpectedEnd:
      return Tr("Неожиданный конец скрипта");
    case Message::kUnclosedString:
      return Tr("Строка не закрыта");
    case Message::kUnclosedComment:
      return Tr("Комментарий не закрыт");
    case Message::kBlockNotClosed:
      return Tr("Блок «%1» не закрыт").arg(word);
    case Message::kBracketNotClosed:
      return Tr("Скобка «%1» не закрыта").arg(word);
    case Message::kExtraClose:
      return Tr("Лишняя «%1»? Здесь закрыта скобка «%2» из строки %3")
          .arg(word, d.words[1])
          .arg(d.numbers[0]);
    case Message::kUnexpectedNumber:
      return Tr("Неожиданное число");
    case Message::kUnexpectedNumberInExpression:
      return Tr("Неожиданное число в выражении");
    case Message::kUnexpectedString:
      return Tr("Неожиданная строка");
    case Message::kUnexpectedStringInExpression:
      return Tr("Неожиданная строка в выражении");
    case Message::kUnexpectedWord:
      return Tr("Неожиданное слово «%1»").arg(word);
    case Message::kUnexpectedWordInExpression:
      return Tr("Неожиданное слово «%1» в выражении").arg(word);
    case Message::kUnexpectedSymbol:
      return Tr("Неожиданный символ «%1»").arg(word);
    case Message::kUnexpectedSymbolInExpression:
      return Tr("Неожиданный символ «%1» в выражении").arg(word);
    case Message::kUnexpectedBlockClose:
      return Tr("Неожиданный символ «}»: блок не открыт");
    case Message::kValueInDeclaration:
      return Tr("Неожиданный символ «%1»: var и globalvar не задают значение").arg(word);
    case Message::kTooDeep:
      return Tr("Слишком глубокая вложенность");
    case Message::kExpectedUntil:
      return Tr("Ожидается until");
    case Message::kExpectedVariableName:
      return Tr("Ожидается имя переменной");
    case Message::kExpectedAssignment:
      return Tr("Ожидается оператор присваивания");
    case Message::kExpectedOpenParenthesis:
      return Tr("Ожидается символ «(»");
    case Message::kExpectedCloseParenthesis:
      return Tr("Ожидается символ «)»");
    case Message::kExpectedCloseBracket:
      return Tr("Ожидается символ «]»");
    case Message::kExpectedOpenBrace:
      return Tr("Ожидается символ «{»");
    case Message::kExpectedColon:
      return Tr("Ожидается символ «:»");
    case Message::kExpectedCommaOrClose:
      return Tr("Ожидается «,» или «)»");
    case Message::kTooManyIndices:
      return Tr("Больше двух индексов массива");
    case Message::kTooManyArguments:
      return Tr("Больше %1 аргументов").arg(d.numbers[0]);
    case Message::kArgumentCount:
      return Tr("%1: %2, дано %3").arg(word, Needed(d.numbers[0], d.numbers[1])).arg(d.numbers[2]);
    case Message::kReadOnlyVariable:
      return Tr("Переменная %1 только для чтения: присваивание не действует").arg(word);
    case Message::kConstant:
      return Tr("%1 — константа: присвоить ей значение нельзя").arg(word);
    case Message::kOnlyInGm8:
      return Tr("%1 есть только в Game Maker 8 — выбрана версия 7").arg(word);
    case Message::kOnlyInGm7:
      return Tr("%1 есть только в Game Maker 7 — выбрана версия 8.1").arg(word);
    case Message::kUnknownFunction:
      return Tr("Неизвестная функция %1 — может быть, %2?").arg(word, d.words[1]);
    case Message::kUnknownScript:
      return Tr("Неизвестная функция или скрипт: %1").arg(word);
    case Message::kUnknownMaybeExtension:
      return Tr("Неизвестная функция или скрипт: %1 — если она из расширения, Vestrel её не "
                "знает: функций расширений %2 он не нашёл")
          .arg(word, d.words[1]);
    case Message::kAssignToResource:
      return Tr("%1 — имя ресурса игры: присвоить ему значение нельзя").arg(word);
  }
  return QString();
}

QString Summary(const std::vector<Diagnostic>& diagnostics) {
  if (diagnostics.empty()) return QString();
  const auto errors =
      std::count_if(diagnostics.begin(), diagnostics.end(),
                    [](const Diagnostic& d) { return d.severity == Severity::kError; });
  const qsizetype warnings = qsizetype(diagnostics.size()) - errors;
  const auto first = std::find_if(
      diagnostics.begin(), diagnostics.end(),
      [errors](const Diagnostic& d) { return errors == 0 || d.severity == Severity::kError; });
  const QString counts = errors == 0     ? Tr("Предупреждений: %1").arg(warnings)
                        : warnings == 0 ? Tr("Ошибок: %1").arg(errors)
                                        : Tr("Ошибок: %1, предупреждений: %2").arg(errors).arg(warnings);
  return Tr("%1 — строка %2: %3").arg(counts).arg(first->line).arg(MessageText(*first));
}

}  // namespace vestrel::gml
