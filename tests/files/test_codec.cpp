/*
 * Checks the code page 1251 codec. DecodeCp1251 maps each of the 256 bytes to one UTF-16 unit, and
 * EncodeCp1251 maps such text back. On a character it cannot write, EncodeCp1251 returns an empty
 * optional and, when given a pointer, fills an EncodeFailure with the index and code point of the
 * first such character. DecodeSingleByte picks a byte table by code page number and uses the 1251
 * table for 866. The tests run without an application object.
 */
#include <QTest>

#include "files/TextCodec.h"

namespace vestrel {

using namespace Qt::StringLiterals;

class TestCodec : public QObject {
  Q_OBJECT

 private slots:
  // Byte b sits at index b, so the decoded text must hold exactly 256 units and encode back to the
  // same bytes.
  void everyByteRoundTrips() {
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) all[b] = char(b);
    const QString text = DecodeCp1251(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text[0x98], QChar(0x0098));  // the one unassigned byte
    QCOMPARE(text[0xA0], QChar(0x00A0));  // no-break space, kept as such
    // The round trip holds only because even byte 0x98 decodes to a unit of its own, U+0098.
    const std::optional<QByteArray> bytes = EncodeCp1251(text);
    QVERIFY(bytes);
    QCOMPARE(*bytes, all);
  }

  // Bytes 0xC0 to 0xFF map to U+0410 + (b − 0xC0): 0xC0 gives U+0410 and 0xFF gives U+044F.
  void cyrillicAlphabetIsContiguous() {
    QByteArray upper_half;
    QString expected;
    for (int b = 0xC0; b <= 0xFF; ++b) {
      upper_half += char(b);
      expected += QChar(0x0410 + b - 0xC0);  // А..я
    }
    QCOMPARE(DecodeCp1251(upper_half), expected);
    // With value_or, a failed encode gives an unequal empty array instead of dereferencing an
    // empty optional.
    QCOMPARE(EncodeCp1251(expected).value_or(QByteArray()), upper_half);
  }

  // These bytes fall outside the contiguous letter run, and each is checked in both directions.
  void mapsCharactersBothWays_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("character");
    QTest::newRow("Ё") << 0xA8 << 0x0401;
    QTest::newRow("ё") << 0xB8 << 0x0451;
    QTest::newRow("№") << 0xB9 << 0x2116;
    QTest::newRow("€") << 0x88 << 0x20AC;
    QTest::newRow("‰") << 0x89 << 0x2030;
    QTest::newRow("«") << 0xAB << 0x00AB;
    QTest::newRow("»") << 0xBB << 0x00BB;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("Ђ") << 0x80 << 0x0402;
    QTest::newRow("ґ") << 0xB4 << 0x0491;
    QTest::newRow("™") << 0x99 << 0x2122;
  }
  void mapsCharactersBothWays() {
    QFETCH(int, byte);
    QFETCH(int, character);
    const QByteArray bytes(1, char(byte));
    QCOMPARE(DecodeCp1251(bytes), QString(QChar(character)));
    QCOMPARE(EncodeCp1251(QString(QChar(character))).value_or(QByteArray()), bytes);
  }

  // The index counts UTF-16 units, while the character is a full code point. In "Привет 中😀" the
  // six letters and the space put 中 at 7. A surrogate pair is reported as 0x1F600, and a lone
  // surrogate as its own unit.
  void reportsFirstUnencodableCharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<int>("character");
    QTest::newRow("CJK") << u"ab中c"_s << qsizetype(2) << 0x4E2D;
    QTest::newRow("surrogate pair") << u"x😀"_s << qsizetype(1) << 0x1F600;
    QTest::newRow("non-breaking hyphen") << u"\u2011"_s << qsizetype(0) << 0x2011;
    QTest::newRow("first of two") << u"Привет 中😀"_s << qsizetype(7) << 0x4E2D;
    QTest::newRow("Latin é (1252 only)") << u"café"_s << qsizetype(3) << 0x00E9;
    QTest::newRow("lone high surrogate")
        << u"a"_s + QChar(0xD83D) + u"b"_s << qsizetype(1) << 0xD83D;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << qsizetype(0) << 0xDE00;
  }
  void reportsFirstUnencodableCharacter() {
    QFETCH(QString, text);
    QFETCH(qsizetype, index);
    QFETCH(int, character);
    EncodeFailure failure;
    QVERIFY(!EncodeCp1251(text, &failure));
    QCOMPARE(failure.index, index);
    QCOMPARE(int(failure.character), character);
    QVERIFY(!EncodeCp1251(text));  // the report is optional
  }

  void decodesCodePage1252() {
    // Under 1252, byte 0x81 has no character and decodes to U+0081, just as 0x98 does under 1251.
    const QByteArray bytes("\x80\x81\x8A\x9F\xE9\xC0\xFF", 7);
    QCOMPARE(DecodeSingleByte(bytes, 1252), u"€\u0081ŠŸéÀÿ"_s);
    QCOMPARE(DecodeSingleByte(bytes, 1251), DecodeCp1251(bytes));
    QCOMPARE(DecodeSingleByte(bytes, 866), DecodeCp1251(bytes));  // unknown: 1251
  }
};

}  // namespace vestrel

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(vestrel::TestCodec)
#include "test_codec.moc"
