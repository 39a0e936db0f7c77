// The entry notation read in one place: every form an entry can take, and
// each version's index of the entries read once: dictionary order, the tables
// by letter, the look-up by name and the functions by the length of their
// names.

#include <QStringList>
#include <QTest>
#include <string>
#include <string_view>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/FunctionDictionary.h"

using namespace Qt::StringLiterals;

// Checks the entry reader and the per-version index built on it. A table of entry texts is run
// through ReadEntry, and each field it reads is compared as Latin-1 text, with the parameters
// joined by bars. Every entry of both versions' indexes is then checked for a usable argument
// range. The index is matched pointer for pointer against the raw tables, Find and FindFunction
// are tried on names that should and should not match, and functions are counted by name length.
// EntryKind is declared a metatype so it can serve as a test-data column.
Q_DECLARE_METATYPE(vestrel::EntryKind)

namespace vestrel {
namespace {

// Reads the view byte by byte as Latin-1; an empty view gives an empty string.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// An unnamed parameter becomes an empty field, so "(,back,border)" gives "|back|border" with a
// leading bar; an entry with no parameters gives the empty string.
QString JoinedParameters(const DictionaryEntry& entry) {
  QStringList parameters;
  for (const std::string_view parameter : entry.Parameters()) parameters << Latin1(parameter);
  return parameters.join(u'|');
}

class DictionaryEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheNotation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<QString>("unmarked");
    QTest::addColumn<QString>("parameters");  // joined by "|"
    QTest::addColumn<QString>("indices");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");  // -1: no upper bound

    // Plain C strings keep each row on one line; every row becomes one data row below.
    struct Row {
      const char* text;
      const char* name;
      EntryKind kind;
      const char* unmarked;
      const char* parameters;
      const char* indices;
      int min;
      int max;
    };
    constexpr auto kF = EntryKind::Function;
    // clang-format off
    const Row rows[] = {
        {"f()", "f", kF, "f()", "", "", 0, 0},
        {"abs(x)", "abs", kF, "abs(x)", "x", "", 1, 1},
        {"f(a,b)", "f", kF, "f(a,b)", "a|b", "", 2, 2},
        {"f(a,b,...)", "f", kF, "f(a,b,...)", "a|b|...", "", 0, -1},
        {"f(...)", "f", kF, "f(...)", "...", "", 0, -1},
        {"f([a])", "f", kF, "f([a])", "[a]", "", 0, 1},
        {"f(a,[b])", "f", kF, "f(a,[b])", "a|[b]", "", 1, 2},
        {"f(a,[b],[c])", "f", kF, "f(a,[b],[c])", "a|[b]|[c]", "", 1, 3},
        {"f(a,[b],...)", "f", kF, "f(a,[b],...)", "a|[b]|...", "", 0, -1},
        // The first parameter unnamed.
        {"highscore_show_ext(,back,border,col1,col2,name,size)", "highscore_show_ext", kF,
         "highscore_show_ext(,back,border,col1,col2,name,size)", "|back|border|col1|col2|name|size",
         "", 7, 7},
        // A square bracket in a parameter list makes no array.
        {"disk_free([drive])", "disk_free", kF, "disk_free([drive])", "[drive]", "", 0, 1},
        {"direction", "direction", EntryKind::Variable, "direction", "", "", -1, -1},
        {"bbox_left*", "bbox_left", EntryKind::ReadOnlyVariable, "bbox_left", "", "", -1, -1},
        {"c_aqua#", "c_aqua", EntryKind::Constant, "c_aqua", "", "", -1, -1},
        {"alarm[0..11]", "alarm", EntryKind::Array, "alarm[0..11]", "", "0..11", -1, -1},
        {"background_y[0...7]", "background_y", EntryKind::Array, "background_y[0...7]", "",
         "0...7", -1, -1},
        {"view_xview[0..7]*", "view_xview", EntryKind::ReadOnlyArray, "view_xview[0..7]", "",
         "0..7", -1, -1},
    };
    // clang-format on
    for (const Row& row : rows) {
      // The row is named by its own entry text, so a failure names the entry it came from.
      QTest::newRow(row.text) << QString::fromLatin1(row.text) << QString::fromLatin1(row.name)
                              << row.kind << QString::fromLatin1(row.unmarked)
                              << QString::fromLatin1(row.parameters)
                              << QString::fromLatin1(row.indices) << row.min << row.max;
    }
  }
  void readsTheNotation() {
    QFETCH(QString, text);
    // toStdString gives UTF-8, which is the same bytes as Latin-1 here because every row's text is
    // ASCII.
    const std::string latin1 = text.toStdString();
    const DictionaryEntry entry = ReadEntry(latin1);
    // The whole text is kept as given; each other field is checked against its column by QTEST.
    QCOMPARE(Latin1(entry.text), text);
    QTEST(Latin1(entry.name), "name");
    QTEST(entry.kind, "kind");
    QTEST(Latin1(entry.unmarked), "unmarked");
    QTEST(JoinedParameters(entry), "parameters");
    QTEST(Latin1(entry.indices), "indices");
    // Non-functions read as -1 and -1. An open list such as "f(a,b,...)" reads as 0 to -1, so
    // named parameters before "..." do not raise the minimum. Bracketed parameters count only
    // towards the maximum: "f(a,[b],[c])" reads as 1 to 3.
    QTEST(entry.arguments.min, "min");
    QTEST(entry.arguments.max, "max");
  }

