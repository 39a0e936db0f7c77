#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The versions --gm takes, as they are written after it.
std::optional<GameMakerVersion> GameMakerNamed(const QString& name) {
  if (name == u"7"_s) return GameMakerVersion::Gm7;
  if (name == u"8.1"_s) return GameMakerVersion::Gm81;
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's own options are single-dash words (-platform, -stylesheet); read as
  // bundles of letters they would pass for -h or -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      Tr("Vestrel — редактор скриптов GML для Game Maker.") + u"\n\n"_s +
      Tr("Проверка скриптов без окон:") +
      u"\n  vestrel --check [--gm 7|8.1] [--project game [--extensions folder]] [--] "
      u"script..."_s);
  const QCommandLineOption help({u"h"_s, u"help"_s, u"?"_s}, Tr("Показать эту справку."));
  const QCommandLineOption version({u"v"_s, u"version"_s},
                                   Tr("Показать название и версию программы."));
  const QCommandLineOption no_splash(u"no-splash"_s,
                                     Tr("Запуститься без заставки, сразу с главным окном."));
  const QCommandLineOption check(
      u"check"_s,
      Tr("Не открывая окон, проверить синтаксис скриптов (одного или нескольких) и вывести "
         "каждую ошибку и каждое предупреждение строкой \"файл:строка:столбец: ошибка: текст\" "
         "(или \"предупреждение: текст\"). Код выхода: 0 — ошибок нет, 1 — есть ошибки, "
         "2 — какой-то файл не удалось прочитать."));
  const QCommandLineOption game_maker(
      u"gm"_s,
      Tr("Для --check: язык какого Game Maker проверять, 7 или 8.1. Без --gm — версия, "
         "выбранная в программе (Установки ввода → Версия Game Maker)."),
      u"7|8.1"_s);
  const QCommandLineOption project(
      u"project"_s,
      Tr("Для --check: проект игры (файл .gm6, .gmk, .gm81 или проект Game Maker 8.2), чьи "
         "скрипты, ресурсы и константы знать; вызов того, чего нет ни в игре, ни в Game "
         "Maker, — ошибка."),
      u"game"_s);
  const QCommandLineOption extensions(
      u"extensions"_s,
      Tr("Для --check с --project: папка расширений Game Maker (extensions), где искать "
         "описания (.ged) пакетов расширений, которые использует игра; их функции и "
         "константы тогда известны, и число аргументов их функций проверяется."),
      u"folder"_s);
  const QCommandLineOption open(
      u"open"_s,
      Tr("Открыть скрипт как любой другой файл: при закрытии окна он не записывается "
         "обратно."),
      u"script"_s);
  QCommandLineOption restore(u"restore"_s, QString(), u"copy"_s);
  restore.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption beside(u"beside"_s, QString());
  beside.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOptions(
      {help, version, no_splash, check, game_maker, project, extensions, open, restore, beside});
  parser.addPositionalArgument(
      u"script"_s,
      Tr("Скрипт, который открыть. Когда окно закрывается, текст записывается обратно "
         "в этот файл. С --check — скрипты, которые проверить. Имя, которое начинается "
         "с \"-\", ставится после \"--\"."),
      u"[--] [script]"_s);

  CommandLine result;
  auto fail = [&result, &parser](const QString& what) {
    result.request = CommandLine::Request::kError;
    result.message = what + u"\n\n"_s + parser.helpText();
  };
  const bool parsed = parser.parse(arguments);
  const bool checking = parser.isSet(check);
  result.without_display = parser.isSet(help) || parser.isSet(version) || checking ||
                           parser.isSet(game_maker) || parser.isSet(project) ||
                           parser.isSet(extensions);
  if (parser.isSet(help)) {
    result.request = CommandLine::Request::kHelp;
    result.message = parser.helpText();
  } else if (parser.isSet(version)) {
    result.request = CommandLine::Request::kVersion;
    result.message = u"Vestrel " VESTREL_VERSION "\n"_s;
  } else if (!parsed) {
    fail(parser.errorText());
  } else if (!checking && parser.isSet(open) && !parser.positionalArguments().isEmpty()) {
    fail(
        Tr("--open открывает скрипт, который не записывается обратно; скрипт для записи "
           "обратно с ним не указывается."));
  } else if (!checking && parser.isSet(game_maker)) {
    fail(Tr("--gm задаёт версию Game Maker только для --check."));
  } else if (!checking && parser.isSet(project)) {
    fail(Tr("--project задаёт проект игры только для --check."));
  } else if (parser.isSet(extensions) && (!checking || !parser.isSet(project))) {
    fail(Tr("--extensions задаёт папку расширений только для --check с --project."));
  } else if (checking) {
    result.check_files = parser.positionalArguments();
    if (parser.isSet(game_maker)) result.game_maker = GameMakerNamed(parser.value(game_maker));
    result.project_path = parser.value(project);
    result.extensions_path = parser.value(extensions);
    if (parser.isSet(game_maker) && !result.game_maker)
      fail(Tr("Неизвестная версия Game Maker \"%1\": после --gm ставится 7 или 8.1.")
               .arg(parser.value(game_maker)));
    else if (result.check_files.isEmpty())
      fail(Tr("Для --check не указан ни один файл."));
    else
      result.request = CommandLine::Request::kCheck;
  }
  result.splash = !parser.isSet(no_splash);
  result.open_path = parser.value(open);
  result.restore_copy = parser.value(restore);
  result.beside = parser.isSet(beside);
  // Only the first script counts; any further arguments are ignored.
  if (!parser.positionalArguments().isEmpty())
    result.script_path = parser.positionalArguments().constFirst();
  return result;
}

}  // namespace vestrel
