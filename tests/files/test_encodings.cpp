// A script's encoding and line ends as the window keeps them: written back in
// the form it was read in (and untouched when nothing changed), typed text in
// that form, a restored copy in its file's form, Game Maker 8.2's projects in
// UTF-8 with LF, and the status bar's and the menu's choices remembered.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "recovery/Recovery.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryFolder.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Typing.h"
#include "ui/ErrorBox.h"
#include "ui/Questions.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QString kCorpus = QStringLiteral(VESTREL_CORPUS);

QString Text(const MainWindow& form) {
  return form.Editor()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

void Trigger(MainWindow& form, const QString& name) {
  QAction* item = form.findChild<QAction*>(name);
  QVERIFY2(item, qPrintable(name));
  item->trigger();
}

}  // namespace

class EncodingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    errors_.Start();
    QVERIFY(dir_.isValid());
    SetRecoveryFolderForTesting(dir_.filePath(u"recovery-%1"_s.arg(++number_)));
  }
  void cleanup() {
    errors_.Stop();
    SetMessageBoxRunnerForTesting({});
    SetRecoveryFolderForTesting({});
  }

  // Game Maker's script, opened and closed: unchanged, it stays byte for
  // byte, whatever its line ends; with a line typed at its end, it is written
  // in its own encoding and line ends (mixed ones become the first one's).
  void closingKeepsTheScriptsForm_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("typed");  // the bytes after typing "ё" at the end
    QTest::newRow("UTF-8, LF") << "// \xd0\xbe\xd0\xba\na = 1;\n"_ba << u"UTF-8 · LF"_s
                               << "// \xd0\xbe\xd0\xba\na = 1;\n\xd1\x91\n"_ba;
    QTest::newRow("UTF-8 with a byte order mark, CR LF")
        << "\xef\xbb\xbf// \xd0\xbe\xd0\xba\r\n"_ba << u"UTF-8 BOM · CRLF"_s
        << "\xef\xbb\xbf// \xd0\xbe\xd0\xba\r\n\xd1\x91\r\n"_ba;
    QTest::newRow("1251, CR") << "// \xee\xea\ra = 1;\r"_ba << u"Windows-1251 · CR"_s
                              << "// \xee\xea\ra = 1;\r\xb8\r"_ba;
    QTest::newRow("mixed line ends, no line end at the end")
        << "a = 1;\r\nb = 2;\nc = 3;"_ba << u"Windows-1251 · CRLF"_s
        << "a = 1;\r\nb = 2;\r\nc = 3;\xb8\r\n"_ba;
  }
  void closingKeepsTheScriptsForm() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    QFETCH(QByteArray, typed);
    const QString script = dir_.filePath(u"script-%1.gml"_s.arg(++number_));
    WriteAll(script, bytes);
    {
      MainWindow form(script);
      QCOMPARE(form.Status()->FormButton()->text(), status);
      QCOMPARE(form.Status()->FormButton()->menu()->objectName(),
               u"Encoding1"_s);  // a click offers the rest
    }
    QCOMPARE(ReadAll(script), bytes);
    {
      MainWindow form(script);
      Type(*form.Editor(), u"ё"_s);
    }
    QCOMPARE(ReadAll(script), typed);
    QVERIFY(errors_.isEmpty());
  }

  // A real UTF-8 script from a Game Maker 8.2 project: Chinese comments read
  // as such, Russian typed into it written in UTF-8, the rest as it was.
  void realUtf8ScriptTakesCyrillicInUtf8() {
    QFile corpus(kCorpus +
                 u"/InnovationLeap__Super-Mario-Worker-Project-GM82__objects__o_marker.gml"_s);
    if (!corpus.open(QIODevice::ReadOnly)) QSKIP("the corpus of real scripts is not there");
    const QByteArray bytes = corpus.readAll();
    const QString script = dir_.filePath(u"o_marker.gml"_s);
    WriteAll(script, bytes);
    {
      MainWindow form(script);
      QTRY_VERIFY(!form.Session()->Loading());
      QVERIFY(Text(form).contains(u"//游戏界面的初始化代码在这里"_s));
      QCOMPARE(form.Session()->Form().encoding, Encoding::kUtf8);
      Type(*form.Editor(), u"// Привет\n"_s);
    }
    QVERIFY(bytes.endsWith("}\n"));
    QCOMPARE(ReadAll(script), bytes + "// \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\n");
  }

  // The recovery copy of a UTF-8 script keeps its form: restored after a
  // crash, the text goes back in UTF-8 with LF.
  void restoredCopyIsWrittenInItsFilesForm() {
    const QString script = dir_.filePath(u"crashed.gml"_s);
    WriteAll(script, "a = 1;\n");
    const RecoveryRecord record{script, ContentDigest("a = 1;\n"), QDateTime::currentDateTimeUtc(),
                                u"a = 1;\n// Жёлтый\n"_s,
                                TextForm{Encoding::kUtf8, false, LineEnd::kLf}};
    const QString folder = RecoveryFolder();
    QDir().mkpath(folder);
    WriteAll(QDir(folder).filePath(u"crashed"_s + QLatin1StringView(kRecoverySuffix)),
             EncodeRecoveryRecord(record));
    MainWindow form;
    form.Session()->RestoreLeftCopy(u"crashed"_s + QLatin1StringView(kRecoverySuffix));
    QCOMPARE(Text(form), u"a = 1;\n// Жёлтый\n"_s);
    QCOMPARE(form.Status()->FormButton()->text(), u"UTF-8 · LF"_s);
    form.Session()->SaveCurrentScript();
    QCOMPARE(ReadAll(script), "a = 1;\n// \xd0\x96\xd1\x91\xd0\xbb\xd1\x82\xd1\x8b\xd0\xb9\n"_ba);
  }

  // In a Game Maker 8.2 project (a *.gm82 file beside the script or a folder
  // above it) a plain ASCII script is UTF-8 with LF whatever the setting; a
  // file whose bytes say otherwise keeps what they say.
  void gameMaker82ProjectsAreUtf8WithLf() {
    QDir project(dir_.filePath(u"game"_s));
    QVERIFY(project.mkpath(u"scripts"_s));
    WriteAll(project.filePath(u"game.gm82"_s), "version=820\n");
    const QString ascii = project.filePath(u"scripts/init.gml"_s);
    WriteAll(ascii, "a = 1;");
    {
      MainWindow form(ascii);
      QCOMPARE(form.Status()->FormButton()->text(), u"UTF-8 · LF"_s);
      Type(*form.Editor(), u"\n// ё"_s);
    }
    QCOMPARE(ReadAll(ascii), "a = 1;\n// \xd1\x91\n"_ba);
    const QString crlf = project.filePath(u"scripts/crlf.gml"_s);
    WriteAll(crlf, "a = 1;\r\n");
    MainWindow form(crlf);
    QCOMPARE(form.Status()->FormButton()->text(), u"UTF-8 · CRLF"_s);
  }

  // Opened in the other encoding and saved in it: the choice is remembered
  // for that file, so a pure-ASCII script stays UTF-8 when opened again.
  void choicesAreRememberedForTheFile() {
    const QString script = dir_.filePath(u"chosen.gml"_s);
    WriteAll(script, "s = \"\xd0\xb0\";\r\n");  // valid UTF-8: "а"
    MainWindow form;
    QVERIFY(form.Session()->OpenScript(script));
    QCOMPARE(Text(form), u"s = \"а\";\n"_s);
    Trigger(form, u"ReopenCp12511"_s);
    QCOMPARE(Text(form), u"s = \"Р°\";\n"_s);
    QVERIFY(!form.Editor()->document()->isUndoAvailable());
    QCOMPARE(form.Status()->FormButton()->text(), u"Windows-1251 · CRLF"_s);

    const QString ascii = dir_.filePath(u"ascii.gml"_s);
    WriteAll(ascii, "a = 1;\r\n");
    QVERIFY(form.Session()->OpenScript(ascii));
    QCOMPARE(form.Session()->Form().encoding, Encoding::kCp1251);  // the default for new scripts
    Trigger(form, u"SaveUtf81"_s);
    Trigger(form, u"LineEndsLf1"_s);
    QVERIFY(!form.Editor()->document()->isUndoAvailable());
    QVERIFY(form.isWindowModified());
    form.Session()->SaveCurrentScript();
    QCOMPARE(ReadAll(ascii), "a = 1;\n"_ba);

    QVERIFY(form.Session()->OpenScript(script));
    QCOMPARE(Text(form), u"s = \"Р°\";\n"_s);
    QVERIFY(form.Session()->OpenScript(ascii));
    QCOMPARE(form.Status()->FormButton()->text(), u"UTF-8 · LF"_s);
  }

  // The encoding for new and pure-ASCII scripts: a new script typed in
  // Russian is written in it.
  void newScriptsTakeTheChosenEncoding() {
    MainWindow form;
    Trigger(form, u"NewScriptsUtf81"_s);
    Trigger(form, u"N2"_s);  // Новый
    QCOMPARE(form.Status()->FormButton()->text(), u"UTF-8 · LF"_s);
    Type(*form.Editor(), u"// ё"_s);
    const QString script = dir_.filePath(u"new.gml"_s);
    QVERIFY(form.Session()->SaveScript(script));
    QCOMPARE(ReadAll(script), "// \xd1\x91\n"_ba);
    Trigger(form, u"NewScriptsCp12511"_s);
    Trigger(form, u"N2"_s);
    QCOMPARE(form.Status()->FormButton()->text(), u"Windows-1251 · CRLF"_s);
  }

 private:
  QTemporaryDir dir_;
  int number_ = 0;
  ErrorSink errors_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::EncodingsTest)
#include "test_encodings.moc"
