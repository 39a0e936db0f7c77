// The program's folders stand in levels (ARCHITECTURE.md): a folder includes
// only folders below it, folders on one level never include each other, and
// the pure folders use no widget and read no program-wide instance. This reads
// every #include line of the sources and names each one that breaks a rule.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <map>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QString kSources = QStringLiteral(VESTREL_SOURCE_ROOT);

// Lowest first. A folder's subfolders (actions/move, files/rtf) are part of it.
const std::map<QString, int> kLevels = {
    {u"i18n"_s, 0},                                             //
    {u"ui"_s, 1},       {u"dictionary"_s, 1}, {u"files"_s, 1},  //
    {u"gml"_s, 2},                                              //
    {u"project"_s, 3},                                          //
    {u"editor"_s, 4},                                           //
    {u"assist"_s, 5},   {u"search"_s, 5},     {u"check"_s, 5},  //
    {u"recovery"_s, 5}, {u"actions"_s, 5},                      //
    {u"window"_s, 6},                                           //
    {u"app"_s, 7},
};

// Folders that only compute: what Game Maker provides, files on disk, how
// GML is read, what a game's project holds. They take what they need as
// arguments.
const QSet<QString> kPure = {u"dictionary"_s, u"files"_s, u"gml"_s, u"project"_s};

struct Source {
  QString path;    // below the source root, e.g. "editor/CodeEditor.cpp"
  QString folder;  // its top folder, e.g. "editor"
  QStringList lines;
};

QList<Source> Sources() {
  QList<Source> sources;
  for (const auto& [folder, level] : kLevels) {
    QDirIterator it(kSources + u'/' + folder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      sources.append({QDir(kSources).relativeFilePath(file.fileName()), folder,
                      QString::fromUtf8(file.readAll()).split(u'\n')});
    }
  }
  return sources;
}

// The headers of Qt Widgets, by name ("QWidget", "qlabel.h").
QSet<QString> WidgetHeaders() {
  QSet<QString> names;
  for (const QString& dir : QStringLiteral(VESTREL_QT_WIDGETS_INCLUDES).split(u'|')) {
    if (!dir.endsWith(u"QtWidgets"_s)) continue;
    for (const QString& name : QDir(QStringLiteral(VESTREL_TEST_ROOT) + dir).entryList(QDir::Files))
      names << name;
  }
  return names;
}

}  // namespace

class LayersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sourcesAreFound() {
    const QList<Source> sources = Sources();
    QVERIFY(sources.size() > 150);
    QSet<QString> folders;
    for (const Source& source : sources) folders << source.folder;
    QCOMPARE(folders.size(), int(kLevels.size()));
    // No folder of code outside the table.
    const QStringList others = {u"bench"_s,     u"build"_s,       u"cmake"_s,   u"fuzz"_s,
                                u"packaging"_s, u"resources"_s,   u"scripts"_s, u"tests"_s,
                                u"tools"_s,     u"translations"_s};
    for (const QString& dir : QDir(kSources).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (kLevels.count(dir) || others.contains(dir) || dir.startsWith(u"build"_s)) continue;
      QDirIterator it(kSources + u'/' + dir, {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                      QDirIterator::Subdirectories);
      QVERIFY2(!it.hasNext(), qPrintable(dir + u": code in a folder without a level"_s));
    }
  }

  void includesGoDownward() {
    static const QRegularExpression include(u"^\\s*#\\s*include\\s*\"([^/\"]+)/"_s);
    QStringList wrong;
    for (const Source& source : Sources()) {
      const int own = kLevels.at(source.folder);
      for (qsizetype i = 0; i < source.lines.size(); ++i) {
        const QRegularExpressionMatch match = include.match(source.lines[i]);
        if (!match.hasMatch()) continue;
        const QString folder = match.captured(1);
        if (folder == source.folder || !kLevels.count(folder)) continue;
        const int level = kLevels.at(folder);
        if (level >= own)
          wrong << u"%1:%2 includes %3/ (%4)"_s.arg(source.path)
                       .arg(i + 1)
                       .arg(folder)
                       .arg(level == own ? u"same level"_s : u"a higher level"_s);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
  }

  void pureFoldersUseNoWidgetsAndNoInstances() {
    const QSet<QString> widgets = WidgetHeaders();
    QVERIFY2(widgets.contains(u"QWidget"_s), "Qt Widgets' headers not found");
    static const QRegularExpression system_include(u"^\\s*#\\s*include\\s*<([^>]+)>"_s);
    static const QRegularExpression instance(u"\\bInstance\\s*\\(\\s*\\)"_s);
    QStringList wrong;
    for (const Source& source : Sources()) {
      if (!kPure.contains(source.folder)) continue;
      for (qsizetype i = 0; i < source.lines.size(); ++i) {
        const QString& line = source.lines[i];
        const QRegularExpressionMatch match = system_include.match(line);
        const QString header = match.captured(1).section(u'/', -1);
        if (match.hasMatch() && widgets.contains(header))
          wrong << u"%1:%2 includes <%3>"_s.arg(source.path).arg(i + 1).arg(match.captured(1));
        if (instance.match(line).hasMatch() && !line.trimmed().startsWith(u"//"_s))
          wrong << u"%1:%2 reads a program-wide instance"_s.arg(source.path).arg(i + 1);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
  }
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::LayersTest)
#include "test_layers.moc"
