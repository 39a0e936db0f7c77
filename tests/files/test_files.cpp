// Script files: reading text and RTF into the editor, writing code page 1251
// back byte for byte, and failing without losing anything.

#include <QFile>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "editor/LoadScript.h"
#include "files/FileKind.h"
#include "files/ScriptFile.h"
#include "tests/support/FileHelpers.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Every byte that can stand inside a line, spread over a few CR LF lines.
QByteArray EveryByte() {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) {
    if (b == '\r' || b == '\n') continue;
    bytes += char(b);
    // The test b % 64 == 63 breaks the line after bytes 63, 127, 191 and 255. With CR and LF
    // skipped, the 254 bytes fill four lines and block 3 starts with byte 192.
    if (b % 64 == 63) bytes += "\r\n";
  }
  // The extra line end leaves an empty line. The last line puts 0xA0 and 0x98 around an ordinary
  // space, and all of them must come back unchanged.
  return bytes + "\r\n\xA0\x98 \xA0\r\n";
}

}  // namespace

class FilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { QVERIFY(dir_.isValid()); }

  void everyByteSurvivesOpenAndSave() {
    const QString in = dir_.filePath(u"in.gml"_s);
    const QString out = dir_.filePath(u"out.gml"_s);
    WriteAll(in, EveryByte());
    QPlainTextEdit editor;
    QString error;
    QVERIFY2(LoadScript(in, editor, &error), qPrintable(error));
    // Byte 192 (0xC0) decoding to U+0410 shows the file was read as code page 1251.
    QCOMPARE(editor.document()->findBlockByNumber(3).text().at(0), QChar(0x0410));  // А
    // A default TextForm writes code page 1251 with CR LF, which matches the CR LF lines of the
    // input.
    QVERIFY2(WriteScript(out, *editor.document(), TextForm{}, &error), qPrintable(error));
    QCOMPARE(ReadAll(out), EveryByte());
  }

  // With a default form, LF and lone CR become CR LF and a missing final line end is added. An
  // empty file stays empty.
  void lineEnds_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF and lone CR") << QByteArray("a\nb\rc\r\n") << QByteArray("a\r\nb\r\nc\r\n");
    // Two empty lines and the final line end survive: nothing is collapsed and no extra end is
    // added.
    QTest::newRow("empty lines kept, one final end")
        << QByteArray("a\r\n\r\n\r\n") << QByteArray("a\r\n\r\n\r\n");
    QTest::newRow("only a line end") << QByteArray("\r\n") << QByteArray("\r\n");
  }
  void lineEnds() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    const QString path = dir_.filePath(u"ends.txt"_s);
    WriteAll(path, file);
    QPlainTextEdit editor;
    QString error;
    QVERIFY(LoadScript(path, editor, &error));
    QVERIFY(WriteScript(path, *editor.document(), TextForm{}, &error));
    QCOMPARE(ReadAll(path), saved);
  }

  void rtfIsShownFormattedAndSavedAsText() {
    QPlainTextEdit editor;
    QString error;
    QVERIFY2(LoadScript(QStringLiteral(VESTREL_TEST_DATA "/formatted.rtf"), editor, &error),
             qPrintable(error));
    const QTextDocument& document = *editor.document();
    QCOMPARE(document.firstBlock().text(), u"Привет"_s);

    // charFormat gives the format of the character just before the cursor. For a found match that
    // is the word's last letter, so each word's format must cover its end.
    auto format_of = [&](const QString& word) {
      const QTextCursor found = document.find(word);
      return found.charFormat();
    };
    QVERIFY(format_of(u"Жирный"_s).fontWeight() == QFont::Bold);
    QVERIFY(format_of(u"курсив"_s).fontItalic());
    QVERIFY(format_of(u"подчёркнутый"_s).fontUnderline());
    QCOMPARE(format_of(u"красный"_s).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(format_of(u"фон"_s).background().color(), QColor(255, 255, 0));
    QCOMPARE(format_of(u"draw_text"_s).fontFamilies().toStringList(),
             QStringList{u"Courier New"_s});
    QCOMPARE(format_of(u"draw_text"_s).fontPointSize(), 14.0);

    // The last line came from a Western font: its é has no place in code page 1251.
    const QString out = dir_.filePath(u"plain.gml"_s);
    QVERIFY(!WriteScript(out, document, TextForm{}, &error));
    QVERIFY2(error.contains(u"«é»"_s) && error.contains(u"строке 7"_s), qPrintable(error));
    // A failed write creates no file at the target path.
    QVERIFY(!QFile::exists(out));

    // The BlockUnderCursor selection includes the separator before the block, so removing it drops
    // the last line without leaving an empty one.
    QTextCursor last(editor.document()->lastBlock());
    last.select(QTextCursor::BlockUnderCursor);
    last.removeSelectedText();
    QVERIFY2(WriteScript(out, document, TextForm{}, &error), qPrintable(error));
    const QByteArray saved = ReadAll(out);
    QVERIFY(saved.startsWith("\xcf\xf0\xe8\xe2\xe5\xf2\r\n"));
    QVERIFY(saved.endsWith("draw_text(x, y, \"\xf2\xe5\xea\xf1\xf2\");\r\n"));
    // No backslash in the saved bytes means no RTF control words were written out with the text.
    QVERIFY(!saved.contains('\\'));
  }

  void unreadableRtfOpensAsText_data() {
    QTest::addColumn<QByteArray>("file");
    // "\rtfx" is not a valid RTF header, and 100000 nested groups are the other case. Both must
    // open as their raw bytes.
    QTest::newRow("not rtf after all") << QByteArray("{\\rtfx text}");
    QTest::newRow("100000 nested groups")
        << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
  }
  void unreadableRtfOpensAsText() {
    QFETCH(QByteArray, file);
    const QString path = dir_.filePath(u"odd.rtf"_s);
    WriteAll(path, file);
    QPlainTextEdit editor;
    QString error;
    QVERIFY(LoadScript(path, editor, &error));
    // The rows are pure ASCII, so their Latin-1 reading is exactly the text the editor must show.
    QCOMPARE(editor.toPlainText(), QString::fromLatin1(file));
  }

  void oddFilesOpen() {
    QByteArray binary(1 << 20, Qt::Uninitialized);
    // The fixed seed 7 gives every run the same megabyte of bytes.
    QRandomGenerator generator(7);
    for (char& c : binary) c = char(generator.bounded(256));
    const QString path = dir_.filePath(u"binary.bin"_s);
    WriteAll(path, binary);
    QPlainTextEdit editor;
    QString error;
    QVERIFY(LoadScript(path, editor, &error));
    // The check only asks that a sizeable text was loaded, not any exact content.
    QVERIFY(editor.document()->characterCount() > 1000);

    // Loading an empty file into the same editor must replace the earlier text with nothing.
    WriteAll(path, QByteArray());
    QVERIFY(LoadScript(path, editor, &error));
    QVERIFY(editor.toPlainText().isEmpty());
  }

  void nonTextFilesAreRefused_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("kind");
    for (const NonTextFixture& fixture : NonTextFixtures())
      QTest::newRow(fixture.row) << fixture.file << fixture.kind;
  }
  void nonTextFilesAreRefused() {
    QFETCH(QString, fixture);
    QFETCH(QString, kind);
    // Under a script's name: the content decides, not the name.
    const QString path = dir_.filePath(u"script.gml"_s);
    const QByteArray content = TestData(fixture);
    WriteAll(path, content);
    QPlainTextEdit editor(u"keep me"_s);
    QString error;
    // A refusal must name the path and the content's kind, and it must leave both the editor and
    // the file as they were.
    QVERIFY(!LoadScript(path, editor, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(kind),
             qPrintable(error));
    QCOMPARE(editor.toPlainText(), u"keep me"_s);
    QCOMPARE(ReadAll(path), content);
  }

  // Text that magic takes for text, or does not recognise at all, opens as
  // before and is saved back byte for byte.
  void oddLookingTextOpens_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("Cyrillic first") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 = 1;\r\n");
    // The length 13 is given because the literal holds a NUL byte, and counting from the pointer
    // would stop there.
    QTest::newRow("control bytes first") << QByteArray("\x01\x1a\x7f\x00\x98x = 1;\r\n", 13);
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xef\xbb\xbfx = 1;\r\n");
    QTest::newRow("shell script") << QByteArray("#!/bin/sh\r\necho\r\n");
    QTest::newRow("XML") << QByteArray("<?xml version=\"1.0\"?>\r\n<a/>\r\n");
    QTest::newRow("JSON") << QByteArray("{\"a\": [1, 2]}\r\n");
    QTest::newRow("C include") << QByteArray("#include <x.h>\r\nint main() {}\r\n");
  }
  void oddLookingTextOpens() {
    QFETCH(QByteArray, file);
    const QString path = dir_.filePath(u"odd.gml"_s);
    WriteAll(path, file);
    QPlainTextEdit editor;
    QString error;
    TextForm form;
    // The sixth argument receives the form read from the file. Writing with that form must give
    // back the exact bytes, including the byte order mark and the CR LF ends.
    QVERIFY2(LoadScript(path, editor, &error, nullptr, nullptr, &form), qPrintable(error));
    QVERIFY(WriteScript(path, *editor.document(), form, &error));
    QCOMPARE(ReadAll(path), file);
  }

  // Plain scripts that magic alone would take for music, a program or an
  // archive are text by their bytes: they open, and are saved byte for byte.
  void textThatMagicMistakesOpens_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sniffed");
    for (const MistakenText& text : MistakenTexts())
      QTest::newRow(text.row) << text.bytes << text.sniffed;
  }
  void textThatMagicMistakesOpens() {
    QFETCH(QByteArray, file);
    QFETCH(QString, sniffed);
    QCOMPARE(QMimeDatabase().mimeTypeForData(file).name(), sniffed);  // the trap is real
    // Whatever the MIME sniffing says, NonTextKind finds nothing here.
    QVERIFY(!NonTextKind(file));
    const QString path = dir_.filePath(u"script.gml"_s);
    WriteAll(path, file);
    QPlainTextEdit editor;
    QString error;
    QVERIFY2(LoadScript(path, editor, &error), qPrintable(error));
    QVERIFY(WriteScript(path, *editor.document(), TextForm{}, &error));
    QCOMPARE(ReadAll(path), file);
  }

  void failedOpenKeepsTheText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // An empty reason means only the path is checked in the error.
    QTest::newRow("missing") << u"missing.gml"_s << QString();
    QTest::newRow("folder") << u"folder.gml"_s << u"папка"_s;
    QTest::newRow("200 MB") << u"huge.gml"_s << u"слишком велик"_s;
    QTest::newRow("unreadable") << u"locked.gml"_s << QString();
    QTest::newRow("endless line") << u"endless.bin"_s << u"Строка 3 длиннее"_s;
    // \par ends paragraph 1, so the run of x's is paragraph 2.
    QTest::newRow("endless rtf paragraph") << u"endless.rtf"_s << u"Строка 2 длиннее"_s;
  }
  void failedOpenKeepsTheText() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = dir_.filePath(name);
    if (name == u"folder.gml"_s) QVERIFY(QDir(dir_.path()).mkdir(name));
    if (name == u"huge.gml"_s) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(200LL * 1024 * 1024));  // sparse, so cheap to make
    }
    if (name == u"endless.bin"_s)
      WriteAll(path, "a\r\n\r" + QByteArray(kMaxLineLength + 1, 'x') + "\r\n");
    if (name == u"endless.rtf"_s)
      WriteAll(path, "{\\rtf1 a\\par " + QByteArray(kMaxLineLength + 1, 'x') + "}");
    if (name == u"locked.gml"_s) {
      WriteAll(path, "secret");
      // The owner keeps only write permission. If the file still opens for reading, this user
      // bypasses permissions and the row is skipped.
      QFile::setPermissions(path, QFileDevice::WriteOwner);
      if (QFile(path).open(QIODevice::ReadOnly)) QSKIP("permissions do not apply to this user");
    }
    QPlainTextEdit editor(u"keep me"_s);
    QString error;
    QVERIFY(!LoadScript(path, editor, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    if (!reason.isEmpty()) QVERIFY2(error.contains(reason), qPrintable(error));
    // Every failure must leave the editor's existing text untouched.
    QCOMPARE(editor.toPlainText(), u"keep me"_s);
  }

  void failedSaveLeavesTheOldFileWhole() {
    const QString path = dir_.filePath(u"old.gml"_s);
    WriteAll(path, "old text\r\n");
    QPlainTextEdit editor(u"line one\nline two with 中 inside\n"_s);
    QString error;
    QVERIFY(!WriteScript(path, *editor.document(), TextForm{}, &error));
    QVERIFY2(
        error.contains(u"«中»"_s) && error.contains(u"U+4E2D"_s) && error.contains(u"строке 2"_s),
        qPrintable(error));
    // The old file must keep its bytes after the failed write.
    QCOMPARE(ReadAll(path), QByteArray("old text\r\n"));

    // A surrogate pair is one character, named by its code point.
    editor.setPlainText(u"ok 😀"_s);
    QVERIFY(!WriteScript(path, *editor.document(), TextForm{}, &error));
    // The pair is reported as its one code point, not as two surrogate halves.
    QVERIFY2(error.contains(u"U+1F600"_s), qPrintable(error));

    editor.setPlainText(u"fine"_s);
    // Writing to a path that is a folder, or to a path under a regular file, must both fail.
    QVERIFY(!WriteScript(dir_.path(), *editor.document(), TextForm{}, &error));  // a folder
    QVERIFY(!WriteScript(path + u"/inside.gml"_s, *editor.document(), TextForm{},
                         &error));  // under a file
    // The error from the last call names the file it could not make.
    QVERIFY(error.contains(u"inside.gml"_s));
    QCOMPARE(ReadAll(path), QByteArray("old text\r\n"));
  }

 private:
  // One temporary folder serves the whole object, and rows reuse names such as script.gml, so each
  // row writes its file afresh before loading it.
  QTemporaryDir dir_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::FilesTest)
#include "test_files.moc"
