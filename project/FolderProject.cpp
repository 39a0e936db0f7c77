#include "project/FolderProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <array>

#include "files/AnsweredAhead.h"
#include "i18n/Tr.h"
#include "project/BinaryProject.h"
#include "project/SplitProject.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The largest project file Vestrel reads; anything bigger is no project.
constexpr qint64 kMostProjectBytes = qint64(1) << 30;

struct KindFolder {
  ResourceKind kind;
  const char16_t* folder;
};
constexpr std::array<KindFolder, 9> kFolders = {{{ResourceKind::Sprite, u"sprites"},
                                                 {ResourceKind::Sound, u"sounds"},
                                                 {ResourceKind::Background, u"backgrounds"},
                                                 {ResourceKind::Path, u"paths"},
                                                 {ResourceKind::Script, u"scripts"},
                                                 {ResourceKind::Font, u"fonts"},
                                                 {ResourceKind::TimeLine, u"timelines"},
                                                 {ResourceKind::Object, u"objects"},
                                                 {ResourceKind::Room, u"rooms"}}};

// The lines of a UTF-8 text file; nothing when it is missing.
QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(u"\r\n"_s, u"\n"_s);
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  return lines;
}

// The tree of one kind: each line a resource or a group, its tabs its depth.
ProjectTreeNode ReadTree(const QString& path, ResourceKind kind, const QString& caption,
                         const QStringList& names) {
  ProjectTreeNode root{caption, kind, true, {}};
  const QStringList lines = Lines(path);
  if (lines.isEmpty()) {
    for (const QString& name : names) root.children.push_back({name, kind, false, {}});
    return root;
  }
  std::vector<ProjectTreeNode*> open{&root};
  for (const QString& line : lines) {
    qsizetype depth = 0;
    while (depth < line.size() && line[depth] == u'\t') ++depth;
    QString name = line.mid(depth).trimmed();
    if (name.isEmpty()) continue;
    const bool group = !names.contains(name);
    if (group && name.startsWith(u'+')) name.remove(0, 1);
    depth = std::min<qsizetype>(depth + 1, qsizetype(open.size()));
    open.resize(std::size_t(depth));
    ProjectTreeNode& parent = *open.back();
    parent.children.push_back({name, kind, group, {}});
    if (group) open.push_back(&parent.children.back());
  }
  return root;
}

// Whether `path` is the settings file that stands for a split project.
bool IsSplitProjectFile(const QString& path) {
  return QFileInfo(path).fileName().compare(QString::fromUtf16(kSplitProjectFile),
                                            Qt::CaseInsensitive) == 0;
}

}  // namespace

ProjectRead ReadFolderProject(const QString& project_file) {
  ProjectRead read;
  GameProject& project = read.project;
  const QFileInfo info(project_file);
  project.form = GameProject::Form::kGm82Folder;
  project.path = info.absoluteFilePath();
  project.name = info.completeBaseName();
  if (!info.isFile()) {
    read.error = Tr("Нет файла проекта «%1».").arg(info.fileName());
    return read;
  }
  const QDir dir = info.absoluteDir();
  for (const KindFolder& kind : kFolders) {
    const QString folder = QString::fromUtf16(kind.folder);
    QStringList names = Lines(dir.filePath(folder + u"/index.yyd"_s));
    names.removeAll(QString());
    for (QString& name : names) name = name.trimmed();
    for (const QString& name : names) {
      project.resources.push_back({name, kind.kind});
      if (kind.kind != ResourceKind::Script) continue;
      const QString file = dir.filePath(folder + u"/"_s + name + u".gml"_s);
      QFile script(file);
      GameScript read_script{name, QString(), file};
      if (script.open(QIODevice::ReadOnly) && script.size() < kMostProjectBytes)
        read_script.code = QString::fromUtf8(script.readAll());
      project.scripts.push_back(std::move(read_script));
    }
    project.tree.push_back(
        ReadTree(dir.filePath(folder + u"/tree.yyd"_s), kind.kind, folder, names));
  }
  for (const QString& line : Lines(dir.filePath(u"settings/constants.txt"_s))) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) continue;
    project.constants.push_back({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
  }
  for (const QString& line : Lines(dir.filePath(u"settings/extensions.txt"_s))) {
    if (!line.trimmed().isEmpty()) project.extensions << line.trimmed();
  }
  read.ok = true;
  return read;
}

