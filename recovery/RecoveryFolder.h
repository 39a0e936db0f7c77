#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "recovery/RecoveryCopy.h"

namespace vestrel {

// The folder that keeps recovery copies: "recovery" in the program's data
// folder, unless tests have pointed it elsewhere.
QString RecoveryFolder();
void SetRecoveryFolderForTesting(const QString& folder);  // empty: the usual one

// Copies are "<name>.recovery"; each running window locks its own copy
// through "<name>.recovery.lock".
inline constexpr char kRecoverySuffix[] = ".recovery";
QString RecoveryLockPath(const QString& copy_path);

// A lock on a copy that says which process holds it. A lock whose process has
// ended is stale and is taken over; one that cannot be read at all (a crash
// while it was being made) is taken over once it is a minute old.
std::unique_ptr<QLockFile> TryLockCopy(const QString& copy_path);

// A copy left behind by a window that is no longer running, locked by this
// process while it is looked at, so that no other instance offers it too.
// The lock goes when this does; the copy stays unless Remove is called.
struct LeftCopy {
  QString path;
  std::unique_ptr<QLockFile> lock;
  std::optional<RecoveryRecord> record;  // empty when the copy cannot be read
  QString problem;                       // why it cannot be read

  // Deletes a copy that was read; one that could not be read is never deleted.
  bool Remove();
};

// Every copy in `folder` whose window is gone, newest first; copies of living
// windows are not touched, not even read.
std::vector<LeftCopy> ClaimLeftCopies(const QString& folder);

// The one copy called `name` (a file name, no folder) in `folder`, if it is
// there and no living window holds it.
std::optional<LeftCopy> ClaimLeftCopy(const QString& folder, const QString& name);

// Whether `record` is the unsaved text of the script at `path`: the same file,
// or (since Game Maker may hand a script over under a new temporary name) a
// copy whose edit started from the very bytes the file now holds. `digest` is
// the digest of the file's bytes, empty when it is empty or unknown. An empty
// path asks for copies of untitled texts.
bool CopyBelongsTo(const RecoveryRecord& record, const QString& path, const QByteArray& digest);

}  // namespace vestrel
