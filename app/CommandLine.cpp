#include "app/CommandLine.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace vestrel {

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's own options are single-dash words (-platform, -stylesheet); read as
  // bundles of letters they would pass for -h or -v.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(u"Vestrel — редактор скриптов GML для Game Maker."_s);
  const QCommandLineOption help({u"h"_s, u"help"_s, u"?"_s}, u"Показать эту справку."_s);
  const QCommandLineOption version({u"v"_s, u"version"_s},
                                   u"Показать название и версию программы."_s);
  const QCommandLineOption no_splash(u"no-splash"_s,
                                     u"Запуститься без заставки, сразу с главным окном."_s);
  parser.addOptions({help, version, no_splash});
  parser.addPositionalArgument(
      u"script"_s,
      u"Скрипт, который открыть. Когда окно закрывается, текст записывается обратно "
      "в этот файл. Имя, которое начинается с \"-\", ставится после \"--\"."_s,
      u"[--] [script]"_s);

  CommandLine result;
  const bool parsed = parser.parse(arguments);
  if (parser.isSet(help)) {
    result.request = CommandLine::Request::kHelp;
    result.message = parser.helpText();
  } else if (parser.isSet(version)) {
    result.request = CommandLine::Request::kVersion;
    result.message = u"Vestrel " VESTREL_VERSION "\n"_s;
  } else if (!parsed) {
    result.request = CommandLine::Request::kError;
    result.message = parser.errorText() + u"\n\n"_s + parser.helpText();
  }
  result.splash = !parser.isSet(no_splash);
  // Only the first script counts; any further arguments are ignored.
  if (!parser.positionalArguments().isEmpty())
    result.script_path = parser.positionalArguments().constFirst();
  return result;
}

}  // namespace vestrel
