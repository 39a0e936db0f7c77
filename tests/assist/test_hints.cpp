// The hint list: the word at the caret, the entries it finds, what a chosen
// entry inserts and says, and the list model under the editor.

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <string_view>
#include <vector>

#include "assist/HintListModel.h"
#include "dictionary/HintWords.h"
#include "editor/ActiveGameMaker.h"

namespace vestrel {
namespace {

// Converts each entry's text from Latin-1 to a QString in the same order, so the comparisons check
// both which entries were found and the order they were found in.
QStringList ToStrings(const std::vector<const DictionaryEntry*>& entries) {
  QStringList strings;
  for (const DictionaryEntry* entry : entries) {
    strings << QString::fromLatin1(entry->text.data(), static_cast<qsizetype>(entry->text.size()));
  }
  return strings;
}

// Shared expected lists: "x" finds itself and the two longer names that start with it, and "abs"
// finds only its one function entry.
const QStringList kXHints = {"x", "xprevious", "xstart"};
const QStringList kAbsHints = {"abs(x)"};

}  // namespace

class HintsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a line, a caret column, the word expected around the caret and the entries
  // expected for that word. The word runs both ways from the caret: "y = abs + 1" gives "abs" at
  // columns 4, 6 and 7 alike.
  void wordAtCaretFindsHints_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("hints");

    // An empty line gives an empty word, which finds nothing.
    QTest::newRow("empty line") << "" << 0 << "" << QStringList();
    QTest::newRow("after draw_sp")
        << "draw_sp" << 7 << "draw_sp"
        << QStringList(
               {"draw_sprite(sprite,subimg,x,y)",
                "draw_sprite_ext(sprite,subimg,x,y,xscale,yscale,rot,color,alpha)",
                "draw_sprite_stretched(sprite,subimg,x,y,w,h)",
                "draw_sprite_stretched_ext(sprite,subimg,x,y,w,h,color,alpha)",
                "draw_sprite_tiled(sprite,subimg,x,y)",
                "draw_sprite_tiled_ext(sprite,subimg,x,y,xscale,yscale,color,alpha)",
                "draw_sprite_part(sprite,subimg,left,top,width,height,x,y)",
                "draw_sprite_part_ext(sprite,subimg,left,top,width,height,x,y,xscale,yscale,color,"
                "alpha)",
                "draw_sprite_general(sprite,subimg,left,top,width,height,x,y,xscale,yscale,rot,c1,"
                "c2,"
                "c3,c4,alpha)"});
    QTest::newRow("before abs") << "y = abs + 1" << 4 << "abs" << kAbsHints;
    QTest::newRow("inside abs") << "y = abs + 1" << 6 << "abs" << kAbsHints;
    QTest::newRow("after abs") << "y = abs + 1" << 7 << "abs" << kAbsHints;
    QTest::newRow("inside abs at line start") << "abs" << 1 << "abs" << kAbsHints;
    // The word takes in "(x);", but the entries found are those for "abs", so the lookup stops at
    // the parenthesis.
    QTest::newRow("call cut at its parenthesis") << "  abs(x);" << 5 << "abs(x);" << kAbsHints;
    // A semicolon joins the word, and "argument0;" matches no entry, while "argument0" alone does.
    QTest::newRow("semicolon stays in the word")
        << "a = argument0;" << 13 << "argument0;" << QStringList();
    // A word that starts with "(" finds nothing, even though "abs" follows it.
    QTest::newRow("opening parenthesis first") << "y=(abs" << 6 << "(abs" << QStringList();
    // Matching is case-sensitive: "Abs" and "ABS" find nothing.
    QTest::newRow("Abs") << "Abs" << 3 << "Abs" << QStringList();
    QTest::newRow("ABS") << "ABS" << 2 << "ABS" << QStringList();
    // Words starting with q, u or z find nothing.
    QTest::newRow("no table for q") << "quit" << 4 << "quit" << QStringList();
    QTest::newRow("no table for u") << "until" << 0 << "until" << QStringList();
    QTest::newRow("no table for z") << "zoom" << 2 << "zoom" << QStringList();
    QTest::newRow("lone x") << "x = 1" << 1 << "x" << kXHints;
    // A dot ends the word, as do a blank and the Cyrillic letter in the "after Cyrillic" row.
    QTest::newRow("x after a dot") << "other.x" << 7 << "x" << kXHints;
    QTest::newRow("after Cyrillic") << "яabs" << 4 << "abs" << kAbsHints;
    // Entries are matched by prefix: "argument1" also finds argument10 to argument15, while
    // "argument10" finds only itself.
    QTest::newRow("argument1") << "argument1" << 9 << "argument1"
                               << QStringList({"argument1", "argument10", "argument11",
                                               "argument12", "argument13", "argument14",
                                               "argument15"});
    QTest::newRow("between 1 and 0 of argument10")
        << "argument10" << 9 << "argument10" << QStringList({"argument10"});
    QTest::newRow("after argument10")
        << "argument10" << 10 << "argument10" << QStringList({"argument10"});
    QTest::newRow("argument0") << "argument0" << 9 << "argument0" << QStringList({"argument0"});
    // Entries are found by their name, without marks such as the trailing "#", even when the caret
    // sits inside the word.
    QTest::newRow("vk_numpad0") << "vk_numpad0" << 4 << "vk_numpad0"
                                << QStringList({"vk_numpad0#"});
    QTest::newRow("between two non-word characters") << "a + b" << 2 << "" << QStringList();
    // A caret at column 0 before a blank has no word on either side.
    QTest::newRow("line start before a blank") << " abs" << 0 << "" << QStringList();

