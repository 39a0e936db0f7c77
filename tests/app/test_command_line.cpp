// The command line: what each form of arguments asks for, and the program
// answering --help, --version and a wrong option as a real process.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/CommandLine.h"
#include "i18n/Language.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using Request = CommandLine::Request;

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
  return text.contains(cyrillic);
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<QString>("script");

    QTest::newRow("no arguments") << QStringList() << Request::kRun << true << QString();
    QTest::newRow("a script") << QStringList{u"a.gml"_s} << Request::kRun << true << u"a.gml"_s;
    QTest::newRow("empty first argument")
        << QStringList{QString()} << Request::kRun << true << QString();
    QTest::newRow("only the first script counts")
        << QStringList{u"a.gml"_s, u"b.gml"_s} << Request::kRun << true << u"a.gml"_s;
    QTest::newRow("--no-splash and a script")
        << QStringList{u"--no-splash"_s, u"a.gml"_s} << Request::kRun << false << u"a.gml"_s;
    QTest::newRow("--no-splash after the script")
        << QStringList{u"a.gml"_s, u"--no-splash"_s} << Request::kRun << false << u"a.gml"_s;
    QTest::newRow("-- alone, as the desktop entry starts it")
        << QStringList{u"--"_s} << Request::kRun << true << QString();
    QTest::newRow("-- before a name with a dash")
        << QStringList{u"--"_s, u"-x.gml"_s} << Request::kRun << true << u"-x.gml"_s;
    QTest::newRow("-- before a name like an option")
        << QStringList{u"--"_s, u"--no-splash"_s} << Request::kRun << true << u"--no-splash"_s;
    QTest::newRow("unknown option")
        << QStringList{u"--bogus"_s, u"a.gml"_s} << Request::kError << true << u"a.gml"_s;
    QTest::newRow("a dash name without --")
        << QStringList{u"-x.gml"_s} << Request::kError << true << QString();
    // Qt's options are words after one dash; read letter by letter, -reverse
    // would hold a -v.
    QTest::newRow("-reverse is no -v")
        << QStringList{u"-reverse"_s} << Request::kError << true << QString();
    QTest::newRow("--help") << QStringList{u"--help"_s} << Request::kHelp << true << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << Request::kHelp << true << QString();
    QTest::newRow("help among Qt's options")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"--help"_s} << Request::kHelp << true
        << u"offscreen"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << Request::kVersion << true
                               << QString();
    QTest::newRow("--help after -- is a name")
        << QStringList{u"--"_s, u"--help"_s} << Request::kRun << true << u"--help"_s;
    QTest::newRow("--check after -- is a name")
        << QStringList{u"--"_s, u"--check"_s} << Request::kRun << true << u"--check"_s;
  }
  void readsTheArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(bool, splash);
    QFETCH(QString, script);
    const CommandLine command_line = ParseCommandLine(QStringList{u"vestrel"_s} + arguments);
    QCOMPARE(command_line.request, request);
    QCOMPARE(command_line.splash, splash);
    QCOMPARE(command_line.script_path, script);
    QCOMPARE(command_line.without_display,
             request == Request::kHelp || request == Request::kVersion);
  }

  // --open and --restore: a script to open unbound and a recovery copy to
  // restore, as a window bound to Game Maker's script starts another
  // Vestrel; a name with a dash or an "=" stays whole.
  void readsWhatAnotherWindowIsStartedWith_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("restore");
    QTest::newRow("--open=") << QStringList{u"--no-splash"_s, u"--open=/a/-b=c.gml"_s}
                             << u"/a/-b=c.gml"_s << QString();
    QTest::newRow("--open NAME") << QStringList{u"--open"_s, u"-x.gml"_s} << u"-x.gml"_s
                                 << QString();
    QTest::newRow("--restore=") << QStringList{u"--no-splash"_s, u"--beside"_s,
                                               u"--restore=c.recovery"_s}
                                << QString() << u"c.recovery"_s;
  }
  void readsWhatAnotherWindowIsStartedWith() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, open);
    QFETCH(QString, restore);
    const CommandLine command_line = ParseCommandLine(QStringList{u"vestrel"_s} + arguments);
    QCOMPARE(command_line.request, Request::kRun);
    QCOMPARE(command_line.open_path, open);
    QCOMPARE(command_line.restore_copy, restore);
    QCOMPARE(command_line.beside, arguments.contains(u"--beside"_s));
    QVERIFY(command_line.script_path.isEmpty());  // nothing is written back
  }

  // A script to write back and one to open unbound cannot go together.
  void refusesOpenWithAScriptToWriteBack() {
    const CommandLine command_line =
        ParseCommandLine({u"vestrel"_s, u"--open=a.gml"_s, u"b.gml"_s});
    QCOMPARE(command_line.request, Request::kError);
    QVERIFY(command_line.message.contains(u"--open"_s));
  }

  // --check: the files to check in the order given, and the version --gm
  // names ("" for the one in the user's settings).
  void readsTheCheck_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("game_maker");

    QTest::newRow("one file") << QStringList{u"--check"_s, u"a.gml"_s} << QStringList{u"a.gml"_s}
                              << QString();
    QTest::newRow("files on both sides of --check")
        << QStringList{u"a.gml"_s, u"--check"_s, u"b.gml"_s, u"c.gml"_s}
        << QStringList{u"a.gml"_s, u"b.gml"_s, u"c.gml"_s} << QString();
    QTest::newRow("--gm 7") << QStringList{u"--check"_s, u"--gm"_s, u"7"_s, u"a.gml"_s}
                            << QStringList{u"a.gml"_s} << u"7"_s;
    QTest::newRow("--gm 8.1 after the files")
        << QStringList{u"--check"_s, u"a.gml"_s, u"b.gml"_s, u"--gm"_s, u"8.1"_s}
        << QStringList{u"a.gml"_s, u"b.gml"_s} << u"8.1"_s;
    QTest::newRow("--gm=8.1") << QStringList{u"--gm=8.1"_s, u"--check"_s, u"a.gml"_s}
                              << QStringList{u"a.gml"_s} << u"8.1"_s;
    QTest::newRow("-- before names with a dash")
        << QStringList{u"--check"_s, u"--gm"_s, u"7"_s, u"--"_s, u"-x.gml"_s, u"--gm"_s}
        << QStringList{u"-x.gml"_s, u"--gm"_s} << u"7"_s;
  }
  void readsTheCheck() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, game_maker);
    const CommandLine command_line = ParseCommandLine(QStringList{u"vestrel"_s} + arguments);
    QCOMPARE(command_line.request, Request::kCheck);
    QVERIFY(command_line.without_display);
    QCOMPARE(command_line.check_files, files);
    const std::optional<GameMakerVersion> version = command_line.game_maker;
    QCOMPARE(!version                            ? QString()
             : *version == GameMakerVersion::Gm7 ? u"7"_s
                                                 : u"8.1"_s,
             game_maker);
  }

  // A wrong check is an error told before any window system, with what was
  // wrong first and the usage after it.
  void refusesAWrongCheck_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told");

    QTest::newRow("no file") << QStringList{u"--check"_s} << u"не указан ни один файл"_s;
    QTest::newRow("the only name after --gm")
        << QStringList{u"--check"_s, u"--gm"_s, u"8.1"_s} << u"не указан ни один файл"_s;
    QTest::newRow("another version")
        << QStringList{u"--check"_s, u"--gm"_s, u"8"_s, u"a.gml"_s} << u"\"8\""_s;
    QTest::newRow("--gm=8.0") << QStringList{u"--check"_s, u"--gm=8.0"_s, u"a.gml"_s}
                              << u"\"8.0\""_s;
    QTest::newRow("a file taken for the version")
        << QStringList{u"--check"_s, u"--gm"_s, u"a.gml"_s} << u"\"a.gml\""_s;
    QTest::newRow("--gm without a value")
        << QStringList{u"--check"_s, u"a.gml"_s, u"--gm"_s} << u"'--gm'"_s;
    QTest::newRow("--gm without --check")
        << QStringList{u"--gm"_s, u"7"_s, u"a.gml"_s} << u"только для --check"_s;
    QTest::newRow("an unknown option")
        << QStringList{u"--check"_s, u"--bogus"_s, u"a.gml"_s} << u"'bogus'"_s;
    // Qt's options are not taken out before a check.
    QTest::newRow("Qt's options") << QStringList{u"-platform"_s, u"xcb"_s, u"--check"_s, u"a.gml"_s}
                                  << u"'platform'"_s;
  }
  void refusesAWrongCheck() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    const CommandLine command_line = ParseCommandLine(QStringList{u"vestrel"_s} + arguments);
    QCOMPARE(command_line.request, Request::kError);
    QVERIFY(command_line.without_display);
    QVERIFY2(command_line.message.section(u'\n', 0, 0).contains(told),
             qPrintable(command_line.message));
    QVERIFY(command_line.message.contains(u"--check [--gm 7|8.1]"_s));
  }

  // Run as a process on a machine with no display at all: help and the
  // version must come out on standard output all the same.
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"Vestrel 1.0.1\n"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << u"--no-splash"_s;
    QTest::newRow("-h among Qt's options")
        << QStringList{u"-platform"_s, u"xcb"_s, u"-h"_s} << u"--no-splash"_s;
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QProcess vestrel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
      environment.remove(name);
    vestrel.setProcessEnvironment(environment);
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), arguments);
    QVERIFY(vestrel.waitForFinished());
    QCOMPARE(vestrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vestrel.exitCode(), 0);
    QString out = QString::fromLocal8Bit(vestrel.readAllStandardOutput());