QStringList ProjectNameFiles(const QString& project_path) {
  QStringList paths{project_path};
  const QDir dir = QFileInfo(project_path).absoluteDir();
  if (IsSplitProjectFile(project_path)) return paths + SplitProjectNameFiles(dir.path());
  if (!project_path.endsWith(u".gm82"_s, Qt::CaseInsensitive)) return paths;
  for (const KindFolder& kind : kFolders)
    paths << dir.filePath(QString::fromUtf16(kind.folder) + u"/index.yyd"_s);
  paths << dir.filePath(u"settings/constants.txt"_s);
  paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
  return paths;
}

namespace {

QString LookForProjectAbove(const QString& script_path) {
  // A Game Maker 8.2 script is one folder below its project file; four
  // levels are plenty for it. A split project's script sits in its kind's
  // folder under as many groups as its author nested, each group a folder
  // with a list of resources: while the walk is in such folders it goes on,
  // up to a bound no project reaches.
  constexpr int kLevels = 4;
  constexpr int kMostLevels = 80;
  QDir dir = QFileInfo(script_path).absoluteDir();
  bool in_groups = false;
  for (int level = 0; level < kMostLevels && (level < kLevels || in_groups); ++level) {
    const QStringList found = dir.entryList({u"*.gm82"_s}, QDir::Files, QDir::Name);
    if (!found.isEmpty()) return dir.filePath(found.constFirst());
    if (IsSplitProjectFolder(dir.path()))
      return dir.filePath(QString::fromUtf16(kSplitProjectFile));
    in_groups = QFileInfo::exists(dir.filePath(u"_resources.list.xml"_s));
    if (!dir.cdUp()) break;
  }
  return {};
}

AnsweredAhead<QString>& ProjectAhead() {
  static AnsweredAhead<QString> ahead;
  return ahead;
}

}  // namespace

QString FindProjectAbove(const QString& script_path) {
  if (std::optional<QString> ahead = ProjectAhead().Take(script_path)) return *ahead;
  return LookForProjectAbove(script_path);
}

void FindProjectAboveAhead(const QString& script_path) {
  ProjectAhead().Put(script_path, LookForProjectAbove(script_path));
}

ProjectRead ReadProject(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) {
    const QStringList found = QDir(path).entryList({u"*.gm82"_s}, QDir::Files, QDir::Name);
    if (!found.isEmpty()) return ReadFolderProject(QDir(path).filePath(found.constFirst()));
    if (IsSplitProjectFolder(path)) return ReadSplitProject(path);
    ProjectRead read;
    read.error =
        Tr("В папке «%1» нет проекта Game Maker: ни файла .gm82, ни «Global Game Settings.xml».")
            .arg(info.fileName());
    return read;
  }
  if (info.suffix().compare(u"gm82"_s, Qt::CaseInsensitive) == 0) return ReadFolderProject(path);
  if (IsSplitProjectFile(path)) return ReadSplitProject(info.absolutePath());
  ProjectRead read;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    read.error = Tr("Не удалось открыть проект «%1»: %2").arg(info.fileName(), file.errorString());
    return read;
  }
  if (file.size() > kMostProjectBytes) {
    read.error = Tr("«%1» — не файл проекта Game Maker.").arg(info.fileName());
    return read;
  }
  const QByteArray bytes = file.readAll();
  return ReadBinaryProject(bytes, info.absoluteFilePath());
}

}  // namespace vestrel
