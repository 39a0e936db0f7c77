// Game Maker's project files, read for their names: the header, then the
// body of Game Maker 6 and 7 (project/Gm6Project) or 8, then the resource
// tree. Game Maker 8's layout, from the format's public description: after
// the header come the game settings (one zlib block), the triggers, the
// constants (plain name and value strings), then nine sections of resources
// (sounds, sprites, backgrounds, paths, scripts, fonts, time lines, objects,
// rooms), each a version, a count and for each resource a length and a zlib
// block that starts with an "exists" flag, the name, a last-changed time and
// a version. After them come the included files, the extension packages by
// name, the game information, the libraries' creation code, the room order
// and the resource tree.

#include "project/BinaryProject.h"

#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <optional>

#include "i18n/Tr.h"
#include "project/Gm6Project.h"
#include "project/ProjectBytes.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr qint32 kMagic = 1234321;
// The most Vestrel takes of one block, one name and one script.
constexpr qsizetype kMostCode = 16 * 1024 * 1024;
constexpr qsizetype kNameBytes = 4096;  // exists flag, name, time and version, whatever they hold

QString Damaged(const QString& path) {
  return Tr("Файл проекта «%1» повреждён или обрезан: Vestrel не смог его прочитать.")
      .arg(QFileInfo(path).fileName());
}

// The resource tree's kinds of group, as the file numbers them.
std::optional<ResourceKind> TreeKind(qint32 kind) {
  switch (kind) {
    case 1:
      return ResourceKind::Object;
    case 2:
      return ResourceKind::Sprite;
    case 3:
      return ResourceKind::Sound;
    case 4:
      return ResourceKind::Room;
    case 6:
      return ResourceKind::Background;
    case 7:
      return ResourceKind::Script;
    case 8:
      return ResourceKind::Path;
    case 9:
      return ResourceKind::Font;
    case 12:
      return ResourceKind::TimeLine;
    default:
      return std::nullopt;  // game information, settings, extension packages
  }
}

// One node of the tree and those under it; nothing for the nodes that hold
// no resources.
std::optional<ProjectTreeNode> ReadTreeNode(Bytes& in, int depth) {
  const qint32 status = in.Int();  // 1 a top group, 2 a group, 3 a resource
  const qint32 kind = in.Int();
  in.Int();  // the resource's index
  const QString name = in.String();
  const qint32 count = in.Count(16);
  if (!in.Ok() || depth > 64) {
    in.Fail();
    return std::nullopt;
  }
  ProjectTreeNode node;
  node.name = name;
  node.group = status != 3;
  const std::optional<ResourceKind> resource_kind = TreeKind(kind);
  if (resource_kind) node.kind = *resource_kind;
  for (qint32 i = 0; i < count && in.Ok(); ++i) {
    if (std::optional<ProjectTreeNode> child = ReadTreeNode(in, depth + 1))
      node.children.push_back(std::move(*child));
  }
  if (!resource_kind) return std::nullopt;
  return node;
}

// A tree of each kind's resources in their order, for a file whose own tree
// could not be read.
std::vector<ProjectTreeNode> FlatTree(const GameProject& project) {
  std::vector<ProjectTreeNode> tree;
  for (const ResourceKind kind : kSections) {
    ProjectTreeNode group{QString(), kind, true, {}};
    for (const GameProject::Resource& resource : project.resources) {
      if (resource.kind == kind) group.children.push_back({resource.name, kind, false, {}});
    }
    tree.push_back(std::move(group));
  }
  return tree;
}

// The names in a Game Maker 8 body, `in` at the game's id: false when it is
// damaged before they end, after the extension packages.
bool ReadGm8Names(Bytes& in, bool utf8, GameProject& project) {
  in.Int();     // the game's id
  in.Skip(16);  // its DirectPlay GUID
  in.Int();     // the settings' version
  in.Block(0);  // the settings themselves: a block checked, nothing read
  in.Int();     // the triggers' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) in.Block(0);
  in.Skip(8);  // when the triggers last changed
  in.Int();    // the constants' version
  for (qint32 i = 0, n = in.Count(8); i < n && in.Ok(); ++i) {
    GameConstant constant;
    constant.name = in.String();
    constant.value = in.String();
    project.constants.push_back(std::move(constant));
  }
  in.Skip(8);  // when the constants last changed
  for (const ResourceKind kind : kSections) {
    in.Int();  // the section's version
    for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) {
      const std::optional<QByteArray> block =
          in.Block(kind == ResourceKind::Script ? kMostCode : kNameBytes);
      if (!block) break;
      Bytes resource(*block, utf8);
      if (resource.Int() == 0) continue;  // a deleted resource keeps its place
      const QString name = resource.String();
      if (!resource.Ok()) {
        in.Fail();
        break;
      }
      project.resources.push_back({name, kind});
      if (kind != ResourceKind::Script) continue;
      resource.Skip(8);  // last changed
      resource.Int();    // the script's version
      GameScript script{name, resource.String(), QString()};
      if (!resource.Ok()) {
        in.Fail();
        break;
      }
      project.scripts.push_back(std::move(script));
    }
  }
  in.Int();  // the last instance's id
  in.Int();  // the last tile's id
  in.Int();  // the included files' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) in.Block(0);
  in.Int();  // the packages' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) project.extensions << in.String();
  return in.Ok();
}

