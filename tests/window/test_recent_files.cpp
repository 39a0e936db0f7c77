// The recent files: the list's order, limit and repeats, its menu, and
// choosing an entry whose file is there or gone.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ui/ErrorBox.h"
#include "window/RecentFiles.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The menu as it shows: each visible item's text, "-" for a disabled one.
QStringList Shown(const QMenu& menu) {
  QStringList shown;
  for (const QAction* item : menu.actions()) {
    if (item->isVisible()) shown << (item->isEnabled() ? item->text() : u"-"_s + item->text());
  }
  return shown;
}

// Where absolute paths start: "/" here, a drive on Windows.
QString Root() { return QDir::rootPath(); }

QAction* Item(const QMenu& menu, int index) {
  QList<QAction*> visible;
  for (QAction* item : menu.actions())
    if (item->isVisible()) visible << item;
  return visible.value(index);
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsTheLastEightMostRecentFirst() {
    RecentFiles recent;
    QSignalSpy changed(&recent, &RecentFiles::Changed);
    QCOMPARE(recent.Menu()->title(), u"Недавние файлы"_s);
    QCOMPARE(Shown(*recent.Menu()), QStringList{u"-(пусто)"_s});

    for (int i = 1; i <= 10; ++i) recent.Add(Root() + u"scripts/s%1.gml"_s.arg(i));
    QCOMPARE(changed.count(), 10);
    QStringList expected;
    for (int i = 10; i >= 3; --i) expected << Root() + u"scripts/s%1.gml"_s.arg(i);
    QCOMPARE(recent.Paths(), expected);

    // A path seen again moves up; written another way it is still the same file.
    recent.Add(Root() + u"scripts/old/../s5.gml"_s);
    expected.removeAll(Root() + u"scripts/s5.gml"_s);
    expected.prepend(Root() + u"scripts/s5.gml"_s);
    QCOMPARE(recent.Paths(), expected);
    changed.clear();
    recent.Add(Root() + u"scripts/./s5.gml"_s);  // already on top: nothing changes
    recent.Add(QString());
    QCOMPARE(changed.count(), 0);

    const QStringList shown = Shown(*recent.Menu());
    QCOMPARE(shown.size(), 8);
    QCOMPARE(shown.first(), u"&1 s5.gml"_s);
    QCOMPARE(shown.last(), u"&8 s3.gml"_s);
    QAction* first = Item(*recent.Menu(), 0);
    const QString native = QDir::toNativeSeparators(Root() + u"scripts/s5.gml"_s);
    QCOMPARE(first->toolTip(), native);
    QCOMPARE(first->statusTip(), native);
  }

  void restoresAStoredList() {
    RecentFiles recent;
    QSignalSpy changed(&recent, &RecentFiles::Changed);
    QStringList stored = {Root() + u"a/one.gml"_s, QString(), Root() + u"a/one.gml"_s,
                          Root() + u"a/Tom & Jerry.gml"_s};
    for (int i = 0; i < 10; ++i) stored << Root() + u"b/%1.gml"_s.arg(i);
    recent.SetPaths(stored);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(recent.Paths().size(), RecentFiles::kMostPaths);
    QCOMPARE(recent.Paths().mid(0, 3),
             (QStringList{Root() + u"a/one.gml"_s, Root() + u"a/Tom & Jerry.gml"_s,
                          Root() + u"b/0.gml"_s}));
    QCOMPARE(Item(*recent.Menu(), 1)->text(), u"&2 Tom && Jerry.gml"_s);
    recent.SetPaths({});
    QCOMPARE(Shown(*recent.Menu()), QStringList{u"-(пусто)"_s});
  }

  // Names are compared as the file system compares them: with case where
  // case counts, and links to one file as that file.
  void comparesAsTheFileSystemDoes() {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Script.gml"_s);
    QFile(file).open(QIODevice::WriteOnly);
    const QString link = dir.filePath(u"link.gml"_s);
    RecentFiles recent;
    recent.Add(file);
    recent.Add(dir.filePath(u"SCRIPT.gml"_s));
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    QCOMPARE(recent.Paths().size(), 1);
#else
    QCOMPARE(recent.Paths().size(), 2);
    QVERIFY(QFile::link(file, link));
    recent.Add(link);
    QCOMPARE(recent.Paths(), (QStringList{link, dir.filePath(u"SCRIPT.gml"_s)}));
#endif
  }

  void choosingAnEntryOpensItOrSaysItIsGone() {
    QTemporaryDir dir;
    const QString here = dir.filePath(u"here.gml"_s);
    const QString gone = dir.filePath(u"gone.gml"_s);
    QFile(here).open(QIODevice::WriteOnly);
    RecentFiles recent;
    recent.SetPaths({gone, here});
    QSignalSpy chosen(&recent, &RecentFiles::FileChosen);
    QSignalSpy changed(&recent, &RecentFiles::Changed);
    QStringList errors;
    SetErrorSinkForTesting([&errors](const QString& message) { errors << message; });

    Item(*recent.Menu(), 1)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), here);
    QVERIFY(errors.isEmpty());

    Item(*recent.Menu(), 0)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(recent.Paths(), QStringList{here});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(u"gone.gml"_s) && errors.first().contains(u"больше нет"_s),
             qPrintable(errors.first()));
    SetErrorSinkForTesting({});
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::RecentFilesTest)
#include "test_recent_files.moc"
