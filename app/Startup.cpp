#include "app/Startup.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QSessionManager>
#include <QSettings>
#include <optional>

#include "actions/Palette.h"
#include "actions/PalettePage.h"
#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/StartupSequence.h"
#include "app/TerminationSignals.h"
#include "app/UserMessage.h"
#include "dictionary/DictionaryEntry.h"
#include "files/ScriptFile.h"
#include "i18n/Language.h"
#include "project/FolderProject.h"
#include "ui/FirstPaint.h"
#include "ui/WarmUp.h"
#include "ui/SvgArt.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"
#include "window/UserSettings.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>
#endif

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The desktop entry the installed program comes with; desktops find the
// program's name and icon through it.
constexpr char kDesktopFileName[] = "io.github.vestrel.Vestrel";

// The program's identity; the organisation and application names also name
// the user's settings file. Its title, "Vestrel" v1.0.1, is not made Qt's
// application display name, which X11 and Windows would append to every window
// title; the splash screen carries it as the window that task switchers list
// while the program starts, and message boxes carry it. The application name
// stays a plain word: it is the windows' class on X11, which the desktop entry
// refers to, and what --version prints.
void SetApplicationIdentity() {
  QCoreApplication::setOrganizationName(u"Vestrel"_s);
  QCoreApplication::setApplicationName(u"Vestrel"_s);
  QCoreApplication::setApplicationVersion(QStringLiteral(VESTREL_VERSION));
}

// One INI file per user, the same format on every platform.
QString UserSettingsFile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                   QCoreApplication::applicationName())
      .fileName();
}

const QString kProgramIcon = u":/pictures/vestrel.svg"_s;

// The pictures the first window draws: the splash screen's, or the main
// window's first palette page; the program icon goes on every window.
QStringList FirstPictures(bool splash) {
  QStringList pictures;
  if (splash) pictures << u":/pictures/splash.svg"_s;
  pictures << kProgramIcon;
  if (!splash) pictures << TabPictures(PaletteTabs().front());
  return pictures;
}

// The others, for when the first window is on screen: the first palette page
// after a splash, then the other pages, so that a page is ready when it is
// first turned to.
QStringList LaterPictures(bool splash) {
  QStringList pictures;
  for (const Tab& tab : PaletteTabs().subspan(splash ? 0 : 1)) pictures << TabPictures(tab);
  pictures.removeDuplicates();
  for (const QString& first : FirstPictures(splash)) pictures.removeAll(first);
  return pictures;
}

// The sizes window systems ask a scalable window icon for: X11 all four,
// Windows its small and large icon, 16 and 32 at 100 %.
const QList<int> kWindowIconSides{16, 32, 64, 128};

// The arguments as given, before the application object exists. On Windows
// argv holds them in the ANSI code page, which loses a Cyrillic path on an
// English system: they are read from the wide command line instead.
QStringList RawArguments(int argc, char** argv) {
  QStringList arguments;
#ifdef Q_OS_WIN
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
  }
#endif
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Gives the answers that need no window system. The check follows the Game
// Maker version chosen in the user's settings unless --gm says another; the
// settings are only read.
int AnswerWithoutDisplay(const CommandLine& command_line, const QString& settings_file) {
  switch (command_line.request) {
    case CommandLine::Request::kCheck:
      return RunCheckOnConsole(
          command_line.check_files,
          command_line.game_maker.value_or(
              UserSettings(settings_file).GameMaker().value_or(GameMakerVersion::Gm7)),
          command_line.project_path, command_line.extensions_path);
    case CommandLine::Request::kError:
      TellUser(command_line.message, true);
      return 1;
    default:
      TellUser(command_line.message, false);
      return 0;
  }
}

}  // namespace

