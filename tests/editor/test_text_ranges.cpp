// Places kept as plain numbers and moved along by the text's changes, as a
// QTextCursor each would be: checked against real cursors in a real document
// for each kind of change, and the lookups the problem marks use.

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "editor/TextRanges.h"

using namespace Qt::StringLiterals;

namespace vestrel {

class TextRangesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each change is made in a document that holds a cursor over every range;
  // the ranges land where the cursors do, except that a range never grows to
  // take in text typed right at its end, nor its start moves over text
  // typed right at it (both as a cursor's selection does).
  void movesAsTheTextChanges_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("added");
    QTest::newRow("typing before all") << 0 << 0 << u"xyz"_s;
    QTest::newRow("typing at a start") << 4 << 0 << u"x"_s;
    QTest::newRow("typing inside") << 5 << 0 << u"x"_s;
    QTest::newRow("typing at an end") << 6 << 0 << u"x"_s;
    QTest::newRow("typing after all") << 26 << 0 << u"x"_s;
    QTest::newRow("a line break above") << 1 << 0 << u"\n"_s;
    QTest::newRow("deleting before") << 1 << 2 << QString();
    QTest::newRow("deleting a range whole") << 4 << 2 << QString();
    QTest::newRow("deleting across two") << 5 << 6 << QString();
    QTest::newRow("replacing with longer") << 4 << 2 << u"12345"_s;
    QTest::newRow("replacing as long") << 10 << 3 << u"abc"_s;
  }
  void movesAsTheTextChanges() {
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, added);
    QTextDocument document(u"a = 1 + ;\nb = (2\nc = ) + )"_s);
    document.documentLayout();  // a document tells its changes once laid out, as an editor's is
    const std::vector<TextRange> ranges{{4, 6}, {8, 9}, {10, 13}, {17, 18}, {22, 23}};
    TextRanges places(ranges);
    std::vector<QTextCursor> cursors;
    for (const TextRange& range : ranges) {
      QTextCursor cursor(&document);
      cursor.setPosition(range.from);
      cursor.setPosition(range.to, QTextCursor::KeepAnchor);
      cursors.push_back(cursor);
    }
    QObject::connect(&document, &QTextDocument::contentsChange, &document,
                     [&](int at, int gone, int come) { places.Apply(at, gone, come); });
    QTextCursor edit(&document);
    edit.setPosition(position);
    edit.setPosition(position + removed, QTextCursor::KeepAnchor);
    edit.insertText(added);

    for (std::size_t i = 0; i < ranges.size(); ++i) {
      int from = cursors[i].selectionStart();
      int to = cursors[i].selectionEnd();
      if (removed == 0 && ranges[i].to == position) to = ranges[i].to;  // typed at its end
      if (removed == 0 && ranges[i].from == position) from = position + int(added.size());
      if (removed > 0 && ranges[i].from >= position && ranges[i].from < position + removed)
        from = std::min(ranges[i].from, position + int(added.size()));  // stays inside
      if (removed == 0 && ranges[i].from == position) to = std::max(to, from);
      QCOMPARE(places[i].from, from);
      QCOMPARE(places[i].to, std::max(to, places[i].from));
    }
  }

  void findsWhatIsInView() {
    // {20, 20}: its text was deleted.
    const TextRanges places({{0, 40}, {5, 6}, {12, 14}, {20, 20}, {30, 31}});
    QVERIFY(places.Gone(3));
    QCOMPARE(places.Overlapping(10, 21, 10), (std::vector<std::size_t>{0, 2}));
    QCOMPARE(places.Overlapping(10, 21, 1), (std::vector<std::size_t>{0}));
    QCOMPARE(places.Containing(6), (std::vector<std::size_t>{0, 1}));
    QCOMPARE(places.Containing(20), (std::vector<std::size_t>{0}));
    QCOMPARE(places.FirstAfter(5), std::size_t(2));
    QCOMPARE(places.FirstAfter(30), places.size());
    QCOMPARE(places.LastBefore(12), std::size_t(1));
    QCOMPARE(places.LastBefore(0), places.size());
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::TextRangesTest)
#include "test_text_ranges.moc"