// The game information, the libraries' code and the room order of a Game
// Maker 8 file, which stand before its tree.
void SkipGm8ToTree(Bytes& in) {
  in.Int();  // the game information's version
  in.Block(0);
  in.Int();  // the libraries' version
  for (qint32 i = 0, n = in.Count(4); i < n && in.Ok(); ++i) in.String();
  in.Int();  // the room order's version
  in.Skip(qsizetype(in.Count(4)) * 4);
}

}  // namespace

ProjectRead ReadBinaryProject(QByteArrayView bytes, const QString& path) {
  ProjectRead read;
  GameProject& project = read.project;
  project.path = path;
  project.name = QFileInfo(path).completeBaseName();
  const QString file_name = QFileInfo(path).fileName();
  if (bytes.size() < 8 || qFromLittleEndian<qint32>(bytes.data()) != kMagic) {
    read.error = Tr("«%1» — не файл проекта Game Maker.").arg(file_name);
    return read;
  }
  const qint32 version = qFromLittleEndian<qint32>(bytes.data() + 4);
  if (version > 810) {
    read.error = Tr("Файл проекта «%1» сохранён более новой версией Game Maker (формат %2): "
                    "Vestrel читает файлы проектов Game Maker 6, 7, 8.0 и 8.1 и папки "
                    "Game Maker 8.2.")
                     .arg(file_name)
                     .arg(version);
    return read;
  }
  if (version < 600) {
    read.error = Tr("Файл проекта «%1» сохранён старой версией Game Maker (формат %2): "
                    "Vestrel читает файлы проектов Game Maker 6, 7, 8.0 и 8.1; откройте "
                    "проект в Game Maker 6 или новее и сохраните его.")
                     .arg(file_name)
                     .arg(version);
    return read;
  }
  const bool gm8 = version == 800 || version == 810;
  if (!gm8 && version != 600 && version != 701) {
    read.error = Damaged(path);
    return read;
  }
  // Strings are UTF-8 since 8.1, in the system's code page before it.
  Bytes in(bytes, version == 810);
  std::optional<Gm7Obfuscation> obfuscation;
  if (version == 701) {
    obfuscation = ReadGm7Obfuscation(bytes);
    if (!obfuscation) {
      read.error = Damaged(path);
      return read;
    }
    in.Deobfuscate(&*obfuscation);
    in.Skip(obfuscation->body);
  } else {
    in.Skip(8);
  }
  switch (version) {
    case 600:
      project.form = GameProject::Form::kGm6;
      break;
    case 701:
      project.form = GameProject::Form::kGmk7;
      break;
    case 810:
      project.form = GameProject::Form::kGm81;
      break;
    default:
      project.form = GameProject::Form::kGmk8;
  }
  if (!(gm8 ? ReadGm8Names(in, version == 810, project) : ReadGm6Names(in, version, project))) {
    read.error = Damaged(path);
    return read;
  }
  // What follows only serves the tree; a file that ends early or holds
  // something else there keeps its names, shown in a tree of its own.
  Bytes rest = in;
  if (gm8)
    SkipGm8ToTree(rest);
  else
    SkipGm6ToTree(rest);
  // Nine groups of resources, then game information, settings and, since
  // Game Maker 7, extension packages.
  const int roots = version == 600 ? 11 : 12;
  std::vector<ProjectTreeNode> tree;
  for (int i = 0; i < roots && rest.Ok(); ++i) {
    if (std::optional<ProjectTreeNode> node = ReadTreeNode(rest, 0))
      tree.push_back(std::move(*node));
  }
  project.tree = rest.Ok() ? std::move(tree) : FlatTree(project);
  read.ok = true;
  return read;
}

}  // namespace vestrel
