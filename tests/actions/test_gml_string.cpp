// A text typed into a dialog field that becomes a GML string: any text gives
// a literal Game Maker 8 reads back as that text, whatever quote marks it
// holds, and the actions that quote a field use it.

#include <QTest>

#include "actions/GmlString.h"
#include "gml/Checker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {

class GmlStringTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void literalReadsBackAsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << u"Очки: "_s << u"\"Очки: \""_s;
    QTest::newRow("empty") << QString() << u"\"\""_s;
    QTest::newRow("a double mark") << u"say \"hi\""_s << u"'say \"hi\"'"_s;
    QTest::newRow("a single mark") << u"it's"_s << u"\"it's\""_s;
    QTest::newRow("both marks") << u"say \"hi\", it's"_s << u"'say \"hi\", it'+\"'s\""_s;
    QTest::newRow("both, many times") << u"\"'\"'"_s << u"'\"'+\"'\"+'\"'+\"'\""_s;
    QTest::newRow("a line break mark stays") << u"a#b"_s << u"\"a#b\""_s;
  }
  void literalReadsBackAsTheText() {
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(GmlString(text), literal);
    // What Game Maker reads: the pieces between the marks, joined.
    QString read;
    for (qsizetype i = 0; i < literal.size(); ++i) {
      const QChar mark = literal[i];
      if (mark == u'+') continue;
      const qsizetype end = literal.indexOf(mark, i + 1);
      QVERIFY(end > i);
      read += literal.sliced(i + 1, end - i - 1);
      i = end;
    }
    QCOMPARE(read, text);
    for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81})
      QVERIFY(gml::CheckGml(u"s = "_s + literal + u";"_s, version).empty());
  }

  // The dialogs that quote a field, with a text holding both marks.
  void actionsQuoteTheirFields_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("line");
    const QString text = u"Он сказал \"да\", it's"_s;
    const QString literal = GmlString(text);
    QTest::newRow("show message") << u"Image56"_s << u"show_message("_s + literal + u");"_s;
    QTest::newRow("ask a question") << u"Image91"_s << u"if(show_question("_s + literal + u")){"_s;
  }
  void actionsQuoteTheirFields() {
    QFETCH(QString, id);
    QFETCH(QString, line);
    const QString script = harness::Run(id, {.edits = {u"Он сказал \"да\", it's"_s}});
    QVERIFY2(script.contains(line), qPrintable(script));
    // The lines inserted (between the harness's "first" and "second") compile.
    QVERIFY(gml::CheckGml(script.section(u'\n', 1, -2), GameMakerVersion::Gm7).empty());
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::GmlStringTest)
#include "test_gml_string.moc"
