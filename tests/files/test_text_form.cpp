// How a script is written: its encoding, byte order mark and line ends found
// from its bytes, its text decoded, and the text written back in the same form
// byte for byte.

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>

#include "files/TextForm.h"

using namespace Qt::StringLiterals;

namespace vestrel {

class TextFormTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One file a row: its bytes, the form found, the text shown. Each one is
  // written back identically.
  void detectsDecodesAndWritesBack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ascii_default");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<int>("line_end");
    QTest::addColumn<QString>("text");
    const int cp = int(Encoding::kCp1251), utf = int(Encoding::kUtf8);
    const int crlf = int(LineEnd::kCrLf), lf = int(LineEnd::kLf), cr = int(LineEnd::kCr);
    QTest::newRow("ASCII, the default 1251")
        << QByteArray("a = 1;\r\nb = 2;\r\n") << cp << cp << false << crlf << u"a = 1;\nb = 2;\n"_s;
    QTest::newRow("ASCII, the default UTF-8")
        << QByteArray("a = 1;\nb = 2;\n") << utf << utf << false << lf << u"a = 1;\nb = 2;\n"_s;
    QTest::newRow("1251 Cyrillic") << QByteArray("// \xcf\xf0\xe8\xe2\xe5\xf2\r\n") << utf << cp
                                   << false << crlf << u"// Привет\n"_s;
    QTest::newRow("UTF-8 Cyrillic, CJK, an emoji")
        << QByteArray("// Привет 你好 🎮\n") << cp << utf << false << lf << u"// Привет 你好 🎮\n"_s;
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbfx = \"Ж\";\r\n") << cp
                                                  << utf << true << crlf << u"x = \"Ж\";\n"_s;
    QTest::newRow("two byte order marks: the second is text")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\n") << cp << utf << true << lf << u"\ufeffx\n"_s;
    QTest::newRow("a byte order mark, ASCII after it")
        << QByteArray("\xef\xbb\xbfx = 1;\n") << cp << utf << true << lf << u"x = 1;\n"_s;
    // "Р°" in code page 1251 is the bytes D0 B0, valid UTF-8 for "а": read as
    // UTF-8. Real 1251 text is almost never valid UTF-8 through a whole file.
    QTest::newRow("1251 bytes that are valid UTF-8")
        << QByteArray("s = \"\xd0\xb0\";\r\n") << cp << utf << false << crlf << u"s = \"а\";\n"_s;
    QTest::newRow("a byte order mark before what is not UTF-8: 1251, every byte kept")
        << QByteArray("\xef\xbb\xbfs = \"\xcf\";\r\n") << utf << cp << false << crlf
        << u"п»їs = \"П\";\n"_s;
    QTest::newRow("UTF-8 cut short is 1251")
        << QByteArray("s = \"\xd0\";\r\n") << utf << cp << false << crlf << u"s = \"Р\";\n"_s;
    QTest::newRow("CR line ends") << QByteArray("a\rb\r") << cp << cp << false << cr << u"a\nb\n"_s;
    QTest::newRow("no line end: the encoding's own")
        << QByteArray("a = \"\xd0\xb6\"") << cp << utf << false << lf << u"a = \"ж\""_s;
  }
  void detectsDecodesAndWritesBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, ascii_default);
    QFETCH(int, encoding);
    QFETCH(bool, bom);
    QFETCH(int, line_end);
    QFETCH(QString, text);
    const TextForm form = DetectForm(bytes, Encoding(ascii_default));
    QCOMPARE(int(form.encoding), encoding);
    QCOMPARE(form.bom, bom);
    QCOMPARE(int(form.line_end), line_end);
    QString decoded = DecodeText(bytes, form);
    decoded.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QCOMPARE(decoded, text);
    QCOMPARE(EncodeText(decoded, form).value_or(QByteArray()), bytes);
  }

  // Code page 1251 cannot hold every character: the failure says which one,
  // and nothing is replaced by "?". UTF-8 holds them all.
  void encodingTellsWhatItCannotHold() {
    EncodeFailure failure;
    QVERIFY(!EncodeText(u"a\n中"_s, NewScriptForm(Encoding::kCp1251), &failure));
    QCOMPARE(failure.character, char32_t(0x4E2D));
    QCOMPARE(EncodeText(u"a\n中"_s, NewScriptForm(Encoding::kUtf8)).value_or(QByteArray()),
             QByteArray("a\n\xe4\xb8\xad"));
  }

  void validUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ASCII") << QByteArray("plain text, longer than eight bytes") << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xae") << true;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("lone continuation") << QByteArray("ab\x80") << false;
    QTest::newRow("cut at the end") << QByteArray("abcdefgh\xe2\x82") << false;
  }
  void validUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(IsValidUtf8(bytes), valid);
  }

  // The real scripts: every non-ASCII one is UTF-8, and every one whose line
  // ends are all of one kind comes back byte for byte.
  void corpusScriptsKeepTheirForm() {
    const QDir corpus(QStringLiteral(VESTREL_CORPUS));
    if (!corpus.exists()) QSKIP("the corpus of real scripts is not there");
    int utf8 = 0;
    for (const QString& name : corpus.entryList({u"*.gml"_s}, QDir::Files)) {
      QFile file(corpus.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      const TextForm form = DetectForm(bytes, Encoding::kCp1251);
      const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (!ascii) {
        QVERIFY2(form.encoding == Encoding::kUtf8, qPrintable(name));
        ++utf8;
      }
      const qsizetype crlf = bytes.count("\r\n");
      const qsizetype lf = bytes.count('\n') - crlf;
      const qsizetype cr = bytes.count('\r') - crlf;
      if ((crlf > 0) + (lf > 0) + (cr > 0) > 1) continue;  // mixed: written in the first one's
      QString text = DecodeText(bytes, form);
      text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
      QVERIFY2(EncodeText(text, form) == bytes, qPrintable(name));
    }
    QVERIFY(utf8 > 0);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::TextFormTest)
#include "test_text_form.moc"
