#include "project/Extensions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <map>

#include "files/TextCodec.h"
#include "gml/ScriptSignature.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The largest description read, and how many a folder may hold before the
// rest are not looked through by name.
constexpr qint64 kMostDescriptionBytes = qint64(16) << 20;
constexpr int kMostDescriptions = 1000;

// The slots each function has for its arguments' kinds, used or not.
constexpr int kArgumentSlots = 17;

// Reads the description's numbers and strings in turn; a read past the end
// spoils the reader, and every later read gives nothing.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }

  qint32 Int() {
    if (!ok_ || bytes_.size() - position_ < 4) return Fail(), 0;
    const qint32 value = qFromLittleEndian<qint32>(bytes_.data() + position_);
    position_ += 4;
    return value;
  }

  // A count of items at least `item_bytes` long each: no more than the
  // bytes left could hold.
  qint32 Count(qsizetype item_bytes) {
    const qint32 count = Int();
    if (count < 0 || count > (bytes_.size() - position_) / item_bytes) return Fail(), 0;
    return count;
  }

  QString String() {
    const qint32 length = Int();
    if (!ok_ || length < 0 || length > bytes_.size() - position_) return Fail(), QString();
    const QByteArrayView text = bytes_.sliced(position_, length);
    position_ += length;
    // Game Maker wrote the Windows code page; a package made elsewhere may
    // be UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8(text);
    return utf8.hasError() ? DecodeCp1251(text) : decoded;
  }

  void Skip(qsizetype count) {
    if (!ok_ || bytes_.size() - position_ < count) return Fail();
    position_ += count;
  }

 private:
  void Fail() { ok_ = false; }

  QByteArrayView bytes_;
  qsizetype position_ = 0;
  bool ok_ = true;
};

bool IsVersion(qint32 version) { return version >= 700 && version < 1000; }

std::optional<ExtensionPackage> ReadDescriptionFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMostDescriptionBytes) return std::nullopt;
  return ReadExtensionDescription(file.readAll());
}

}  // namespace

std::optional<ExtensionPackage> ReadExtensionDescription(QByteArrayView bytes) {
  Reader in(bytes);
  if (!IsVersion(in.Int())) return std::nullopt;
  in.Int();  // editable
  ExtensionPackage package;
  package.name = in.String().trimmed();
  // Folder, version, author, date, license, description, help file.
  for (int i = 0; i < 7; ++i) in.String();
  in.Int();  // hidden
  for (qint32 uses = in.Count(4); uses > 0 && in.ok(); --uses) in.String();
  for (qint32 files = in.Count(4); files > 0 && in.ok(); --files) {
    if (!IsVersion(in.Int())) return std::nullopt;
    in.String();  // file name
    in.String();  // original name
    in.Int();     // kind
    in.String();  // initialization
    in.String();  // finalization
    for (qint32 functions = in.Count(4); functions > 0 && in.ok(); --functions) {
      if (!IsVersion(in.Int())) return std::nullopt;
      ExtensionFunction function;
      function.name = in.String().trimmed();
      in.String();  // external name
      in.Int();     // calling convention
      in.String();  // help line
      in.Int();     // hidden
      function.arguments = in.Int();
      in.Skip(4 * kArgumentSlots);  // the arguments' kinds
      in.Int();                     // the result's kind
      if (!in.ok() || function.name.isEmpty() || function.arguments < -1 ||
          function.arguments > kArgumentSlots)
        return std::nullopt;
      package.functions.push_back(std::move(function));
    }
    for (qint32 constants = in.Count(4); constants > 0 && in.ok(); --constants) {
      if (!IsVersion(in.Int())) return std::nullopt;
      GameConstant constant;
      constant.name = in.String().trimmed();
      constant.value = in.String();
      in.Int();  // hidden
      if (!constant.name.isEmpty()) package.constants.push_back(std::move(constant));
    }
  }
  if (!in.ok() || package.name.isEmpty()) return std::nullopt;
  return package;
}

FoundExtensions FindExtensions(const QStringList& names, const QString& folder) {
  FoundExtensions found;
  if (folder.isEmpty()) {
    found.missing = names;
    return found;
  }
  const QDir dir(folder);
  const QStringList files = dir.entryList({u"*.ged"_s}, QDir::Files, QDir::Name);
  // Descriptions read so far, by file, so that none is read twice.
  std::map<QString, std::optional<ExtensionPackage>> read;
  const auto read_file = [&](const QString& file) -> const std::optional<ExtensionPackage>& {
    auto it = read.find(file);
    if (it == read.end()) it = read.emplace(file, ReadDescriptionFile(dir.filePath(file))).first;
    return it->second;
  };
  for (const QString& name : names) {
    const std::optional<ExtensionPackage>* match = nullptr;
    for (const QString& file : files) {
      if (QFileInfo(file).completeBaseName().compare(name, Qt::CaseInsensitive) != 0) continue;
      if (read_file(file)) match = &read_file(file);
      break;
    }
    for (qsizetype i = 0; !match && i < files.size() && i < kMostDescriptions; ++i) {
      const std::optional<ExtensionPackage>& package = read_file(files[i]);
      if (package && package->name.compare(name, Qt::CaseInsensitive) == 0) match = &package;
    }
    if (match)
      found.packages.push_back(**match);
    else
      found.missing << name;
  }
  return found;
}

GameNames NamesOf(const GameProject& project, const QString& extension_folder) {
  GameNames names;
  for (const GameProject::Resource& resource : project.resources)
    names.resources.insert(resource.name, resource.kind);
  const FoundExtensions extensions = FindExtensions(project.extensions, extension_folder);
  for (const ExtensionPackage& package : extensions.packages) {
    for (const ExtensionFunction& function : package.functions)
      names.extension_functions.insert(function.name, function.arguments);
    for (const GameConstant& constant : package.constants)
      names.constants.insert(constant.name, constant.value);
  }
  // The game's own constants win over a package's of the same name.
  for (const GameConstant& constant : project.constants)
    names.constants.insert(constant.name, constant.value);
  names.unlisted_extensions = extensions.missing;
  for (const GameScript& script : project.scripts) {
    if (!script.code.isEmpty())
      names.script_signatures.insert(script.name, ReadScriptSignature(script.code));
  }
  return names;
}

GameNames NamesOf(const GameProject& project) { return NamesOf(project, QString()); }

}  // namespace vestrel
