// Vestrel as Game Maker runs it: a real process started with a script path,
// edited with the keyboard, left through "Файл" > "Выход", and the script
// written back; a large script that loads behind the window; and files that
// are not text, which are refused and left alone. Needs Xvfb and xdotool;
// skipped where they are missing.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "recovery/RecoveryCopy.h"
#include "tests/support/FileHelpers.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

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
      QCOMPARE(ReadAll(path), original);  // whole, its LF line ends kept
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
    const QString box = FindWindow(vestrel, u"^\"Vestrel\" v1\\.0\\.1$"_s);  // the error box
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
    const QString question = FindWindow(vestrel, u"^\"Vestrel\" v1\\.0\\.1$"_s);
    QVERIFY(!question.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, question});
    XdoTool({u"key"_s, u"Tab"_s, u"space"_s});
    QVERIFY(vestrel.waitForFinished(10000));
    QCOMPARE(vestrel.exitCode(), 0);
    QCOMPARE(ReadAll(path), original);
  }

  // Killed while typing, Vestrel costs at most the last moments of it:
  // started again on the script, it offers the text back. Meanwhile a
  // second Vestrel on the same script is offered nothing, since the copy
  // belongs to a living window.
  void killedWindowsTextIsOfferedBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.gml"_s);
    WriteAll(path, "a\r\n");
    QProcess first;
    Start(first, dir, path);
    const QString window = FindWindow(first, kMainWindowTitle);
    QVERIFY(!window.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    XdoTool({u"key"_s, u"ctrl+End"_s});
    const QString before = u" = 1; // kept"_s;
    XdoTool({u"type"_s, u"--delay"_s, u"20"_s, before});
    QTRY_VERIFY_WITH_TIMEOUT(!RecoveryCopies(dir).isEmpty(), 2000);

    QProcess second;
    Start(second, dir, path);
    QVERIFY(!FindWindow(second, kMainWindowTitle).isEmpty());
    QTest::qWait(1000);
    QVERIFY(VisibleWindows(second, kBoxTitle).isEmpty());
    second.kill();
    second.waitForFinished(5000);

    // Typed at 20 characters a second, then killed the moment the last key is in.
    constexpr int kKeyDelay = 50;
    const QString typed = u"abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"_s;
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    XdoTool({u"type"_s, u"--delay"_s, QString::number(kKeyDelay), typed});
    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QCOMPARE(ReadAll(path), QByteArray("a\r\n"));

    QProcess third;
    Start(third, dir, path);
    const QString question = FindWindow(third, kBoxTitle);
    QVERIFY(!question.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, question});
    XdoTool({u"key"_s, u"Return"_s});  // "Восстановить"
    const QString restored = FindWindow(third, kMainWindowTitle);
    XdoTool({u"windowfocus"_s, u"--sync"_s, restored});
    XdoTool({u"key"_s, u"ctrl+q"_s});  // written back, as the text is now unsaved
    QVERIFY(third.waitForFinished(10000));
    const QString written = QString::fromLatin1(ReadAll(path));
    const QString start = u"a\r\n"_s + before;
    QVERIFY2(written.startsWith(start) && written.endsWith(u"\r\n"_s), qPrintable(written));
    const QString received = written.mid(start.size()).chopped(2);
    QVERIFY2(typed.startsWith(received), qPrintable(received));
    const qsizetype lost = typed.size() - received.size();
    qInfo("Killed while typing: %lld of %lld characters lost, about %lld ms of typing",
          qlonglong(lost), qlonglong(typed.size()), qlonglong(lost * kKeyDelay));
    QVERIFY(lost * kKeyDelay <= 2000);
    QVERIFY(RecoveryCopies(dir).isEmpty());
  }

  // A request to end from outside ends Vestrel within 2 s with the text in
  // its recovery copy, and does not write the script back.
  void signalsKeepTheTextAndWriteNothingBack_data() {
    QTest::addColumn<int>("signal");
#ifdef Q_OS_UNIX
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
#endif
  }
  void signalsKeepTheTextAndWriteNothingBack() {
#ifdef Q_OS_UNIX
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"script.gml"_s);
    WriteAll(path, "a\r\n");
    QProcess vestrel;
    Start(vestrel, dir, path);
    const QString window = FindWindow(vestrel, kMainWindowTitle);
    QVERIFY(!window.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    XdoTool({u"type"_s, u"--delay"_s, u"20"_s, u"xyz"_s});
    QTest::qWait(100);
    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(vestrel.processId()), signal);
    QVERIFY(vestrel.waitForFinished(2000));
    qInfo("Ended %lld ms after the signal", qlonglong(ending.elapsed()));
    QCOMPARE(vestrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vestrel.exitCode(), 128 + signal);
    QCOMPARE(ReadAll(path), QByteArray("a\r\n"));
    const QStringList copies = RecoveryCopies(dir);
    QCOMPARE(copies.size(), 1);
    QString why;
    const std::optional<RecoveryRecord> copy = DecodeRecoveryRecord(ReadAll(copies[0]), &why);
    QVERIFY2(copy, qPrintable(why));
    QCOMPARE(copy->text, u"xyza\n"_s);
