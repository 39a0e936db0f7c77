#include "recovery/RecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

// A path as the file system knows it, for comparing: links resolved where the
// file exists, and case ignored where the file system does.
QString ComparablePath(const QString& path) {
  const QFileInfo info(path);
  QString comparable = info.canonicalFilePath();
  if (comparable.isEmpty()) comparable = QDir::cleanPath(info.absoluteFilePath());
#ifdef Q_OS_WIN
  comparable = comparable.toCaseFolded();
#endif
  return comparable;
}

// A lock file is written whole the moment it is made; one still unreadable
// after this long was left by a crash.
constexpr auto kUnreadableLockAge = std::chrono::minutes(1);

}  // namespace

QString RecoveryFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/recovery"_s;
}

void SetRecoveryFolderForTesting(const QString& folder) { FolderOverride() = folder; }

QString RecoveryLockPath(const QString& copy_path) { return copy_path + u".lock"_s; }

std::unique_ptr<QLockFile> TryLockCopy(const QString& copy_path) {
  auto lock = std::make_unique<QLockFile>(RecoveryLockPath(copy_path));
  // A living window holds its lock for hours, so age alone never makes a
  // lock stale; only its process having ended does.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) return lock;
  if (lock->error() != QLockFile::LockFailedError) return nullptr;
  qint64 pid = 0;
  QString host;
  QString application;
  const QFileInfo info(RecoveryLockPath(copy_path));
  if (!lock->getLockInfo(&pid, &host, &application) && info.exists() &&
      info.lastModified().msecsTo(QDateTime::currentDateTime()) >
          std::chrono::milliseconds(kUnreadableLockAge).count()) {
    if (lock->removeStaleLockFile() && lock->tryLock(0)) return lock;
  }
  return nullptr;
}

bool LeftCopy::Remove() {
  if (!record) return false;
  return QFile::remove(path);
}

namespace {

// Locks the copy at `path` and reads it; nothing when a living window (or a
// lock we may not take) holds it.
std::optional<LeftCopy> Claim(const QString& path) {
  LeftCopy copy;
  copy.path = path;
  copy.lock = TryLockCopy(copy.path);
  if (!copy.lock) return std::nullopt;
  QFile file(copy.path);
  if (!file.open(QIODevice::ReadOnly)) {
    copy.problem = file.errorString();
  } else if (file.size() > kMaxRecoveryBytes) {
    copy.problem = Tr("файл слишком велик");
  } else {
    copy.record = DecodeRecoveryRecord(file.readAll(), &copy.problem);
  }
  return copy;
}

}  // namespace

std::vector<LeftCopy> ClaimLeftCopies(const QString& folder) {
  std::vector<LeftCopy> copies;
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({u"*"_s + QLatin1StringView(kRecoverySuffix)}, QDir::Files | QDir::Hidden);
  for (const QString& name : names) {
    if (std::optional<LeftCopy> copy = Claim(dir.filePath(name)))
      copies.push_back(std::move(*copy));
  }
  std::stable_sort(copies.begin(), copies.end(), [](const LeftCopy& a, const LeftCopy& b) {
    const QDateTime when_a = a.record ? a.record->saved : QDateTime();
    const QDateTime when_b = b.record ? b.record->saved : QDateTime();
    return when_a > when_b;
  });
  return copies;
}

std::optional<LeftCopy> ClaimLeftCopy(const QString& folder, const QString& name) {
  // A bare name of a copy, so that it can only ever mean a file in `folder`.
  if (!name.endsWith(QLatin1StringView(kRecoverySuffix)) || name.contains(u'/') ||
      name.contains(u'\\') || name.startsWith(u'.'))
    return std::nullopt;
  const QString path = QDir(folder).filePath(name);
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return Claim(path);
}

bool CopyBelongsTo(const RecoveryRecord& record, const QString& path, const QByteArray& digest) {
  if (path.isEmpty()) return record.script_path.isEmpty();
  if (record.script_path.isEmpty()) return false;
  if (ComparablePath(record.script_path) == ComparablePath(path)) return true;
  return !digest.isEmpty() && record.origin == digest;
}

}  // namespace vestrel
