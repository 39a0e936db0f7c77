#include <QFile>
#include <QTest>

#include "files/rtf/RtfReader.h"

namespace vestrel {

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadFixture(const char* name) {
  QFile file(QStringLiteral(VESTREL_TEST_DATA "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
  return file.readAll();
}

// Each paragraph as its text followed by "\n", so that the number of
// paragraphs shows; a null string when the input is not readable as RTF.
QString PlainText(QByteArrayView rtf) {
  const std::optional<RtfDocument> document = ReadRtf(rtf);
  if (!document) return QString();
  QString text(u""_s);
  for (const RtfParagraph& paragraph : document->paragraphs) {
    for (const RtfRun& run : paragraph.runs) text += run.text;
    text += u'\n';
  }
  return text;
}

QString Describe(const RtfCharFormat& format) {
  QStringList parts;
  if (!format.font_family.isEmpty()) parts << format.font_family;
  if (format.point_size > 0) parts << QString::number(format.point_size) + u"pt"_s;
  if (format.bold) parts << u"b"_s;
  if (format.italic) parts << u"i"_s;
  if (format.underline) parts << u"u"_s;
  if (format.foreground) parts << u"fg"_s + format.foreground->name();
  if (format.background) parts << u"bg"_s + format.background->name();
  return u"{"_s + parts.join(u',') + u"}"_s;
}

// One string per paragraph: every run's text followed by its format.
QStringList Describe(const RtfDocument& document) {
  QStringList paragraphs;
  for (const RtfParagraph& paragraph : document.paragraphs) {
    QString line;
    for (const RtfRun& run : paragraph.runs) line += run.text + Describe(run.format);
    paragraphs << line;
  }
  return paragraphs;
}

QByteArray Nested(int depth) {
  return "{\\rtf1" + QByteArray(depth - 1, '{') + "deep" + QByteArray(depth, '}');
}

}  // namespace

class TestRtf : public QObject {
  Q_OBJECT

 private slots:
  void readsText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    const QString unreadable;

    QTest::newRow("plain text") << "{\\rtf1 Hello}"_ba << u"Hello\n"_s;
    QTest::newRow("empty document") << "{\\rtf1}"_ba << u""_s;
    QTest::newRow("paragraphs, final empty one dropped")
        << "{\\rtf1 one\\par two\\line three\\par}"_ba << u"one\ntwo\nthree\n"_s;
    QTest::newRow("empty lines kept") << "{\\rtf1 a\\par\\par b}"_ba << u"a\n\nb\n"_s;
    QTest::newRow("source line breaks ignored")
        << "{\\rtf1 ab\r\ncd\r\n\\par\r\n}"_ba << u"abcd\n"_s;
    QTest::newRow("backslash before line break ends paragraph")
        << "{\\rtf1 a\\\r\nb}"_ba << u"a\nb\n"_s;
    QTest::newRow("delimiter space eaten, second kept") << "{\\rtf1\\b  x\\b0;y}"_ba << u" x;y\n"_s;

    QTest::newRow("hex in code page 1251 by default")
        << "{\\rtf1 \\'cf\\'f0\\'e8}"_ba << u"При\n"_s;
    QTest::newRow("raw 8-bit text in code page 1251") << "{\\rtf1 \xe4\xe0}"_ba << u"да\n"_s;
    QTest::newRow("hex in \\ansicpg1252")
        << "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}"_ba << u"café\n"_s;
    QTest::newRow("\\fcharset204 font in a 1252 document")
        << "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 "
           "Arial CYR;}}\\f0 caf\\'e9 \\f1\\'e4\\'e0}"_ba
        << u"café да\n"_s;
    QTest::newRow("\\fcharset0 font in a 1251 document")
        << "{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0\\'e9}"_ba << u"é\n"_s;
    QTest::newRow("other charset follows the document")
        << "{\\rtf1\\ansicpg1252{\\fonttbl{\\f0\\fcharset238 X;}}\\f0\\'e9}"_ba << u"é\n"_s;
    QTest::newRow("\\deff font's charset applies")
        << "{\\rtf1\\ansicpg1252\\deff1{\\fonttbl{\\f1\\fcharset204 X;}}\\'e4}"_ba << u"д\n"_s;

    QTest::newRow("\\u with one-character fallback")
        << "{\\rtf1 \\u1060?\\u1041 ?}"_ba << u"ФБ\n"_s;
    QTest::newRow("\\uc2 fallback of hex bytes")
        << "{\\rtf1\\uc2 \\u1060\\'c4\\'d4x}"_ba << u"Фx\n"_s;
    QTest::newRow("\\uc0 has no fallback") << "{\\rtf1\\uc0\\u1060 x}"_ba << u"Фx\n"_s;
    QTest::newRow("\\uc is kept per group") << "{\\rtf1{\\uc2\\u1060??}\\u1041??}"_ba << u"ФБ?\n"_s;
    QTest::newRow("fallback ends at either brace")
        << "{\\rtf1\\uc3{\\u1060}a{\\u1041{b}}c}"_ba << u"ФaБbc\n"_s;
    QTest::newRow("fallback may be a control word") << "{\\rtf1\\u8212\\emdash x}"_ba << u"—x\n"_s;
    QTest::newRow("surrogate pair from negative \\u")
        << "{\\rtf1\\u-10179?\\u-8704?}"_ba << u"😀\n"_s;
    QTest::newRow("out-of-range \\u keeps its fallback")
        << "{\\rtf1\\u70000?\\u-40000!}"_ba << u"?!\n"_s;

    QTest::newRow("escaped symbols")
        << "{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}"_ba << u"a\\b{c}d\u00A0ef-g\n"_s;
    QTest::newRow("character words")
        << "{\\rtf1 \\tab\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote"
           "\\emspace\\enspace x}"_ba
        << u"\t—–•‘’“”  x\n"_s;

    QTest::newRow("\\* destinations skipped")
        << "{\\rtf1{\\*\\unknown hidden{\\b nested}}{\\*\\generator Foo;}shown}"_ba << u"shown\n"_s;
    QTest::newRow("non-text destinations skipped")
        << "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
           "{\\pict\\wmetafile8 0102ab}{\\header H\\par}{\\footnote F}text}"_ba
        << u"text\n"_s;
    QTest::newRow("\\bin data skipped, braces in it too")
        << "{\\rtf1 a\\bin5 }}\\{{b}"_ba << u"ab\n"_s;
    QTest::newRow("field result shown, instruction not")
        << "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} "
           "{\\field{\\fldinst PAGE}{\\fldrslt 1}}}"_ba
        << u"link 1\n"_s;
    QTest::newRow("hidden text skipped") << "{\\rtf1 a{\\v hidden}b\\v c\\v0 d}"_ba << u"abd\n"_s;

    QTest::newRow("missing final braces accepted")
        << "{\\rtf1 abc\\par {\\b def"_ba << u"abc\ndef\n"_s;
    QTest::newRow("text after the final brace ignored")
        << "{\\rtf1 abc}def\\par{x}"_ba << u"abc\n"_s;
    QTest::newRow("overlong control word ignored")
        << "{\\rtf1 a\\" + QByteArray(40, 'x') + " b}" << u"ab\n"_s;
    QTest::newRow("huge numbers saturate")
        << "{\\rtf1\\fs99999999999999 a{\\uc99999999999\\u1060 bcd}e}"_ba << u"aФe\n"_s;
    QTest::newRow("truncated in a control word") << "{\\rtf1 a\\pa"_ba << u"a\n"_s;
    QTest::newRow("truncated \\'h") << "{\\rtf1 a\\'e"_ba << u"a\n"_s;
    QTest::newRow("half a \\'h dropped") << "{\\rtf1 a\\'ex\\'}"_ba << u"ax\n"_s;
    QTest::newRow("\\bin longer than the input") << "{\\rtf1 a\\bin999 xyz"_ba << u"a\n"_s;
    QTest::newRow("negative \\bin") << "{\\rtf1 a\\bin-5 b}"_ba << u"ab\n"_s;

    QTest::newRow("not RTF: plain text") << "hello"_ba << unreadable;
    QTest::newRow("not RTF: empty") << QByteArray() << unreadable;
    QTest::newRow("not RTF: other first word") << "{\\rtfx abc}"_ba << unreadable;
    QTest::newRow("not RTF: leading space") << " {\\rtf1 a}"_ba << unreadable;
    QTest::newRow("not RTF: only the opening") << "{\\rt"_ba << unreadable;
  }
  void readsText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(PlainText(rtf), text);
  }