#endif
  }

  // Started on Game Maker's script, Vestrel keeps it: "Новый", "Открыть...",
  // a recent file and a restored copy of another text each show in another
  // Vestrel of their own, and Выход hands back exactly the script's text, as
  // it was or as typed.
  void boundScriptStaysWhenOtherTextsOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");  // how the other window's title begins
    QTest::addColumn<bool>("typed");
    QTest::newRow("Новый") << u"new"_s << u"\"Vestrel\" v"_s << false;
    QTest::newRow("Открыть..., typed") << u"open"_s << u"other\\.gml"_s << true;
    QTest::newRow("Недавние файлы") << u"recent"_s << u"other\\.gml"_s << false;
    QTest::newRow("Восстановить..., typed") << u"restore"_s << u"other\\.gml"_s << true;
  }
  void boundScriptStaysWhenOtherTextsOpen() {
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QFETCH(bool, typed);
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.gml"_s);
    const QString other = dir.filePath(u"other.gml"_s);
    const QByteArray original =
        "// \xd1\xea\xf0\xe8\xef\xf2 \xe8\xe3\xf0\xfb\r\nif (hp <= 0) {\r\n    "
        "instance_destroy();\r\n}\r\n";
    WriteAll(script, original);
    WriteAll(other, "other = 2;\r\n");
    if (command == u"recent") {
      QDir().mkpath(dir.filePath(u"config/Vestrel"_s));
      WriteAll(dir.filePath(u"config/Vestrel/Vestrel.ini"_s),
               "[files]\nrecent=" + other.toUtf8() + "\n");
    }
    if (command == u"restore") {
      const QString folder = dir.filePath(u"data/Vestrel/Vestrel/recovery"_s);
      QDir().mkpath(folder);
      WriteAll(folder + u"/left.recovery"_s,
               EncodeRecoveryRecord({other, QByteArray(), QDateTime::currentDateTimeUtc(),
                                     u"other = 3;"_s, std::nullopt}));
    }

    QProcess vestrel;
    Start(vestrel, dir, script);
    const QString window = FindWindow(vestrel, kMainWindowTitle);
    QVERIFY(!window.isEmpty());
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    if (typed) {
      XdoTool({u"type"_s, u"--delay"_s, u"20"_s, u"// kept"_s});
      XdoTool({u"key"_s, u"Return"_s});
    }
    // The File menu (F10); its items in order: Новый, Открыть..., Сохранить,
    // Сохранить как..., Кодировка, Восстановить..., Недавние файлы.
    auto file_menu_item = [this](int item) {
      XdoTool({u"key"_s, u"F10"_s});
      QTest::qWait(300);
      for (int i = 0; i <= item; ++i) XdoTool({u"key"_s, u"Down"_s});
    };
    if (command == u"new") {
      XdoTool({u"key"_s, u"ctrl+n"_s});
    } else if (command == u"open") {
      XdoTool({u"key"_s, u"ctrl+o"_s});
      QTest::qWait(1000);  // the file dialog, its name field focused
      XdoTool({u"key"_s, u"ctrl+a"_s});
      XdoTool({u"type"_s, u"--delay"_s, u"10"_s, other});
      XdoTool({u"key"_s, u"Return"_s});
    } else if (command == u"recent") {
      file_menu_item(6);
      XdoTool({u"key"_s, u"Right"_s});
      QTest::qWait(300);
      XdoTool({u"key"_s, u"Return"_s});
    } else {
      file_menu_item(5);
      XdoTool({u"key"_s, u"Return"_s});  // the list of copies
      QTest::qWait(1000);
      XdoTool({u"key"_s, u"Return"_s});  // "Восстановить в другом окне"
    }

    // The other window: another process's, named for the other text.
    QString other_window;
    qint64 other_pid = 0;
    QElapsedTimer waiting;
    waiting.start();
    while (other_pid == 0 && waiting.elapsed() < 20000) {
      QTest::qWait(200);
      for (const QString& found :
           XdoTool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^("_s + shown + u")"_s})
               .split(u'\n', Qt::SkipEmptyParts)) {
        const qint64 pid = XdoTool({u"getwindowpid"_s, found}).trimmed().toLongLong();
        if (pid != 0 && pid != vestrel.processId()) {
          other_window = found;
          other_pid = pid;
        }
      }
    }
    QVERIFY2(other_pid != 0, "no other Vestrel window");
    if (command == u"restore")
      QVERIFY(XdoTool({u"getwindowname"_s, other_window}).startsWith(u"other.gml*"_s));
#ifdef Q_OS_UNIX
    ::kill(pid_t(other_pid), SIGKILL);
#endif

    // The bound window is as it was, and Выход writes back its text only.
    QVERIFY(XdoTool({u"getwindowname"_s, window})
                .startsWith(typed ? u"script.gml*"_s : u"script.gml "_s));
    XdoTool({u"windowfocus"_s, u"--sync"_s, window});
    XdoTool({u"key"_s, u"ctrl+q"_s});
    QVERIFY(vestrel.waitForFinished(10000));
    QCOMPARE(vestrel.exitCode(), 0);
    QCOMPARE(ReadAll(script), typed ? "// kept\r\n" + original : original);
    QCOMPARE(ReadAll(other), QByteArray("other = 2;\r\n"));
  }

  // At twice the scale the 1280x900 screen is 640x450: smaller than the
  // classic window. It opens inside the screen, its menus in reach.
  void windowFitsAScaledScreen() {
    QTemporaryDir dir;
    QProcess vestrel;
    Start(vestrel, dir, QString(), u"2"_s);
    const QString window = FindWindow(vestrel, kMainWindowTitle);
    QVERIFY(!window.isEmpty());
    QTest::qWait(500);  // the window settles
    QMap<QString, int> geometry;
    for (const QString& line :
         XdoTool({u"getwindowgeometry"_s, u"--shell"_s, window}).split(u'\n', Qt::SkipEmptyParts))
      geometry.insert(line.section(u'=', 0, 0), line.section(u'=', 1).toInt());
    const QRect placed(geometry[u"X"_s], geometry[u"Y"_s], geometry[u"WIDTH"_s],
                       geometry[u"HEIGHT"_s]);
    QVERIFY2(QRect(0, 0, 1280, 900).contains(placed), qPrintable(QVariant(placed).toString()));
    vestrel.kill();
    vestrel.waitForFinished(5000);
  }

  // Under a real window manager, at twice the scale on a 1280x1024 screen
  // (640x512, smaller than the classic window), the window's frame, title bar
  // and all, is on the screen: at a first start, and placed by the settings
  // of an earlier one low on the screen or right at its top.
  void frameFitsUnderAWindowManager() {
    const QString openbox = QStandardPaths::findExecutable(u"openbox"_s);
    const QString xprop = QStandardPaths::findExecutable(u"xprop"_s);
    const QString xwininfo = QStandardPaths::findExecutable(u"xwininfo"_s);
    if (openbox.isEmpty() || xprop.isEmpty() || xwininfo.isEmpty())
      QSKIP("needs openbox, xprop and xwininfo");
    QProcess screen;
    screen.start(xvfb_path_, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                              u"-nolisten"_s, u"tcp"_s});
    QVERIFY(screen.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(screen.canReadLine(), 10000);
    const QString display = u":"_s + QString::fromLatin1(screen.readLine().trimmed());
    const auto stop = qScopeGuard([&screen] {
      screen.terminate();
      screen.waitForFinished(5000);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display);
    auto run = [&environment](const QString& program, const QStringList& arguments) {
      QProcess process;
      process.setProcessEnvironment(environment);
      process.start(program, arguments);
      if (!process.waitForFinished(10000)) process.kill();
      return QString::fromLocal8Bit(process.readAllStandardOutput());
    };
    QProcess manager;
    manager.setProcessEnvironment(environment);
    manager.start(openbox, {});
    const auto stop_manager = qScopeGuard([&manager] {
      manager.kill();
      manager.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(
        run(xprop, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains(u"window id"_s), 10000);

    for (const QByteArray& settings :
         {QByteArray(), QByteArray("[window]\ngeometry=@Rect(100 200 632 300)\n"),
          QByteArray("[window]\ngeometry=@Rect(0 0 632 495)\n")}) {
      QTemporaryDir dir;
      if (!settings.isEmpty()) {
        QDir().mkpath(dir.filePath(u"config/Vestrel"_s));
        WriteAll(dir.filePath(u"config/Vestrel/Vestrel.ini"_s), settings);
      }
      QProcessEnvironment vestrel_environment = environment;
      vestrel_environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
      vestrel_environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
      vestrel_environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
      vestrel_environment.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
      QProcess vestrel;
      vestrel.setProcessEnvironment(vestrel_environment);
      vestrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), {u"--no-splash"_s});
      const auto stop_vestrel = qScopeGuard([&vestrel] {
        vestrel.kill();
        vestrel.waitForFinished(5000);
      });
      // xdotool's search ends at once, with nothing, when a window it is
      // looking at goes away meanwhile (the window manager's, as it frames
      // and unframes): it is asked again until the window is there.
      QString window;
      QElapsedTimer waited;
      waited.start();
      while (window.isEmpty() && waited.elapsed() < 10000) {
        window = run(xdotool_path_,
                     {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
                      QString::number(vestrel.processId()), u"--name"_s, kMainWindowTitle})
                     .split(u'\n', Qt::SkipEmptyParts)
                     .value(0);
      }
      QVERIFY(!window.isEmpty());
      QTest::qWait(1000);  // framed, placed and fitted
      // The client's place on the screen and its size, then the frame round it:
      // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom".
      QMap<QString, int> client;
      for (const QString& line : run(xwininfo, {u"-id"_s, window}).split(u'\n')) {
        const QString name = line.section(u':', 0, 0).trimmed();
        if (!name.isEmpty()) client.insert(name, line.section(u':', 1).trimmed().toInt());
      }
      const QStringList extents = run(xprop, {u"-id"_s, window, u"_NET_FRAME_EXTENTS"_s})
                                      .section(u'=', 1)
                                      .split(u',', Qt::SkipEmptyParts);
      QCOMPARE(extents.size(), 4);
      const int left = extents[0].trimmed().toInt();
      const int right = extents[1].trimmed().toInt();
      const int top = extents[2].trimmed().toInt();
      const int bottom = extents[3].trimmed().toInt();
      const QRect frame(client[u"Absolute upper-left X"_s] - left,
                        client[u"Absolute upper-left Y"_s] - top, client[u"Width"_s] + left + right,
                        client[u"Height"_s] + top + bottom);
      QVERIFY2(QRect(0, 0, 1280, 1024).contains(frame),
               qPrintable(u"%1: frame %2,%3 %4x%5"_s.arg(QString::fromLatin1(settings))
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())));
    }
  }

 private:
  static inline const QString kMainWindowTitle = u"Vestrel\" v1\\.0\\.1  "_s;
  static inline const QString kBoxTitle = u"^\"Vestrel\" v1\\.0\\.1$"_s;  // message boxes

  // The recovery copies in the data folder of the Vestrels started in `dir`.
  static QStringList RecoveryCopies(const QTemporaryDir& dir) {
    QStringList copies;
    QDirIterator it(dir.filePath(u"data"_s), {u"*.recovery"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) copies << it.next();
    return copies;
  }

  // The visible windows of the process whose title matches `title`, now.
  QStringList VisibleWindows(const QProcess& vestrel, const QString& title) {
    return XdoTool({u"search"_s, u"--all"_s, u"--onlyvisible"_s, u"--pid"_s,
                    QString::number(vestrel.processId()), u"--name"_s, title})
        .split(u'\n', Qt::SkipEmptyParts);
  }

  // Starts Vestrel on `script` (none when empty), with `scale` as Qt's scale
  // factor when given.
  void Start(QProcess& vestrel, const QTemporaryDir& dir, const QString& script,
             const QString& scale = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display_);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    if (!scale.isEmpty()) environment.insert(u"QT_SCALE_FACTOR"_s, scale);
    // Its settings and recovery copies go to the temporary folder, not to the user's.
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
    vestrel.setProcessEnvironment(environment);
    vestrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{u"--no-splash"_s};
    if (!script.isEmpty()) arguments << script;
    vestrel.start(QStringLiteral(VESTREL_EXECUTABLE), arguments);
  }

  // The first visible window of the process whose title matches `title`.
  QString FindWindow(const QProcess& vestrel, const QString& title) {
    return XdoTool({u"search"_s, u"--all"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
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
