#include "window/ScriptLoader.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "editor/CodeEditor.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// One slice of insertion lasts about this long; the window's events wait for
// no longer than that.
constexpr qint64 kSliceNanoseconds = 12'000'000;
// Between two looks at the clock: characters of text, paragraphs of RTF.
constexpr qsizetype kTextPiece = 32 * 1024;
constexpr qsizetype kRtfPiece = 64;

// A fresh document that looks like `model` to the editor: same font, tabs,
// margins and cursor width, but empty and without an undo history.
QTextDocument* EmptyLike(const QTextDocument& model, QObject* parent) {
  auto* document = new QTextDocument(parent);
  auto* layout = new QPlainTextDocumentLayout(document);
  if (const auto* model_layout = qobject_cast<QPlainTextDocumentLayout*>(model.documentLayout()))
    layout->setCursorWidth(model_layout->cursorWidth());
  document->setDocumentLayout(layout);
  document->setDefaultFont(model.defaultFont());
  document->setDefaultTextOption(model.defaultTextOption());
  document->setDocumentMargin(model.documentMargin());
  document->setIndentWidth(model.indentWidth());
  document->setUseDesignMetrics(model.useDesignMetrics());
  document->setDefaultCursorMoveStyle(model.defaultCursorMoveStyle());
  document->setUndoRedoEnabled(false);  // loading is no undoable step
  return document;
}

}  // namespace

ScriptLoader::ScriptLoader(CodeEditor* editor, QStatusBar* status_bar, QObject* parent)
    : QObject(parent), editor_(editor), status_bar_(status_bar), progress_timer_(new QTimer(this)) {
  progress_timer_->setSingleShot(true);
  connect(progress_timer_, &QTimer::timeout, this, &ScriptLoader::ShowProgress);
}

ScriptLoader::~ScriptLoader() {
  if (editor_) Cancel();
  for (Worker& worker : workers_) {
    worker.cancelled->store(true);
    worker.thread->wait();
    delete worker.thread;
  }
}

bool ScriptLoader::LoadsInBackground(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.size() >= kBackgroundLoadBytes;
}

void ScriptLoader::Start(const QString& path, const QString& hint, Encoding ascii) {
  Cancel();
  path_ = path;
  hint_ = hint;
  ascii_ = ascii;
  state_ = State::kReading;
  was_read_only_ = editor_->isReadOnly();
  editor_->setReadOnly(true);
  progress_timer_->start(progress_delay_);
  StartWorker(path);
}

void ScriptLoader::StartWorker(const QString& path) {
  const quint64 generation = ++generation_;
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  // The worker reaches this object only to post its result; the destructor
  // waits for every worker, so the pointer outlives them.
  QThread* thread = QThread::create([this, path, generation, cancelled, ascii = ascii_] {
    auto error = std::make_shared<QString>();
    auto content = std::make_shared<std::optional<ScriptContent>>(
        ReadScriptFile(path, error.get(), cancelled.get(), TakeDigest::kYes, ascii));
    if (cancelled->load()) return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, content, error] { WorkerDone(generation, std::move(*content), *error); },
        Qt::QueuedConnection);
  });
  thread->setObjectName(u"ScriptReader"_s);
  connect(thread, &QThread::finished, this, [this, thread] {
    std::erase_if(workers_, [thread](const Worker& worker) { return worker.thread == thread; });
    thread->wait();
    delete thread;
  });
  workers_.push_back({thread, cancelled});
  thread->start();
}

void ScriptLoader::WorkerDone(quint64 generation, std::optional<ScriptContent> content,
                              const QString& error) {
  if (generation != generation_ || state_ != State::kReading) return;
  if (!content) {
    const QString path = path_;
    EndLoad();
    Q_EMIT Failed(path, error);
    return;
  }
  content_ = std::move(*content);
  inserted_ = 0;
  total_ = content_.rtf ? qsizetype(content_.rtf->paragraphs.size()) : content_.text.size();
  ParkEditorDocument();
  state_ = State::kInserting;
  UpdateProgress();
  InsertSlice(generation_);
}

void ScriptLoader::ParkEditorDocument() {
  parked_ = editor_->document();
  parked_parent_ = parked_->parent();
  parked_cursor_ = editor_->textCursor();
  parked_scroll_x_ = editor_->horizontalScrollBar()->value();
  parked_scroll_y_ = editor_->verticalScrollBar()->value();
  // The editor deletes a document it owns when it is given another one.
  parked_->setParent(this);
  parked_coloured_ = editor_->Highlighting();
  loading_ = EmptyLike(*parked_, this);
  editor_->ShowDocument(loading_, !content_.rtf, int(std::min<qsizetype>(content_.lines, INT_MAX)));
  insert_at_ = QTextCursor(loading_);
}