  void limitsNesting() {
    QCOMPARE(PlainText(Nested(kMaxRtfDepth)), u"deep\n"_s);
    QVERIFY(PlainText(Nested(kMaxRtfDepth + 1)).isNull());
    QVERIFY(PlainText(Nested(100'000)).isNull());
    QVERIFY(PlainText("{\\rtf1" + QByteArray(100'000, '{')).isNull());
  }

  void readsFormatting_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");
    const QByteArray colors = "{\\colortbl;\\red255\\green0\\blue0;;\\red0\\green128\\blue0;}";

    QTest::newRow("equal formats merge across groups")
        << "{\\rtf1{\\b a}{\\b b}c}"_ba << QStringList{u"ab{b}c{}"_s};
    QTest::newRow("\\plain resets to the default font")
        << "{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Tahoma;}}\\f0\\fs30\\b\\i\\ul a\\plain b}"_ba
        << QStringList{u"a{Arial,15pt,b,i,u}b{Tahoma}"_s};
    QTest::newRow("font size in half points, bounded")
        << "{\\rtf1\\fs23 a\\fs0 b\\fs99999999999 c\\fs-4 d}"_ba
        << QStringList{u"a{11.5pt}b{}c{1638pt}d{}"_s};
    QTest::newRow("underline variants") << "{\\rtf1\\uldb a\\ul0 b\\ulwave c\\ulnone d\\ulc1 e}"_ba
                                        << QStringList{u"a{u}b{}c{u}de{}"_s};
    QTest::newRow("colour indices: 0, auto and out of range are none")
        << "{\\rtf1" + colors +
               "\\cf1 a\\cf0 b\\cf2 c\\cf3 d\\cf9 e\\highlight1 f\\highlight0 g\\cb3 h}"
        << QStringList{u"a{fg#ff0000}bc{}d{fg#008000}e{}f{bg#ff0000}g{}h{bg#008000}"_s};
    QTest::newRow("font names: trimmed, hex in their charset, \\* parts skipped")
        << "{\\rtf1{\\fonttbl{\\f0\\fcharset204{\\*\\panose 0}\\'c0\\'f0\\'e8\\'e0\\'eb ;}}"
           "\\f0 x}"_ba
        << QStringList{u"x{Ариал}"_s};
    // A name the length of the file once cost a comparison of its length for
    // every new run.
    QTest::newRow("overlong font name cut")
        << "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(100'000, 'x') + ";}}\\f0 a\\b b}"
        << QStringList{u"a{"_s + QString(255, u'x') + u"}b{"_s + QString(255, u'x') + u",b}"_s};
  }
  void readsFormatting() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);
    const std::optional<RtfDocument> document = ReadRtf(rtf);
    QVERIFY(document);
    QCOMPARE(Describe(*document), paragraphs);
  }

  void readsFormattedFixture() {
    const std::optional<RtfDocument> document = ReadRtf(ReadFixture("formatted.rtf"));
    QVERIFY(document);
    const QStringList expected = {
        u"Привет{Calibri,11pt}"_s,
        u"Жирный{Calibri,11pt,b} {Calibri,11pt}курсив{Calibri,11pt,i} {Calibri,11pt}"
        u"подчёркнутый{Calibri,11pt,u}"_s,
        u"красный{Calibri,11pt,fg#ff0000} {Calibri,11pt}синий{Calibri,11pt,fg#0000ff}"_s,
        u"фон{Calibri,11pt,bg#ffff00}"_s,
        u""_s,
        u"draw_text(x, y, \"текст\");{Courier New,14pt}"_s,
        u"café{Arial,11pt}"_s,
    };
    QCOMPARE(Describe(*document), expected);
  }

  void readsMalformedFixture() {
    QCOMPARE(PlainText(ReadFixture("malformed.rtf")), u"Начало\n??Фxzz\nok\nБend\n"_s);
  }

  // Cutting a real document anywhere (inside a control word, a \'hh, a
  // group) must still give a document, never a crash or a hang.
  void readsEveryTruncation() {
    const QByteArray rtf = ReadFixture("formatted.rtf");
    for (qsizetype length = 0; length <= rtf.size(); ++length) {
      const QByteArrayView prefix(rtf.constData(), length);
      QCOMPARE(ReadRtf(prefix).has_value(), length >= 5);
    }
  }
};

}  // namespace vestrel

QTEST_APPLESS_MAIN(vestrel::TestRtf)
#include "test_rtf.moc"
