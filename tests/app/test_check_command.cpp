// vestrel --check as a real process on a machine without a display: the
// lines it prints for each file, its exit status, the Game Maker version it
// follows, and that it leaves the user's settings alone.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/support/ExtensionWriter.h"
#include "tests/support/FileHelpers.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QString kCorpus = QStringLiteral(VESTREL_CORPUS);
const QString kPicture = QStringLiteral(VESTREL_TEST_DATA "/picture.png");

// Ten arguments: Game Maker 7's sprite_create_from_screen, two too many for 8.1's.
const QByteArray kScreenCall = "s = sprite_create_from_screen(0, 0, 8, 8, 0, 0, 0, 0, 0, 0)\r\n";
const QString kScreenError =
    u"screen.gml:1:5: ошибка: sprite_create_from_screen: нужно 8 аргументов, дано 10"_s;

struct Result {
  int status = -1;
  QString out;
  QString err;
};

}  // namespace

class CheckCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    WriteAll(dir_->filePath(u"good.gml"_s), "a = 1;\r\nb = a + 2;\r\n");
    WriteAll(dir_->filePath(u"warn.gml"_s), "fps = 30\r\n");
    // Code page 1251 in the comment, CR LF line ends, two errors and a warning.
    WriteAll(dir_->filePath(u"bad.gml"_s),
             "// \xef\xf0\xee\xe2\xe5\xf0\xea\xe0\r\nif (x > 1 {\r\n  y = 2;\r\n}\r\n"
             "draw_sprit(0, 0, 0);\r\nz = 3 +;\r\n");
    // Formatting splits the second line into runs; the paragraphs are the lines.
    WriteAll(dir_->filePath(u"script.rtf"_s),
             "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0 a = 1;\\par {\\b b} = (\\par}");
    WriteAll(dir_->filePath(u"screen.gml"_s), kScreenCall);
    // UTF-8 with LF: the column counts characters, the emoji one of them.
    WriteAll(dir_->filePath(u"utf8.gml"_s), u"// ок\ns = \"Привет 🎮\" +;\n"_s.toUtf8());
  }

  void printsEachProblem_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("refused");  // what each line on standard error names
    QTest::addColumn<int>("status");

    const QStringList bad{
        u"bad.gml:2:11: ошибка: Ожидается символ «)»"_s,
        u"bad.gml:5:1: предупреждение: Неизвестная функция draw_sprit — может быть, draw_sprite?"_s,
        u"bad.gml:6:8: ошибка: Неожиданный символ «;» в выражении"_s};
    const QString warn =
        u"warn.gml:1:1: предупреждение: Переменная fps только для чтения: присваивание не действует"_s;
    QTest::newRow("clean") << QStringList{u"--check"_s, u"good.gml"_s} << QStringList()
                           << QStringList() << 0;
    QTest::newRow("warnings only")
        << QStringList{u"--check"_s, u"warn.gml"_s} << QStringList{warn} << QStringList() << 0;
    QTest::newRow("errors") << QStringList{u"--check"_s, u"bad.gml"_s} << bad << QStringList() << 1;
    QTest::newRow("UTF-8: columns in characters")
        << QStringList{u"--check"_s, u"utf8.gml"_s}
        << QStringList{u"utf8.gml:2:17: ошибка: Неожиданный символ «;» в выражении"_s}
        << QStringList() << 1;
    QTest::newRow("RTF, read by its paragraphs")
        << QStringList{u"--check"_s, u"script.rtf"_s}
        << QStringList{u"script.rtf:2:5: ошибка: Скобка «(» не закрыта"_s} << QStringList() << 1;
    QTest::newRow("every file checked, in order; unreadable wins over errors")
        << QStringList{u"--check"_s,     u"good.gml"_s, u"bad.gml"_s,
                       u"missing.gml"_s, kPicture,      u"warn.gml"_s}
        << bad + QStringList{warn} << QStringList{u"\"missing.gml\""_s, u"Это не текст"_s} << 2;
    QTest::newRow("a folder is unreadable")
        << QStringList{u"--check"_s, u"."_s} << QStringList() << QStringList{u"папка"_s} << 2;
    QTest::newRow("--gm 7: ten arguments are right")
        << QStringList{u"--check"_s, u"--gm"_s, u"7"_s, u"screen.gml"_s} << QStringList()
        << QStringList() << 0;
    QTest::newRow("--gm=8.1: ten arguments are two too many")
        << QStringList{u"--check"_s, u"screen.gml"_s, u"--gm=8.1"_s} << QStringList{kScreenError}
        << QStringList() << 1;
    QTest::newRow("no settings: Game Maker 7")
        << QStringList{u"--check"_s, u"screen.gml"_s} << QStringList() << QStringList() << 0;
  }
  void printsEachProblem() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, refused);
    QFETCH(int, status);
    const Result result = Run(arguments);
    QCOMPARE(result.out, printed.isEmpty() ? QString() : printed.join(u'\n') + u'\n');
    const QStringList errors = result.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), refused.size());
    for (qsizetype i = 0; i < refused.size(); ++i)
      QVERIFY2(errors[i].contains(refused[i]), qPrintable(errors[i]));
    QCOMPARE(result.status, status);
  }

  // Scripts whose first bytes a sniffer's magic takes for a module, a
  // program or an archive are checked like any other, and are clean; a
  // picture is still refused with its kind named.
  void checksTextThatMagicMistakes() {
    QStringList arguments{u"--check"_s};
    for (const MistakenText& text : MistakenTexts()) {
      const QString name = QString::fromLatin1(text.row).replace(u' ', u'_') + u".gml"_s;
      WriteAll(dir_->filePath(name), text.bytes);
      arguments << name;
    }
    Result result = Run(arguments);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 0);

    QVERIFY(QFile::copy(QStringLiteral(VESTREL_TEST_DATA "/picture.png"),
                        dir_->filePath(u"picture.gml"_s)));
    result = Run({u"--check"_s, u"picture.gml"_s, u"good.gml"_s});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(u"image/png"_s), qPrintable(result.err));
  }

  // Mistakes in asking for a check are told without a display as well.
  void refusesAWrongRequest_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("told");
    QTest::newRow("no file") << QStringList{u"--check"_s, u"--gm"_s, u"7"_s}
                             << u"не указан ни один файл"_s;
    QTest::newRow("another version")
        << QStringList{u"--check"_s, u"--gm"_s, u"8"_s, u"good.gml"_s} << u"\"8\""_s;
    QTest::newRow("--gm without --check")
        << QStringList{u"--gm"_s, u"8.1"_s, u"good.gml"_s} << u"только для --check"_s;
    QTest::newRow("--project without --check")
        << QStringList{u"--project"_s, u"game"_s, u"good.gml"_s} << u"только для --check"_s;
    QTest::newRow("--extensions without --project")
        << QStringList{u"--check"_s, u"--extensions"_s, u"ext"_s, u"good.gml"_s}
        << u"только для --check с --project"_s;
  }
  void refusesAWrongRequest() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, told);
    const Result result = Run(arguments);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(told), qPrintable(result.err));
    QVERIFY2(result.err.contains(u"--check [--gm 7|8.1]"_s), qPrintable(result.err));
  }

  // --project checks the calls against the game's own names, and
  // --extensions against its packages' functions; a project that cannot be
  // read, or an extensions folder that is not there, is told, and nothing is
  // checked.
  void checksAgainstAProject() {
    QVERIFY(QDir(dir_->path()).mkpath(u"game/scripts"_s));
    QVERIFY(QDir(dir_->path()).mkpath(u"game/settings"_s));
    QVERIFY(QDir(dir_->path()).mkpath(u"extensions"_s));
    WriteAll(dir_->filePath(u"game/Game.gm82"_s), "");
    WriteAll(dir_->filePath(u"game/scripts/index.yyd"_s), "scr_jump\n");
    WriteAll(dir_->filePath(u"game/settings/extensions.txt"_s), "Pack\n");
    testing::ExtensionWriter pack;
    pack.files = {{u"pack.dll"_s, {{u"pack_call"_s, 2}}, {}}};
    WriteAll(dir_->filePath(u"extensions/Pack.ged"_s), pack.Write());
    WriteAll(dir_->filePath(u"calls.gml"_s), "scr_jump();\nscr_jmup();\npack_call(1);\n");
    Result result =
        Run({u"--check"_s, u"--gm"_s, u"8.1"_s, u"--project"_s, u"game"_s, u"calls.gml"_s});
    QCOMPARE(result.out,
             u"calls.gml:2:1: предупреждение: Неизвестная функция или скрипт: scr_jmup — если "
             u"она из расширения, Vestrel её не знает: функций расширений Pack он не нашёл\n"
             u"calls.gml:3:1: предупреждение: Неизвестная функция или скрипт: pack_call — если "
             u"она из расширения, Vestrel её не знает: функций расширений Pack он не нашёл\n"_s);
    QCOMPARE(result.status, 0);
    result = Run({u"--check"_s, u"--gm"_s, u"8.1"_s, u"--project"_s, u"game"_s, u"--extensions"_s,
                  u"extensions"_s, u"calls.gml"_s});
    QCOMPARE(result.out,
             u"calls.gml:2:1: ошибка: Неизвестная функция или скрипт: scr_jmup\n"
             u"calls.gml:3:1: ошибка: pack_call: нужно 2 аргумента, дано 1\n"_s);
    QCOMPARE(result.status, 1);
    result = Run(
        {u"--check"_s, u"--project"_s, u"game"_s, u"--extensions"_s, u"nowhere"_s, u"calls.gml"_s});
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(u"Нет папки расширений «nowhere»"_s), qPrintable(result.err));
    QCOMPARE(result.status, 2);
    WriteAll(dir_->filePath(u"broken.gmk"_s), "not a project");
    result = Run({u"--check"_s, u"--project"_s, u"broken.gmk"_s, u"calls.gml"_s});
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(u"не файл проекта"_s), qPrintable(result.err));
    QCOMPARE(result.status, 2);
  }

  // Without --gm the check follows the version chosen in the program, and
  // reading the settings writes nothing to them.
  void followsTheSettings() {
#ifdef Q_OS_WIN
    QSKIP("the settings live in the user's application data folder, which no variable moves");
#endif
    const QString settings = dir_->filePath(u"config/Vestrel/Vestrel.ini"_s);
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    const QByteArray chosen = "[language]\ngame_maker=8.1\n";
    WriteAll(settings, chosen);

    Result result = Run({u"--check"_s, u"screen.gml"_s});
    QCOMPARE(result.out, kScreenError + u'\n');
    QCOMPARE(result.status, 1);
    result = Run({u"--check"_s, u"--gm"_s, u"7"_s, u"screen.gml"_s});
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 0);

    QCOMPARE(ReadAll(settings), chosen);
    QCOMPARE(QDir(dir_->filePath(u"config"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"Vestrel"_s});
    QCOMPARE(QDir(QFileInfo(settings).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Vestrel.ini"_s});
  }

  // With English chosen in the settings the lines are English, the file
  // names and the code as they are.
  void speaksTheChosenLanguage() {
#ifdef Q_OS_WIN
    QSKIP("the settings live in the user's application data folder, which no variable moves");
#endif
    const QString settings = dir_->filePath(u"config/Vestrel/Vestrel.ini"_s);
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    WriteAll(settings, "[ui]\nlanguage=english\n");
    const Result result = Run({u"--check"_s, u"bad.gml"_s});
    QCOMPARE(result.out,
             u"bad.gml:2:11: error: Expected “)”\n"
             "bad.gml:5:1: warning: Unknown function draw_sprit — did you mean draw_sprite?\n"
             "bad.gml:6:8: error: Unexpected symbol “;” in expression\n"_s);
    QCOMPARE(result.status, 1);
  }

  // The real scripts, each in the version it was written for, are clean.
  void corpusScriptsAreClean() {
    const QDir corpus(kCorpus);
    const QStringList scripts = corpus.entryList({u"*.gml"_s}, QDir::Files);
    if (scripts.isEmpty()) QSKIP("the corpus of real scripts is not there");
    // The gmlscripts collection is of Game Maker 7's time, the rest of 8's.
    QStringList gm7{u"--check"_s, u"--gm"_s, u"7"_s, u"--"_s};
    QStringList gm81{u"--check"_s, u"--gm"_s, u"8.1"_s, u"--"_s};
    for (const QString& script : scripts)
      (script.startsWith(u"gmlscripts__"_s) ? gm7 : gm81) << corpus.filePath(script);
    for (const QStringList& arguments : {gm7, gm81}) {
      const Result result = Run(arguments);
      QCOMPARE(result.out, QString());
      QCOMPARE(result.err, QString());
      QCOMPARE(result.status, 0);
    }
  }

 private:
  // Runs vestrel in the temporary folder, with its settings there and no
  // display to be had: a window system would fail to start.
  Result Run(const QStringList& arguments) {
    QProcess vestrel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, dir_->filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, dir_->filePath(u"data"_s));
    vestrel.setProcessEnvironment(environment);
    vestrel.setWorkingDirectory(dir_->path());
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), arguments);
    Result result;
    if (!vestrel.waitForFinished(60000)) {
      vestrel.kill();
      vestrel.waitForFinished();
    } else if (vestrel.exitStatus() == QProcess::NormalExit) {
      result.status = vestrel.exitCode();  // a crash keeps -1
    }
    result.out = QString::fromUtf8(vestrel.readAllStandardOutput());
    result.err = QString::fromUtf8(vestrel.readAllStandardError());
#ifdef Q_OS_WIN
    // Lines printed on Windows end as text lines do there.
    result.out.replace(u"\r\n"_s, u"\n"_s);
    result.err.replace(u"\r\n"_s, u"\n"_s);
#endif
    return result;
  }

  std::unique_ptr<QTemporaryDir> dir_;  // afresh for each test
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::CheckCommandTest)
#include "test_check_command.moc"