void ScriptLoader::RestoreEditorDocument() {
  if (!parked_) return;
  insert_at_ = QTextCursor();
  editor_->ShowDocument(parked_, parked_coloured_);
  parked_->setParent(parked_parent_);
  if (parked_->defaultFont() != editor_->font()) parked_->setDefaultFont(editor_->font());
  editor_->setTextCursor(parked_cursor_);
  editor_->horizontalScrollBar()->setValue(parked_scroll_x_);
  editor_->verticalScrollBar()->setValue(parked_scroll_y_);
  parked_cursor_ = QTextCursor();
  parked_ = nullptr;
  delete loading_;
  loading_ = nullptr;
}

void ScriptLoader::InsertSlice(quint64 generation) {
  if (generation != generation_ || state_ != State::kInserting) return;
  QElapsedTimer clock;
  clock.start();
  // Text added at the caret would push it along, or stretch a selection; the
  // caret stays where it is (at the start, or where the user put it).
  const QTextCursor caret = editor_->textCursor();
  const int end = insert_at_.position();
  const bool caret_at_end = caret.position() == end || caret.anchor() == end;
  const int caret_anchor = caret.anchor();
  const int caret_position = caret.position();
  // One edit block per slice: the editor hears of the change once.
  insert_at_.beginEditBlock();
  do {
    if (content_.rtf) {
      const qsizetype to = std::min(inserted_ + kRtfPiece, total_);
      InsertRtfParagraphs(insert_at_, *content_.rtf, size_t(inserted_), size_t(to));
      inserted_ = to;
    } else {
      const QString& text = content_.text;
      qsizetype to = std::min(inserted_ + kTextPiece, total_);
      // A CR LF pair split over two pieces would end two lines.
      if (to < total_ && text[to - 1] == u'\r' && text[to] == u'\n') ++to;
      insert_at_.insertText(text.sliced(inserted_, to - inserted_));
      inserted_ = to;
    }
  } while (inserted_ < total_ && clock.nsecsElapsed() < kSliceNanoseconds);
  insert_at_.endEditBlock();
  if (caret_at_end) {
    QTextCursor kept(loading_);
    kept.setPosition(caret_anchor);
    kept.setPosition(caret_position, QTextCursor::KeepAnchor);
    editor_->setTextCursor(kept);
  }

  if (inserted_ < total_) {
    UpdateProgress();
    // Queued, so that the window's pending events come first.
    QMetaObject::invokeMethod(
        this, [this, generation] { InsertSlice(generation); }, Qt::QueuedConnection);
  } else {
    Complete();
  }
}

void ScriptLoader::Complete() {
  QTextDocument* document = loading_;
  loading_ = nullptr;
  insert_at_ = QTextCursor();
  document->setUndoRedoEnabled(true);
  document->setModified(false);
  document->setParent(parked_parent_);
  parked_cursor_ = QTextCursor();
  delete parked_;
  parked_ = nullptr;
  const QString path = path_;
  digest_ = content_.digest;
  form_ = content_.form;
  EndLoad();
  Q_EMIT Finished(path);
}

void ScriptLoader::Cancel() {
  if (state_ == State::kIdle) return;
  if (!workers_.empty()) workers_.back().cancelled->store(true);
  RestoreEditorDocument();
  EndLoad();
}

void ScriptLoader::EndLoad() {
  ++generation_;  // a result or slice still on its way is dropped
  state_ = State::kIdle;
  content_ = ScriptContent();
  inserted_ = total_ = 0;
  if (editor_) editor_->setReadOnly(was_read_only_);
  progress_timer_->stop();
  if (panel_) {
    status_bar_->removeWidget(panel_);
    panel_->hide();
  }
}

void ScriptLoader::ShowProgress() {
  if (state_ == State::kIdle) return;
  if (!panel_) {
    panel_ = new QWidget(status_bar_);
    panel_->setObjectName(u"LoadProgress"_s);
    auto* layout = new QHBoxLayout(panel_);
    layout->setContentsMargins(0, 0, 0, 0);
    hint_label_ = new QLabel(panel_);
    layout->addWidget(hint_label_);
    bar_ = new QProgressBar(panel_);
    bar_->setFixedWidth(180);
    bar_->setMaximumHeight(15);
    SetShown(bar_, "format", Ui("Загрузка: %p%"));
    bar_->setTextVisible(true);
    layout->addWidget(bar_);
  }
  hint_label_->setText(hint_);
  hint_label_->setVisible(!hint_.isEmpty());
  status_bar_->addPermanentWidget(panel_);
  panel_->show();
  UpdateProgress();
}

void ScriptLoader::UpdateProgress() {
  if (!bar_ || !panel_->isVisibleTo(status_bar_)) return;
  if (state_ == State::kReading) {
    bar_->setRange(0, 0);  // reading and decoding: a busy bar
    return;
  }
  bar_->setRange(0, 1000);
  bar_->setValue(total_ > 0 ? int(inserted_ * 1000 / total_) : 0);
}

}  // namespace vestrel