    // No entry is as long as the 255 characters that are compared.
    const QString long_name = "draw_" + QString(295, u'x');
    QTest::newRow("300-character word") << long_name << 300 << long_name << QStringList();
    const QString long_call = "abs(" + QString(296, u'x');
    // The caret at column 2 still takes in the whole 300-character word, and the cut at "(" leaves
    // "abs", so the length limit does not matter here.
    QTest::newRow("300-character call") << long_call << 2 << long_call << kAbsHints;
  }

  void wordAtCaretFindsHints() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, word);
    QFETCH(QStringList, hints);

    const QString found = WordAtCaret(line, column);
    QCOMPARE(found, word);
    // The vector starts with an unrelated entry. Each expected list leaves it out, so
    // FillFunctionHints must replace the vector's contents rather than append to them.
    const DictionaryEntry left_over = ReadEntry("left over");
    std::vector<const DictionaryEntry*> entries = {&left_over};
    FillFunctionHints(found, entries, ActiveVersion());
    QCOMPARE(ToStrings(entries), hints);
  }

  // Entry marks as these rows show them: "(...)" marks a function, a trailing "*" marks read-only,
  // "#" marks a constant and "[a..b]" marks an array. The insert text drops a function's
  // parameters but keeps an array's index range.
  void entryFormsInsertAndDescribe_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("function") << "abs(x)"
                              << "abs"
                              << "abs — функция, параметры: x";
    QTest::newRow("two parameters") << "arctan2(y,x)"
                                    << "arctan2"
                                    << "arctan2 — функция, параметры: y, x";
    QTest::newRow("no parameters") << "game_end()"
                                   << "game_end"
                                   << "game_end — функция без параметров";
    // A trailing "..." parameter becomes the phrase about any further number of arguments, not a
    // named parameter.
    QTest::newRow("open-ended")
        << "choose(x1,x2,x3,...)"
        << "choose"
        << "choose — функция, параметры: x1, x2, x3 и далее любое число аргументов";
    // An empty slot before the first comma is still counted as a parameter, described as having no
    // name.
    QTest::newRow("unnamed parameter")
        << "highscore_show_ext(,back,border,col1,col2,name,size)"
        << "highscore_show_ext"
        << "highscore_show_ext — функция, параметры: (без имени), back, border, col1, col2, name, "
           "size";
    QTest::newRow("variable") << "direction"
                              << "direction"
                              << "direction — переменная";
    QTest::newRow("read-only variable") << "bbox_left*"
                                        << "bbox_left"
                                        << "bbox_left — переменная только для чтения";
    QTest::newRow("constant") << "c_aqua#"
                              << "c_aqua"
                              << "c_aqua — константа";
    QTest::newRow("array") << "alarm[0..11]"
                           << "alarm[0..11]"
                           << "alarm — массив, индексы 0..11";
    // The tooltip writes the range "0...7" as "0..7", while the insert text keeps the three dots.
    QTest::newRow("read-only array") << "background_width[0...7]*"
                                     << "background_width[0...7]"
                                     << "background_width — массив только для чтения, индексы 0..7";
  }

  void entryFormsInsertAndDescribe() {
    QFETCH(QString, entry);
    QFETCH(QString, insert);
    QFETCH(QString, tooltip);

    // ReadEntry takes a view of Latin-1 bytes. The bytes are held in `latin1`, which lives until
    // the end of the method, past every check.
    const QByteArray latin1 = entry.toLatin1();
    const DictionaryEntry read = ReadEntry(std::string_view(latin1.data(), latin1.size()));
    QCOMPARE(HintInsertText(read), insert);
    QCOMPARE(HintToolTip(read), tooltip);
  }

  // QAbstractItemModelTester checks the model's consistency after every change and reports
  // failures through QtTest. The reset spy counts how many times the list was rebuilt.
  void modelShowsEntriesAndResetsOnlyOnChange() {
    HintListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.ShowHintsForWord(u"c_aq");
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(Qt::DisplayRole).toString(), "c_aqua#");
    QCOMPARE(first.data(Qt::ToolTipRole).toString(), "c_aqua — константа");
    QCOMPARE(first.data(Qt::AccessibleTextRole).toString(), "c_aqua — константа");
    QCOMPARE(model.EntryAt(0)->text, std::string_view("c_aqua#"));
    // EntryAt returns null for any row outside the list, on either side.
    QVERIFY(!model.EntryAt(1));
    QVERIFY(!model.EntryAt(-1));

    // Typing on within a word that finds the same entries keeps the selection.
    model.ShowHintsForWord(u"draw_sp");
    QCOMPARE(resets.count(), 2);
    // A reset would clear this selection. Row 2 still being selected after the next two calls
    // shows that the model was not reset.
    QItemSelectionModel selection(&model);
    selection.select(model.index(2), QItemSelectionModel::ClearAndSelect);
    model.ShowHintsForWord(u"draw_sp");
    // "draw_spri" finds the same nine entries as "draw_sp", so the count stays at 2.
    model.ShowHintsForWord(u"draw_spri");
    QCOMPARE(resets.count(), 2);
    QVERIFY(selection.isRowSelected(2));

    // Only draw_sprite_general matches here, so the entries change and the model resets.
    model.ShowHintsForWord(u"draw_sprite_g");
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.rowCount(), 1);
    model.ShowHintsForWord(u"");
    QCOMPARE(resets.count(), 4);
    QCOMPARE(model.rowCount(), 0);
    // "zoom" finds nothing, the same empty list as the empty word, so there is no fifth reset.
    model.ShowHintsForWord(u"zoom");
    QCOMPARE(resets.count(), 4);
  }
};

}  // namespace vestrel

// The test builds no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(vestrel::HintsTest)
#include "test_hints.moc"