  // Every function of either dictionary gives a usable range, within GML's
  // 16 arguments unless open-ended; everything else gives none.
  void argumentCountOfEveryEntry() {
    for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81}) {
      for (const DictionaryEntry& entry : IndexFor(version).Entries()) {
        const QByteArray where(entry.text.data(), qsizetype(entry.text.size()));
        const ArgumentRange range = entry.arguments;
        // An entry without "(" is not a function and must carry the -1, -1 pair.
        if (entry.text.find('(') == std::string_view::npos) {
          QVERIFY2(range.min == -1 && range.max == -1, where);
          continue;
        }
        QVERIFY2(range.min >= 0, where);
        // -1 as the maximum means open-ended; otherwise the range must be ordered and stay within
        // 16.
        QVERIFY2(range.max == -1 || (range.max >= range.min && range.max <= 16), where);
      }
    }
  }

  // Each version's index holds every entry of its tables, read, in their
  // order, and hands out each letter's table.
  void indexHoldsEveryEntryInOrder() {
    for (const GameMakerVersion version : {GameMakerVersion::Gm7, GameMakerVersion::Gm81}) {
      const DictionaryIndex& index = IndexFor(version);
      // IndexFor hands back the same object on every call for a version.
      QCOMPARE(&IndexFor(version), &index);  // made once
      std::size_t at = 0;
      for (const DictionaryTable& table : DictionaryTables(version)) {
        // Each letter's span must alias the whole list at the running offset "at", so the letter
        // tables lie back to back in table order; for Game Maker 7, 'a' holds 25 entries and 'b'
        // starts at 25.
        const std::span<const DictionaryEntry> letter = index.EntriesOf(char16_t(table.letter));
        QCOMPARE(letter.size(), table.entries.size());
        for (std::size_t i = 0; i < letter.size(); ++i) {
          // Same data pointer: the read entry's text refers to the table's own storage.
          QCOMPARE(letter[i].text.data(), table.entries[i].data());
          QCOMPARE(&letter[i], &index.Entries()[at + i]);
        }
        at += letter.size();
      }
      // After the last letter, "at" is the sum of all table sizes, so the whole list holds nothing
      // beyond the tables.
      QCOMPARE(index.Entries().size(), at);
      // Letters without a table, upper case, digits, underscore and a character beyond ASCII all
      // give an empty span.
      for (const char16_t none : {u'q', u'u', u'z', u'A', u'0', u'_', u'\u0161'})
        QVERIFY(index.EntriesOf(none).empty());
    }
    // The two versions' indexes are separate lists.
    QVERIFY(IndexFor(GameMakerVersion::Gm7).Entries().data() !=
            IndexFor(GameMakerVersion::Gm81).Entries().data());
  }

  void findsANameAsTheDictionaryListsIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");           // the text of Find's entry
    QTest::addColumn<QString>("found_function");  // of FindFunction's
    QTest::newRow("function") << u"abs"_s << u"abs(x)"_s << u"abs(x)"_s;
    // An array is found by name, but FindFunction gives null, which the lambda below turns into an
    // empty string.
    QTest::newRow("array") << u"alarm"_s << u"alarm[0..11]"_s << QString();
    // Listed twice: the first entry is the name's, the function is found too.
    QTest::newRow("a variable and a function")
        << u"path_scale"_s << u"path_scale"_s << u"path_scale(ind,xscale,yscale)"_s;
    // Look-up is exact: a different case, a prefix, the full notation, an empty name, a non-ASCII
    // name and an over-long name all miss.
    QTest::newRow("case counts") << u"Abs"_s << QString() << QString();
    QTest::newRow("a prefix is no name") << u"ab"_s << QString() << QString();
    QTest::newRow("with its notation") << u"abs(x)"_s << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("not ASCII") << u"abs\u0161"_s << QString() << QString();
    QTest::newRow("longer than any name") << QString(300, u'a') << QString() << QString();
  }
  void findsANameAsTheDictionaryListsIt() {
    QFETCH(QString, name);
    const DictionaryIndex& index = IndexFor(GameMakerVersion::Gm7);
    // Null maps to the empty string, so a miss compares equal to the empty columns.
    const auto text = [](const DictionaryEntry* entry) {
      return entry ? Latin1(entry->text) : QString();
    };
    QTEST(text(index.Find(name)), "found");
    QTEST(text(index.FindFunction(name)), "found_function");
    const std::string ascii = name.toStdString();
    QCOMPARE(index.Find(std::string_view(ascii)), index.Find(name));
  }

  void functionsByTheLengthOfTheirNames() {
    const DictionaryIndex& index = IndexFor(GameMakerVersion::Gm7);
    QStringList three;
    // Every name listed by length must also be found as a function.
    for (const std::string_view name : index.FunctionNamesOfLength(3)) {
      QVERIFY(index.FindFunction(Latin1(name)));
      three << Latin1(name);
    }
    // In dictionary order.
    QCOMPARE(three, (QStringList{u"abs"_s, u"cos"_s, u"chr"_s, u"exp"_s, u"min"_s, u"max"_s,
                                 u"ord"_s, u"sqr"_s, u"sin"_s, u"tan"_s}));
    // Lengths 0 through kLongestBuiltinName together must list 1011 function names for Game Maker
    // 7.
    std::size_t functions = 0;
    for (std::size_t length = 0; length <= kLongestBuiltinName; ++length)
      functions += index.FunctionNamesOfLength(length).size();
    QCOMPARE(functions, std::size_t(1011));
  }
};

}  // namespace
}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::DictionaryEntryTest)
#include "test_dictionary_entry.moc"
