#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "files/ScriptFile.h"

class QLabel;
class QProgressBar;
class QStatusBar;
class QTextDocument;
class QThread;
class QTimer;
class QWidget;

namespace vestrel {

class CodeEditor;

// Files at least this large are loaded by ScriptLoader; smaller ones load at
// once, which takes a few milliseconds.
inline constexpr qint64 kBackgroundLoadBytes = 256 * 1024;

// Loads a large script into the editor without freezing the window. A worker
// thread reads, checks and decodes the file (no widget is touched there); the
// text then enters a fresh document on the window's thread in slices of a few
// milliseconds, and between two slices the window repaints and answers input.
// A progress bar in the status bar appears once the load has lasted a moment.
//
// While a load runs the editor is read-only and its previous document (text,
// formatting, undo history, caret, modified state) waits aside untouched. A
// cancelled or failed load gives that document back as it was; a finished one
// makes the new document the editor's, unmodified and with an empty history,
// and drops the old one. So the editor's document is always either the old
// text whole or, once Finished is emitted, the new text whole.
class ScriptLoader : public QObject {
  Q_OBJECT

 public:
  // The progress bar goes into `status_bar`, beside its other widgets.
  ScriptLoader(CodeEditor* editor, QStatusBar* status_bar, QObject* parent = nullptr);
  ~ScriptLoader() override;  // cancels a running load and waits for its worker

  // Whether `path` is large enough to be worth loading in the background.
  static bool LoadsInBackground(const QString& path);

  // Starts loading `path`, cancelling a load that runs. `hint` is shown beside
  // the progress bar, e.g. how to cancel. A pure-ASCII file takes `ascii`.
  void Start(const QString& path, const QString& hint = QString(),
             Encoding ascii = Encoding::kCp1251);
  // Stops the running load, if any, and gives the editor back as it was
  // before Start. Emits nothing.
  void Cancel();

  bool Running() const { return state_ != State::kIdle; }
  const QString& Path() const { return path_; }
  // The digest of the bytes of the script last loaded whole (see ScriptContent).
  const QByteArray& Digest() const { return digest_; }
  // How the script last loaded whole is written (see ScriptContent).
  const TextForm& Form() const { return form_; }

  // How long a load runs before its progress bar appears.
  void SetProgressDelay(std::chrono::milliseconds delay) { progress_delay_ = delay; }
  // The panel with the progress bar; null until a load has needed it.
  QWidget* ProgressPanel() const { return panel_; }
  QProgressBar* ProgressBar() const { return bar_; }

 Q_SIGNALS:
  void Finished(const QString& path);                      // the whole text is in the editor
  void Failed(const QString& path, const QString& error);  // the editor is as before

 private:
  enum class State { kIdle, kReading, kInserting };

  struct Worker {
    QThread* thread;
    std::shared_ptr<std::atomic<bool>> cancelled;
  };

  void StartWorker(const QString& path);
  void WorkerDone(quint64 generation, std::optional<ScriptContent> content, const QString& error);
  void InsertSlice(quint64 generation);
  void Complete();
  void ParkEditorDocument();
  void RestoreEditorDocument();
  void EndLoad();
  void ShowProgress();
  void UpdateProgress();

  QPointer<CodeEditor> editor_;
  QStatusBar* status_bar_;
  State state_ = State::kIdle;
  quint64 generation_ = 0;  // a result or slice of an older load is dropped
  QString path_;
  QByteArray digest_;
  TextForm form_;
  Encoding ascii_ = Encoding::kCp1251;
  QString hint_;
  std::vector<Worker> workers_;  // a cancelled one may still be finishing

  // The text being inserted and how far it has got: characters of the text,
  // or paragraphs of an RTF document.
  ScriptContent content_;
  qsizetype inserted_ = 0;
  qsizetype total_ = 0;
  QTextDocument* loading_ = nullptr;  // the editor's document during insertion
  QTextCursor insert_at_;

  // The editor as it was before the load.
  QTextDocument* parked_ = nullptr;
  QObject* parked_parent_ = nullptr;
  QTextCursor parked_cursor_;
  int parked_scroll_x_ = 0;
  int parked_scroll_y_ = 0;
  bool parked_coloured_ = false;  // the parked document was shown in GML colours
  bool was_read_only_ = false;

  std::chrono::milliseconds progress_delay_{150};
  QTimer* progress_timer_;
  QWidget* panel_ = nullptr;
  QLabel* hint_label_ = nullptr;
  QProgressBar* bar_ = nullptr;
};

}  // namespace vestrel
