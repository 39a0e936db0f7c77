#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "recovery/RecoveryCopy.h"

class QLockFile;
class QPlainTextEdit;
class QTimer;

namespace vestrel {

// Keeps a copy of the editor's text in the recovery folder while the text has
// unsaved changes, so that a crash, a kill or a logout costs at most the last
// moments of typing. The copy is written a short pause after typing, and
// during long typing at least every kMaxDelay. It goes when the text is saved
// (or otherwise becomes unmodified) or is deliberately discarded. The window's
// copy is locked as long as it exists, so that no other instance offers it.
//
// Copies are written on a thread of their own through a temporary file that
// replaces the old copy only once it is whole: a slow disk never holds up
// typing, and a copy is never half written.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPause{500};
  static constexpr std::chrono::milliseconds kMaxDelay{1500};

  RecoveryKeeper(QPlainTextEdit* editor, const QString& folder, QObject* parent = nullptr);
  // Waits for a write in progress. The copy stays: a window destroyed with
  // unsaved text, and not told to discard it, still owes it to its user.
  ~RecoveryKeeper() override;

  // The script the text belongs to, and the digest of the bytes it was read
  // from or last saved as (empty for none), recorded in the next copy.
  void SetOrigin(const QString& script_path, const QByteArray& digest);
  const QString& ScriptPath() const { return script_path_; }
  const QByteArray& Origin() const { return origin_; }
  // How the text's file is written, recorded in the next copy.
  void SetForm(const TextForm& form) { form_ = form; }

  // While paused (a script loading into the editor) nothing is written.
  void SetPaused(bool paused);

  // Writes the copy at once and waits until it is on disk, if the text has
  // unsaved changes. Returns false if that failed.
  bool WriteNow();
  // Removes the copy: the user chose to drop the text.
  void Discard();

  // The window's copy, empty while there is none.
  QString CopyPath() const;

 Q_SIGNALS:
  // A copy could not be written (emitted once until one is written again).
  void WriteFailed(const QString& reason);
  void Written();

 private:
  // The text is encoded and its digest taken on the writer's thread.
  struct Job {
    QString path;
    RecoveryRecord record;
  };

  void TextChanged();
  void ModificationChanged(bool modified);
  void WriteLater();
  std::optional<Job> MakeJob();
  void Post(Job job);
  void DropPending();
  void RunWriter();
  void Report(bool ok, const QString& error);
  void RemoveCopy();

  QPointer<QPlainTextEdit> editor_;
  QString folder_;
  QString copy_path_;  // this window's copy, chosen at the first write
  std::unique_ptr<QLockFile> lock_;
  QString script_path_;
  QByteArray origin_;
  TextForm form_;
  bool paused_ = false;
  bool failing_ = false;
  QTimer* timer_;
  QElapsedTimer pending_since_;  // the first change not yet in a copy

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Job> pending_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread writer_;
};

// Writes `bytes` to `path` whole or not at all.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace vestrel