#ifdef Q_OS_WIN
    out.replace(u"\r\n"_s, u"\n"_s);  // lines printed on Windows end as text lines do there
#endif
    QVERIFY2(out.contains(expected), qPrintable(out));
  }

  // With English chosen the help and the complaints about the arguments are
  // English through and through; Russian comes back with Russian.
  void speaksTheChosenLanguage() {
    ActiveLanguage::Instance().SetChoice(Language::English);
    const QString help = ParseCommandLine({u"vestrel"_s, u"--help"_s}).message;
    const QString refused = ParseCommandLine({u"vestrel"_s, u"--check"_s}).message;
    const QString wrong_version =
        ParseCommandLine({u"vestrel"_s, u"--check"_s, u"--gm=8"_s, u"a.gml"_s}).message;
    ActiveLanguage::Instance().SetChoice(Language::Russian);
    QVERIFY2(!HasCyrillic(help), qPrintable(help));
    QVERIFY2(help.contains(u"Show this help."_s), qPrintable(help));
    QVERIFY2(help.contains(u"\"file:line:column: error: text\""_s), qPrintable(help));
    QVERIFY2(!HasCyrillic(refused), qPrintable(refused));
    QVERIFY(refused.startsWith(u"No file given to --check.\n"_s));
    QVERIFY(wrong_version.startsWith(u"Unknown Game Maker version \"8\": --gm takes 7 or 8.1."_s));
    QVERIFY(
        ParseCommandLine({u"vestrel"_s, u"--help"_s}).message.contains(u"Показать эту справку."_s));
  }

  // The program answers --help in the language of the user's settings.
  void helpFollowsTheSettings() {
#ifdef Q_OS_WIN
    QSKIP("the settings live in the user's application data folder, which no variable moves");
#endif
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.filePath(u"config/Vestrel"_s)));
    QFile settings(home.filePath(u"config/Vestrel/Vestrel.ini"_s));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[ui]\nlanguage=english\n");
    settings.close();
    QProcess vestrel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    vestrel.setProcessEnvironment(environment);
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), {u"--help"_s});
    QVERIFY(vestrel.waitForFinished());
    QCOMPARE(vestrel.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(vestrel.readAllStandardOutput());
    QVERIFY2(help.contains(u"--no-splash"_s), qPrintable(help));
    QVERIFY2(!HasCyrillic(help), qPrintable(help));
  }

  void wrongOptionFailsWithQtOptionsAccepted() {
    QProcess vestrel;
#ifdef Q_OS_WIN
    const QString platform = u"windows"_s;  // the program carries no other
#else
    const QString platform = u"offscreen"_s;
#endif
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), {u"-platform"_s, platform, u"--bogus"_s});
    QVERIFY(vestrel.waitForFinished());
    QCOMPARE(vestrel.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(vestrel.readAllStandardError());
    // Qt's own words, in Russian with Qt's translation: «bogus» or 'bogus'.
    QVERIFY2(errors.contains(u"bogus"_s), qPrintable(errors));
    QVERIFY2(!errors.contains(u"platform"_s), qPrintable(errors));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::CommandLineTest)
#include "test_command_line.moc"
