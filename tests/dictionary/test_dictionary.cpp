// The built-in GML dictionary: its shape, the form of every entry, the
// look-up by character, and the entries described in the chosen language.

#include <QStringList>
#include <QTest>
#include <cstdint>
#include <string_view>

#include "dictionary/Completions.h"
#include "dictionary/FunctionDictionary.h"
#include "dictionary/HintWords.h"
#include "i18n/Language.h"
#include "tests/support/DictionaryChecks.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr ExpectedTable kExpectedTables[] = {
    {'a', 25, 20}, {'b', 54, 70}, {'c', 87, 50}, {'d', 303, 97}, {'e', 121, 120}, {'f', 62, 51},
    {'g', 16, 32}, {'h', 14, 53}, {'i', 42, 63}, {'j', 14, 33},  {'k', 17, 29},   {'l', 9, 21},
    {'m', 93, 60}, {'n', 1, 6},   {'o', 24, 44}, {'p', 166, 76}, {'r', 48, 110},  {'s', 153, 144},
    {'t', 53, 53}, {'v', 89, 50}, {'w', 43, 43}, {'x', 3, 9},    {'y', 3, 9},
};

// A table as strings, so that a failing comparison prints both lists.
QStringList Entries(char letter) {
  QStringList entries;
  for (const std::string_view entry :
       FunctionDictionary(static_cast<char16_t>(letter), GameMakerVersion::Gm7)) {
    entries << QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size()));
  }
  return entries;
}

}  // namespace

class DictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void tablesHaveTheirLettersCountsAndCapacities() {
    VerifyTables(DictionaryTables(GameMakerVersion::Gm7), kExpectedTables, 1440);
  }

  void everyEntryIsWellFormed() {
    for (const DictionaryTable& table : DictionaryTables(GameMakerVersion::Gm7)) {
      for (const std::string_view entry : table.entries) {
        const QByteArray where = QByteArray(entry.data(), static_cast<qsizetype>(entry.size()));
        QVERIFY2(!entry.empty(), "an empty entry");
        QVERIFY2(entry.front() == table.letter, where);
        QVERIFY2(static_cast<int>(entry.size()) <= table.capacity, where);
        for (std::size_t i = 0; i < entry.size(); ++i) {
          const char c = entry[i];
          // Printable ASCII without blanks or quote marks.
          QVERIFY2(c > ' ' && c < 127 && c != '"' && c != '\'', where);
          // A marker may only close the entry.
          QVERIFY2((c != '*' && c != '#') || i + 1 == entry.size(), where);
        }
      }
    }
  }

  void wholeListIsIntact() {
    QCOMPARE(Fingerprint(DictionaryTables(GameMakerVersion::Gm7)),
             std::uint64_t{0xe8fb4e3f6a39f6dfu});

    QCOMPARE(Entries('n'), QStringList({"noone#"}));
    QCOMPARE(Entries('x'), QStringList({"x", "xprevious", "xstart"}));
    QCOMPARE(Entries('y'), QStringList({"y", "yprevious", "ystart"}));
    // Entries exactly as wide as their table are stored whole.
    QCOMPARE(Entries('n')[0].size(), 6);
    QCOMPARE(Entries('x')[1].size(), 9);
    QCOMPARE(Entries('y')[1].size(), 9);

    const QStringList d = Entries('d');
    QCOMPARE(d.front(), "degtorad(x)");
    QCOMPARE(d.back(), "d3d_model_floor(ind,x1,y1,z1,x2,y2,z2,hrepeat,vrepeat)");
    QVERIFY(Entries('h').contains("highscore_show_ext(,back,border,col1,col2,name,size)"));
    // Further arguments go on to the code that runs.
    QVERIFY(Entries('e').contains("execute_string(str,...)"));
    QVERIFY(Entries('e').contains("execute_file(fname,...)"));
  }

  void lookUpIndexesByLowerCaseLetter() {
    for (const DictionaryTable& table : DictionaryTables(GameMakerVersion::Gm7)) {
      const auto found =
          FunctionDictionary(static_cast<char16_t>(table.letter), GameMakerVersion::Gm7);
      QCOMPARE(found.data(), table.entries.data());
      QCOMPARE(found.size(), table.entries.size());
    }
    // U+0161 shares its low byte with 'a'.
    for (const char16_t ch : {u'q', u'u', u'z', u'A', u'D', u'Z', u'0', u'9', u'_', u'(', u'`',
                              u'{', u'\0', u'\u0161', u'\u0430', u'\u044f', u'\uff41'}) {
      QVERIFY2(FunctionDictionary(ch, GameMakerVersion::Gm7).empty(),
               qPrintable(QString(QChar(ch))));
    }
  }

  // The hint list's and the completion list's tooltips, one wording for both,
  // with English chosen; the names and parameters stay as the dictionary
  // spells them.
  void describesEntriesInTheChosenLanguage_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("function") << QByteArray("draw_text(x,y,string)")
                              << u"draw_text — function, parameters: x, y, string"_s;
    QTest::newRow("open-ended")
        << QByteArray("choose(x,...)")
        << u"choose — function, parameters: x, then any number of arguments"_s;
    QTest::newRow("read-only array")
        << QByteArray("view_xview[0..7]*") << u"view_xview — read-only array, indices 0..7"_s;
    QTest::newRow("read-only variable") << QByteArray("fps*") << u"fps — read-only variable"_s;
    QTest::newRow("constant") << QByteArray("c_aqua#") << u"c_aqua — constant"_s;
  }
  void describesEntriesInTheChosenLanguage() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, tooltip);
    const DictionaryEntry text =
        ReadEntry(std::string_view(entry.constData(), std::size_t(entry.size())));
    ActiveLanguage::Instance().SetChoice(Language::English);
    const QString english_hint = HintToolTip(text);
    const QString english_completion = CompletionToolTip(text);
    ActiveLanguage::Instance().SetChoice(Language::Russian);
    QCOMPARE(english_hint, tooltip);
    QCOMPARE(english_completion, tooltip);
    QVERIFY(HintToolTip(text) != tooltip);
  }
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::DictionaryTest)
#include "test_dictionary.moc"
