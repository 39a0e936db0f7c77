#include "project/SplitProject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <array>

#include "files/TextCodec.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr char16_t kListFile[] = u"_resources.list.xml";
constexpr char16_t kConstantsFile[] = u"Constants.xml";
constexpr char16_t kPackagesFile[] = u"Extension Packages.xml";

// Bounds on what a folder may make Vestrel read: a list or settings file
// larger than this is no list, and groups deeper than this are shown but not
// opened.
constexpr qint64 kMostXmlBytes = qint64(16) << 20;
constexpr qint64 kMostScriptBytes = qint64(64) << 20;
constexpr int kDeepestGroup = 64;

struct KindFolder {
  ResourceKind kind;
  const char16_t* folder;
};
constexpr std::array<KindFolder, 9> kKinds = {{{ResourceKind::Sprite, u"Sprites"},
                                               {ResourceKind::Sound, u"Sounds"},
                                               {ResourceKind::Background, u"Backgrounds"},
                                               {ResourceKind::Path, u"Paths"},
                                               {ResourceKind::Script, u"Scripts"},
                                               {ResourceKind::Font, u"Fonts"},
                                               {ResourceKind::TimeLine, u"Time Lines"},
                                               {ResourceKind::Object, u"Objects"},
                                               {ResourceKind::Room, u"Rooms"}}};

QByteArray ReadBounded(const QString& path, qint64 most) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > most) return {};
  return file.read(most);
}

// A text file of the project: UTF-8 where it is valid UTF-8, otherwise the
// code page a Russian Game Maker wrote it in.
QString DecodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError()) text = DecodeCp1251(bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

// Calls `visit` with the reader at each element named `element` of the XML
// file at `path`. A file that is missing, too large or not well formed gives
// what was read before the fault. The reader loads no external entity, and
// expands internal ones only so far.
template <typename Visit>
void ForEachElement(const QString& path, QStringView element, Visit&& visit) {
  const QByteArray bytes = ReadBounded(path, kMostXmlBytes);
  if (bytes.isEmpty()) return;
  QXmlStreamReader reader(bytes);
  reader.setEntityExpansionLimit(1024);
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
      visit(reader);
  }
}

// Whether a name of the project can be a file or folder name beside its list:
// no separator, and not a step up.
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/') &&
         !name.contains(u'\\');
}

class GroupReader {
 public:
  GroupReader(GameProject& project, ResourceKind kind) : project_(project), kind_(kind) {}

  // Reads the list in `folder` into `node`, and the groups it names below it.
  void Read(const QString& folder, ProjectTreeNode& node, int depth) {
    const QString list = QDir(folder).filePath(QString::fromUtf16(kListFile));
    // A group folder linked back to one above would be read forever.
    const QString canonical = QFileInfo(list).canonicalFilePath();
    if (canonical.isEmpty() || read_.contains(canonical)) return;
    read_.insert(canonical);
    struct Entry {
      QString name;
      bool group;
    };
    std::vector<Entry> entries;
    ForEachElement(list, u"resource", [&entries](QXmlStreamReader& reader) {
      const QXmlStreamAttributes attributes = reader.attributes();
      QString name = attributes.value("name"_L1).toString();
      if (name.isEmpty()) return;
      entries.push_back({std::move(name), attributes.value("type"_L1) == u"GROUP"});
    });
    for (Entry& entry : entries) {
      ProjectTreeNode& child =
          node.children.emplace_back(ProjectTreeNode{entry.name, kind_, entry.group, {}});
      const bool plain = IsPlainFileName(entry.name);
      if (entry.group) {
        if (plain && depth < kDeepestGroup)
          Read(QDir(folder).filePath(entry.name), child, depth + 1);
        continue;
      }
      project_.resources.push_back({entry.name, kind_});
      if (kind_ != ResourceKind::Script) continue;
      GameScript script{entry.name, QString(), QString()};
      if (plain) {
        script.file = QDir(folder).filePath(entry.name + u".gml"_s);
        script.code = DecodeText(ReadBounded(script.file, kMostScriptBytes));
      }
      project_.scripts.push_back(std::move(script));
    }
  }

 private:
  GameProject& project_;
  ResourceKind kind_;
  QSet<QString> read_;
};

}  // namespace

bool IsSplitProjectFolder(const QString& folder) {
  return QFileInfo(QDir(folder).filePath(QString::fromUtf16(kSplitProjectFile))).isFile();
}

ProjectRead ReadSplitProject(const QString& folder) {
  ProjectRead read;
  GameProject& project = read.project;
  const QDir dir(QFileInfo(folder).absoluteFilePath());
  project.form = GameProject::Form::kSplitFolder;
  project.path = dir.filePath(QString::fromUtf16(kSplitProjectFile));
  project.name = dir.dirName();
  if (!IsSplitProjectFolder(dir.path())) {
    read.error = Tr("В папке «%1» нет проекта Game Maker.").arg(dir.dirName());
    return read;
  }
  for (const KindFolder& kind : kKinds) {
    const QString caption = QString::fromUtf16(kind.folder);
    ProjectTreeNode& root =
        project.tree.emplace_back(ProjectTreeNode{caption, kind.kind, true, {}});
    GroupReader(project, kind.kind).Read(dir.filePath(caption), root, 0);
  }
  ForEachElement(dir.filePath(QString::fromUtf16(kConstantsFile)), u"constant",
                 [&project](QXmlStreamReader& reader) {
                   const QXmlStreamAttributes attributes = reader.attributes();
                   const QString name = attributes.value("name"_L1).toString().trimmed();
                   if (!name.isEmpty())
                     project.constants.push_back({name, attributes.value("value"_L1).toString()});
                 });
  ForEachElement(dir.filePath(QString::fromUtf16(kPackagesFile)), u"package",
                 [&project](QXmlStreamReader& reader) {
                   const QString name = reader.readElementText().trimmed();
                   if (!name.isEmpty()) project.extensions << name;
                 });
  read.ok = true;
  return read;
}

QStringList SplitProjectNameFiles(const QString& folder) {
  const QDir dir(folder);
  QStringList paths{dir.filePath(QString::fromUtf16(kConstantsFile)),
                    dir.filePath(QString::fromUtf16(kPackagesFile))};
  for (const KindFolder& kind : kKinds) {
    QDirIterator lists(dir.filePath(QString::fromUtf16(kind.folder)),
                       {QString::fromUtf16(kListFile)}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext()) paths << lists.next();
  }
  paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
  return paths;
}

}  // namespace vestrel