int RunApplication(int argc, char** argv) {
  SetApplicationIdentity();

  const QString settings_file = UserSettingsFile();

  // Help, the version and the check need no screen, so they are answered
  // before Qt looks for one: they work on a machine without a display.
  const CommandLine early = ParseCommandLine(RawArguments(argc, argv));
  if (early.without_display) {
    const QCoreApplication app(argc, argv);  // names the program in the usage line
    ActiveLanguage::Instance().SetChoice(
        UserSettings(settings_file).UiLanguage().value_or(Language::System));
    return AnswerWithoutDisplay(ParseCommandLine(QCoreApplication::arguments()), settings_file);
  }

  // The pictures of the first window are read on a worker thread meanwhile;
  // whether that is the splash screen, the command line and the user's
  // settings tell.
  const bool splash = ShowsSplash(early.splash, settings_file);
  // Beside Qt's start: the folders around the script looked through for its
  // project (Game Maker's temporary folder may hold thousands of files),
  // fontconfig's set-up, and the index of the dictionary of the user's Game
  // Maker, which the hint list reads once a script is in.
  WarmUp warm_up(
      [script = early.script_path] {
        if (script.isEmpty()) return;
        LookForGameMaker82ProjectAhead(script);
        FindProjectAboveAhead(script);
      },
      [version = UserSettings(settings_file).GameMaker().value_or(GameMakerVersion::Gm7)] {
        IndexFor(version);
      });
  SvgPreload preload(FirstPictures(splash), LaterPictures(splash));

  QApplication app(argc, argv);
  preload.ApplicationStarted();
  for (const int side : kWindowIconSides) {
    const int pixels = qRound(side * qApp->devicePixelRatio());
    DrawSvgAhead(kProgramIcon, QSize(pixels, pixels));
  }
  // The first palette page's background and logo have sizes of their own,
  // known before the window is built.
  if (!splash)
    DrawPageAhead(PaletteTabs().front().background, PaletteTabs().front().logo,
                  qApp->devicePixelRatio());
  // The worker paints, so it must be done before the application goes.
  const auto stop_preload = qScopeGuard([&preload] { preload.Stop(); });
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  QApplication::setWindowIcon(SvgIcon(kProgramIcon));

  // The chosen language, with Qt's Russian words for its standard dialogs,
  // context menus and buttons when the texts are Russian.
  ActiveLanguage::Instance().SetChoice(
      UserSettings(settings_file).UiLanguage().value_or(Language::System));

  // Now without Qt's own options, which QApplication has taken out.
  const CommandLine command_line = ParseCommandLine(QCoreApplication::arguments());
  if (command_line.request != CommandLine::Request::kRun) {
    const bool failed = command_line.request == CommandLine::Request::kError;
    TellUser(command_line.message, failed);
    return failed ? 1 : 0;
  }

  // A request to end from outside the window (logout, a kill, Ctrl+C in a
  // terminal) keeps the unsaved text in its recovery copy; before the main
  // window exists there is nothing to keep.
  QPointer<MainWindow> window;
  std::optional<int> ended_early;
  auto end_from_outside = [&window, &ended_early](int exit_code) {
    if (window) {
      window->Session()->EndKeepingCopy(exit_code);
    } else {
      ended_early = exit_code;
      QCoreApplication::exit(exit_code);
    }
  };
  TerminationSignals signals_from_outside;
  QObject::connect(&signals_from_outside, &TerminationSignals::Received, &app,
                   [end_from_outside](int number) { end_from_outside(128 + number); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [end_from_outside](QSessionManager&) { end_from_outside(0); });

  // The windows use fonts from here on.
  warm_up.WaitForFonts();
  const std::unique_ptr<MainWindow> form =
      OpenWindows(StartupPlan{.script_path = command_line.script_path,
                              .splash = command_line.splash,
                              .beside = command_line.beside,
                              .settings_file = settings_file,
                              .on_screen = [&preload] { preload.Resume(); }});
  if (ended_early) return *ended_early;
  window = form.get();
  if (!command_line.open_path.isEmpty()) form->Session()->OpenScript(command_line.open_path);
  AfterFirstPaint(form.get(), [&window, copy = command_line.restore_copy] {
    if (!window) return;
    if (copy.isEmpty())
      window->Session()->OfferRecovery();
    else
      window->Session()->RestoreLeftCopy(copy);
  });
  return app.exec();
}

}  // namespace vestrel
