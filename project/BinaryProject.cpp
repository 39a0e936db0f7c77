// Game Maker 8's project files, read for their names. The layout, from the
// format's public description: after the header come the game settings (one
// zlib block), the triggers, the constants (plain name and value strings),
// then nine sections of resources (sounds, sprites, backgrounds, paths,
// scripts, fonts, time lines, objects, rooms), each a version, a count and
// for each resource a length and a zlib block that starts with an "exists"
// flag, the name, a last-changed time and a version. After them come the
// included files, the extension packages by name, the game information, the
// libraries' creation code, the room order and the resource tree.

#include "project/BinaryProject.h"

#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <cstring>
#include <optional>

#include "files/TextCodec.h"
#include "i18n/Tr.h"
#include "project/Inflate.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr qint32 kMagic = 1234321;
// The most Vestrel takes of one block, one name and one script.
constexpr qsizetype kMostCode = 16 * 1024 * 1024;
constexpr qsizetype kNameBytes = 4096;  // exists flag, name, time and version, whatever they hold

constexpr std::array<ResourceKind, 9> kSections = {
    ResourceKind::Sound,    ResourceKind::Sprite, ResourceKind::Background,
    ResourceKind::Path,     ResourceKind::Script, ResourceKind::Font,
    ResourceKind::TimeLine, ResourceKind::Object, ResourceKind::Room};

// Reads little-endian values from a byte range; past its end every read
// fails, and the first failure sticks.
class Bytes {
 public:
  explicit Bytes(QByteArrayView bytes, bool utf8) : bytes_(bytes), utf8_(utf8) {}

  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }

  qint32 Int() {
    if (!Has(4)) return 0;
    const qint32 value = qFromLittleEndian<qint32>(bytes_.data() + at_);
    at_ += 4;
    return value;
  }
  void Skip(qsizetype n) {
    if (Has(n)) at_ += n;
  }
  QByteArrayView Take(qsizetype n) {
    if (!Has(n)) return {};
    const QByteArrayView taken = bytes_.sliced(at_, n);
    at_ += n;
    return taken;
  }
  // A count of items that take at least `each` bytes apiece: more than the
  // bytes left could hold is damage.
  qint32 Count(qsizetype each) {
    const qint32 count = Int();
    if (count < 0 || (each > 0 && count > (bytes_.size() - at_) / each)) ok_ = false;
    return ok_ ? count : 0;
  }
  QString String() {
    const qint32 length = Int();
    if (length < 0) {
      ok_ = false;
      return {};
    }
    const QByteArrayView text = Take(length);
    return utf8_ ? QString::fromUtf8(text) : DecodeCp1251(text);
  }
  // A length and the zlib block it measures, unpacked up to `limit` bytes.
  std::optional<QByteArray> Block(qsizetype limit) {
    const qint32 length = Int();
    if (length < 0) ok_ = false;
    const QByteArrayView block = Take(length);
    if (!ok_) return std::nullopt;
    std::optional<QByteArray> unpacked = Inflate(block, limit);
    if (!unpacked) ok_ = false;
    return unpacked;
  }
  void Fail() { ok_ = false; }

 private:
  bool Has(qsizetype n) {
    if (ok_ && n >= 0 && n <= bytes_.size() - at_) return true;
    ok_ = false;
    return false;
  }

  QByteArrayView bytes_;
  bool utf8_;
  qsizetype at_ = 0;
  bool ok_ = true;
};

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

}  // namespace

ProjectRead ReadBinaryProject(QByteArrayView bytes, const QString& path) {
  ProjectRead read;
  GameProject& project = read.project;
  project.path = path;
  project.name = QFileInfo(path).completeBaseName();
  if (bytes.size() < 8 || qFromLittleEndian<qint32>(bytes.data()) != kMagic) {
    read.error = Tr("«%1» — не файл проекта Game Maker.").arg(QFileInfo(path).fileName());
    return read;
  }
  const qint32 version = qFromLittleEndian<qint32>(bytes.data() + 4);
  if (version > 810) {
    read.error = Tr("Файл проекта «%1» сохранён более новой версией Game Maker (формат %2): "
                    "Vestrel читает файлы проектов Game Maker 8.0 и 8.1 и папки Game Maker 8.2.")
                     .arg(QFileInfo(path).fileName())
                     .arg(version);
    return read;
  }
  if (version != 800 && version != 810) {
    read.error = Tr("Проекты формата %1 (Game Maker 6 и 7) Vestrel пока не читает; "
                    "откройте проект в Game Maker 8 и сохраните его.")
                     .arg(version);
    return read;
  }
  project.form = version == 810 ? GameProject::Form::kGm81 : GameProject::Form::kGmk8;
  Bytes in(bytes, version == 810);
  in.Skip(8);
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
      Bytes resource(*block, version == 810);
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
  if (!in.Ok()) {
    read.error = Damaged(path);
    return read;
  }
  // What follows only serves the tree; a file that ends early or holds
  // something else there keeps its names, shown in a tree of its own.
  Bytes rest = in;
  rest.Int();  // the game information's version
  rest.Block(0);
  rest.Int();  // the libraries' version
  for (qint32 i = 0, n = rest.Count(4); i < n && rest.Ok(); ++i) rest.String();
  rest.Int();  // the room order's version
  rest.Skip(qsizetype(rest.Count(4)) * 4);
  std::vector<ProjectTreeNode> tree;
  for (int i = 0; i < 12 && rest.Ok(); ++i) {
    if (std::optional<ProjectTreeNode> node = ReadTreeNode(rest, 0))
      tree.push_back(std::move(*node));
  }
  project.tree = rest.Ok() ? std::move(tree) : FlatTree(project);
  read.ok = true;
  return read;
}

}  // namespace vestrel
