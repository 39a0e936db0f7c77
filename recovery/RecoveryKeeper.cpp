/*
 * Keeps a recovery copy of an editor's unsaved text, written on a background thread. Each edit
 * restarts a single-shot timer. When it fires, MakeJob snapshots the text into a Job, taking a
 * uuid-named copy and its lock on first use, and Post hands the job to RunWriter. The two threads
 * share pending_, busy_ and stop_ under mutex_. WriteNow writes in the caller's thread instead,
 * and RemoveCopy deletes the copy once the text is saved, discarded or replaced.
 */
#include "recovery/RecoveryKeeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryFolder.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {

// QSaveFile writes to a temporary file and replaces `path` only on commit, so a reader never meets
// half a copy and a failed write leaves the old copy in place.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  *error = file.errorString();
  return false;
}

RecoveryKeeper::RecoveryKeeper(QPlainTextEdit* editor, const QString& folder, QObject* parent)
    : QObject(parent), editor_(editor), folder_(folder), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (std::optional<Job> job = MakeJob()) Post(std::move(*job));
  });
  // The editor's own signals follow whatever document it shows.
  connect(editor, &QPlainTextEdit::textChanged, this, &RecoveryKeeper::TextChanged);
  connect(editor, &QPlainTextEdit::modificationChanged, this, &RecoveryKeeper::ModificationChanged);
  writer_ = std::thread([this] { RunWriter(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  {
    std::unique_lock lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  writer_.join();  // finishes the pending copy first
}

void RecoveryKeeper::SetOrigin(const QString& script_path, const QByteArray& digest) {
  // Stored absolute, as RecoveryRecord's script_path requires; an untitled text stays empty.
  script_path_ = script_path.isEmpty() ? QString() : QFileInfo(script_path).absoluteFilePath();
  origin_ = digest;
}

void RecoveryKeeper::SetPaused(bool paused) {
  paused_ = paused;
  // Resuming with an unmodified document deletes any copy.
  if (paused)
    timer_->stop();
  else if (editor_ && editor_->document()->isModified())
    WriteLater();
  else
    RemoveCopy();  // the text a copy was kept of has been replaced
}

QString RecoveryKeeper::CopyPath() const { return lock_ ? copy_path_ : QString(); }

void RecoveryKeeper::TextChanged() {
  if (paused_ || !editor_ || !editor_->document()->isModified()) return;
  WriteLater();
}

void RecoveryKeeper::ModificationChanged(bool modified) {
  if (!modified && !paused_) RemoveCopy();
}

// A pause after the last change, but never more than kMaxDelay after the
// first one not yet written.
void RecoveryKeeper::WriteLater() {
  using std::chrono::milliseconds;
  // pending_since_ restarts only when no write is waiting, so it measures from the first unwritten
  // change. Once kMaxDelay − waited drops below kPause, the timer fires at that deadline, or at
  // once when it is already past.
  if (!timer_->isActive()) pending_since_.start();
  const milliseconds waited(pending_since_.elapsed());
  timer_->start(std::max(milliseconds(0), std::min(kPause, kMaxDelay - waited)));
}

std::optional<RecoveryKeeper::Job> RecoveryKeeper::MakeJob() {
  // WriteNow also calls this, so a timed write that is still waiting must not follow it.
  timer_->stop();
  if (paused_ || !editor_ || !editor_->document()->isModified()) return std::nullopt;
  // The copy and its lock are made at the first write and kept until RemoveCopy, so each keeper
  // has one copy under one name.
  if (!lock_) {
    if (!QDir().mkpath(folder_)) {
      Report(false, Tr("не удалось создать папку «%1»").arg(QDir::toNativeSeparators(folder_)));
      return std::nullopt;
    }
    const QString path = QDir(folder_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                                QLatin1StringView(kRecoverySuffix));
    std::unique_ptr<QLockFile> lock = TryLockCopy(path);
    if (!lock) {
      Report(false, Tr("не удалось записать в папку «%1»").arg(QDir::toNativeSeparators(folder_)));
      return std::nullopt;
    }
    copy_path_ = path;
    lock_ = std::move(lock);
  }
  RecoveryRecord record;
  record.script_path = script_path_;
  record.origin = origin_;
  record.form = form_;
  record.saved = QDateTime::currentDateTimeUtc();
  record.text = editor_->document()->toRawText();
  // toRawText separates blocks with U+2029, and replacing it gives the '\n'-separated lines a
  // record holds.
  record.text.replace(QChar::ParagraphSeparator, u'\n');
  return Job{copy_path_, std::move(record)};
}

void RecoveryKeeper::Post(Job job) {
  {
    std::unique_lock lock(mutex_);
    // A job the writer has not yet taken is replaced, so only the newest text gets written.
    pending_ = std::move(job);
  }
  wake_.notify_all();
}

// Forgets a copy not yet started and waits for the one being written.
void RecoveryKeeper::DropPending() {
  std::unique_lock lock(mutex_);
  pending_.reset();
  // Waiting until not busy guarantees that no background write touches the copy while the caller
  // removes it or writes it itself.
  idle_.wait(lock, [this] { return !busy_; });
}

void RecoveryKeeper::RunWriter() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
    if (!pending_) return;  // stopping with nothing left to write
    Job job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    // The lock is released during the write, so the GUI thread can post a newer job meanwhile.
    lock.unlock();
    QString error;
    const bool ok = WriteWhole(job.path, EncodeRecoveryRecord(job.record), &error);
    // The queued call runs Report on the keeper's own thread, where its signals are emitted.
    QMetaObject::invokeMethod(
        this, [this, ok, error] { Report(ok, error); }, Qt::QueuedConnection);
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

void RecoveryKeeper::Report(bool ok, const QString& error) {
  if (ok) {
    failing_ = false;
    Q_EMIT Written();
    return;
  }
  // Only the first failure of a run is reported; any success ends the run.
  if (failing_) return;
  failing_ = true;
  Q_EMIT WriteFailed(error);
}

bool RecoveryKeeper::WriteNow() {
  if (paused_ || !editor_ || !editor_->document()->isModified()) {
    DropPending();
    return true;
  }
  std::optional<Job> job = MakeJob();
  // Waiting after MakeJob ensures an older background write finishes before this newer text is
  // written, and so cannot overwrite it.
  DropPending();
  if (!job) return false;
  QString error;
  const bool ok = WriteWhole(job->path, EncodeRecoveryRecord(job->record), &error);
  Report(ok, error);
  return ok;
}

void RecoveryKeeper::Discard() { RemoveCopy(); }

void RecoveryKeeper::RemoveCopy() {
  timer_->stop();
  DropPending();
  if (!lock_) return;
  // The copy is deleted while still locked, so no other instance can claim it in between.
  QFile::remove(copy_path_);
  lock_.reset();  // unlocks, removing the lock file
}

}  // namespace vestrel
