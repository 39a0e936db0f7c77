// Vestrel as Game Maker runs it: a real process started with a script path,
// edited with the keyboard, left through "Файл" > "Выход", and the script
// written back; a large script that loads behind the window; and files that
// are not text, which are refused and left alone. Needs Xvfb and xdotool;
// skipped where they are missing.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/FileHelpers.h"

using namespace Qt::StringLiterals;

namespace vestrel {

class ProcessTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    xvfb_path_ = QStandardPaths::findExecutable(u"Xvfb"_s);
    xdotool_path_ = QStandardPaths::findExecutable(u"xdotool"_s);
    if (xvfb_path_.isEmpty() || xdotool_path_.isEmpty()) QSKIP("needs Xvfb and xdotool");
    xvfb_.start(xvfb_path_, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x900x24"_s,
                             u"-nolisten"_s, u"tcp"_s});
    QVERIFY(xvfb_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), 10000);
    display_ = u":"_s + QString::fromLatin1(xvfb_.readLine().trimmed());
  }

  void cleanupTestCase() {
    if (xvfb_.state() == QProcess::NotRunning) return;
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }

  void editedScriptIsWrittenBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.gml"_s);
    QByteArray original;
    for (int b = 0; b < 256; ++b) {
      if (b != '\r' && b != '\n') original += char(b);
      if (b % 32 == 31) original += "\r\n";
    }
    WriteAll(path, original);

    QProcess vestrel;
    Start(vestrel, dir, path);
    QVERIFY(vestrel.waitForStarted());

    const QString window = FindWindow(vestrel, kMainWindowTitle);
    QVERIFY(!window.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    XdoTool({u"type"_s, u"--delay"_s, u"20"_s, u"// kept"_s});
    XdoTool({u"key"_s, u"Return"_s});

    // "Файл" is the first menu at the window's top left; its last item is "Выход".
    const QStringList geometry =
        XdoTool({u"getwindowgeometry"_s, u"--shell"_s, window}).split(u'\n', Qt::SkipEmptyParts);
    int x = 0;
    int y = 0;
    for (const QString& line : geometry) {
      if (line.startsWith(u"X="_s)) x = line.mid(2).toInt();
      if (line.startsWith(u"Y="_s)) y = line.mid(2).toInt();
    }
    XdoTool({u"mousemove"_s, QString::number(x + 20), QString::number(y + 8), u"click"_s, u"1"_s});
    QTest::qWait(300);
    XdoTool({u"key"_s, u"Up"_s});
    XdoTool({u"key"_s, u"Return"_s});

    QVERIFY(vestrel.waitForFinished(10000));
    QCOMPARE(vestrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vestrel.exitCode(), 0);
    QCOMPARE(ReadAll(path), QByteArray("// kept\r\n") + original);
  }

  // A 12 MB script: closed while it loads, it is left as it was; loaded to
  // the end, it is all there (LF line ends, so any write-back shows).
  void largeScriptLoadsWholeAndClosingMidLoadWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.gml"_s);
    QByteArray original;
    for (int i = 0; i < 200000; ++i)
      original += "    draw_text(x + 8, y + 16, \"\xd1\xf7\xb8\xf2: \" + string(score_" +
                  QByteArray::number(i) + "));\n";
    WriteAll(path, original);

    for (const bool to_the_end : {false, true}) {
      QProcess vestrel;
      Start(vestrel, dir, path);
      QVERIFY(vestrel.waitForStarted());
      const QString window = FindWindow(vestrel, kMainWindowTitle);
      QVERIFY(!window.isEmpty());
      // The title names the script once it has loaded.
      auto loaded = [&] { return XdoTool({u"getwindowname"_s, window}).startsWith(u"big.gml"_s); };
      if (to_the_end) {
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 60000);
      } else if (loaded()) {
        QSKIP("the script loaded before the window could be closed");
      }
      XdoTool({u"windowfocus"_s, u"--sync"_s, window});
      XdoTool({u"key"_s, u"ctrl+q"_s});  // Выход
      QVERIFY(vestrel.waitForFinished(30000));
      QCOMPARE(vestrel.exitCode(), 0);
      QCOMPARE(ReadAll(path), to_the_end ? QByteArray(original).replace("\n", "\r\n") : original);
      WriteAll(path, original);
    }
  }

  void nonTextIsRefusedAndLeftAlone_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("PNG") << u"picture.png"_s;
    QTest::newRow("program") << u"program.elf"_s;
  }
  void nonTextIsRefusedAndLeftAlone() {
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    const QString path = dir.filePath(fixture);
    QVERIFY(QFile::copy(QStringLiteral(VESTREL_TEST_DATA "/") + fixture, path));
    const QByteArray original = ReadAll(path);

    QProcess vestrel;
    Start(vestrel, dir, path);
    QVERIFY(vestrel.waitForStarted());
    const QString box = FindWindow(vestrel, u"^\"Vestrel\" v1\\.0$"_s);  // the error box
    QVERIFY(!box.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, box});
    XdoTool({u"key"_s, u"Return"_s});
    const QString window = FindWindow(vestrel, kMainWindowTitle);
    QVERIFY(!window.isEmpty());
    // Typed text and "Выход": a file that had been opened would be rewritten.
    // The text belongs to no file, so the question whether to save it comes
    // first: "Не сохранять" is the button after the default "Сохранить".
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    XdoTool({u"type"_s, u"--delay"_s, u"20"_s, u"x"_s});
    XdoTool({u"key"_s, u"ctrl+q"_s});
    const QString question = FindWindow(vestrel, u"^\"Vestrel\" v1\\.0$"_s);
    QVERIFY(!question.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, question});
    XdoTool({u"key"_s, u"Tab"_s, u"space"_s});
    QVERIFY(vestrel.waitForFinished(10000));
    QCOMPARE(vestrel.exitCode(), 0);
    QCOMPARE(ReadAll(path), original);
  }

 private:
  static inline const QString kMainWindowTitle = u"v 1\\.0\\.1"_s;

  void Start(QProcess& vestrel, const QTemporaryDir& dir, const QString& script) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display_);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // Its settings and recovery copies go to the temporary folder, not to the user's.
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
    vestrel.setProcessEnvironment(environment);
    vestrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), {u"--no-splash"_s, script});
  }

  // The first visible window of the process whose title matches `title`.
  QString FindWindow(const QProcess& vestrel, const QString& title) {
    return XdoTool({u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
                    QString::number(vestrel.processId()), u"--name"_s, title})
        .split(u'\n', Qt::SkipEmptyParts)
        .value(0);
  }

  QString XdoTool(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(xdotool_path_, arguments);
    if (!xdotool.waitForFinished(10000)) xdotool.kill();
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput());
  }

  QString xvfb_path_;
  QString xdotool_path_;
  QProcess xvfb_;
  QString display_;
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::ProcessTest)
#include "test_process.moc"
#include "tests/FileHelpers.h"
