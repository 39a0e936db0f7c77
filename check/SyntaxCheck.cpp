#include "check/SyntaxCheck.h"

#include <QEvent>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"
#include "editor/CodeEditor.h"
#include "gml/Messages.h"
#include "i18n/Language.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QColor kErrorColour(0xd0, 0x10, 0x10);
const QColor kWarningColour(0xf0, 0x8c, 0x00);

// No view shows more problems than this at once; a line holding more is no
// script anyway.
constexpr std::size_t kMostMarks = 2000;

// The script as the checker reads it: the editor's text with its lines
// joined by "\n", so that positions in it are positions in the document.
QString ScriptText(const QTextDocument& document) {
  QString text = document.toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

QString Describe(const gml::Diagnostic& diagnostic) {
  return (diagnostic.severity == gml::Severity::kError ? Tr("Ошибка: ") : Tr("Предупреждение: ")) +
         gml::MessageText(diagnostic);
}

}  // namespace

SyntaxCheck::SyntaxCheck(CodeEditor* editor, QObject* parent)
    : QObject(parent), editor_(editor), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  timer_->setInterval(kPause);
  connect(timer_, &QTimer::timeout, this, &SyntaxCheck::Start);
  connect(editor, &QPlainTextEdit::textChanged, this, &SyntaxCheck::TextChanged);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this, &SyntaxCheck::CheckNow);
  // The problems are kept as data and worded where they are shown: a new
  // language needs no new check.
  connect(&ActiveLanguage::Instance(), &ActiveLanguage::Changed, this, &SyntaxCheck::Reword);
  // One check at a time, with room on the stack for deeply nested scripts.
  pool_.setMaxThreadCount(1);
  pool_.setStackSize(8 * 1024 * 1024);
  editor->viewport()->installEventFilter(this);
  editor->LineNumberArea()->installEventFilter(this);
  // The marks follow the view: a scroll, a resize, a new font or wrapping.
  marks_timer_ = new QTimer(this);
  marks_timer_->setSingleShot(true);
  marks_timer_->setInterval(0);
  connect(marks_timer_, &QTimer::timeout, this, &SyntaxCheck::MarkVisible);
  connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &SyntaxCheck::ScheduleMarks);
  connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (editor_ && (dy != 0 || rect.contains(editor_->viewport()->rect()))) ScheduleMarks();
  });
  timer_->start();
}

SyntaxCheck::~SyntaxCheck() { pool_.waitForDone(); }

void SyntaxCheck::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled)
    CheckNow();
  else
    Clear();
}

void SyntaxCheck::SetPaused(bool paused) {
  if (paused) {
    // The document under the marks is about to be replaced: none may stay
    // pointing into it.
    paused_ = true;
    Clear();
    return;
  }
  paused_ = false;
  CheckNow();
}

void SyntaxCheck::TextChanged() {
  ++generation_;
  if (enabled_ && !paused_) timer_->start();
}

void SyntaxCheck::CheckNow() {
  timer_->stop();
  Start();
}

// Checks `text` and finds the text each problem covers. A problem at the end
// of a line (a bracket missing there) or of the text marks the character
// before, which can be seen; every place covers a character at least.
SyntaxCheck::Found SyntaxCheck::Check(const QString& text, GameMakerVersion version,
                                      const GameNames* game) {
  Found found{gml::CheckGml(text, version, game), {}};
  const int end = int(text.size());
  found.places.reserve(found.diagnostics.size());
  for (const gml::Diagnostic& diagnostic : found.diagnostics) {
    int from = std::clamp(diagnostic.position, 0, end);
    int to = std::clamp(diagnostic.position + diagnostic.length, from, end);
    if (from > 0 && text[from - 1] != u'\n' && (from == end || text[from] == u'\n')) {
      to = from;
      --from;
    }
    found.places.push_back({from, std::min(std::max(to, from + 1), end)});
  }
  // In the order of their places, which the lookups need.
  if (!std::is_sorted(found.places.begin(), found.places.end(),
                      [](const TextRange& a, const TextRange& b) { return a.from < b.from; })) {
    std::vector<std::size_t> order(found.places.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return found.places[a].from < found.places[b].from;
    });
    Found sorted;
    for (const std::size_t i : order) {
      sorted.diagnostics.push_back(std::move(found.diagnostics[i]));
      sorted.places.push_back(found.places[i]);
    }
    found = std::move(sorted);
  }
  return found;
}

void SyntaxCheck::SetGameNames(std::shared_ptr<const GameNames> names) {
  game_ = std::move(names);
  CheckNow();
}

void SyntaxCheck::Start() {
  if (!editor_ || !enabled_ || paused_) return;
  const quint64 generation = ++generation_;
  ++runs_;
  QString text = ScriptText(*editor_->document());
  const GameMakerVersion version = ActiveVersion();
  std::shared_ptr<const GameNames> game = game_;
  if (text.size() < kBackgroundCharacters) {
    Show(generation, Check(text, version, game.get()));
    return;
  }
  const QPointer<SyntaxCheck> self(this);
  pool_.start([self, generation, text = std::move(text), version, game = std::move(game)] {
    Found found = Check(text, version, game.get());
    QMetaObject::invokeMethod(
        self.data(),
        [self, generation, found = std::move(found)]() mutable {
          if (self) self->Show(generation, std::move(found));
        },
        Qt::QueuedConnection);
  });
}

void SyntaxCheck::Show(quint64 generation, Found found) {
  if (generation != generation_ || !editor_ || !enabled_ || paused_) return;
  diagnostics_ = std::move(found.diagnostics);
  places_ = TextRanges(std::move(found.places));
  marks_stale_ = true;  // new problems, perhaps in other words: marked afresh
  WatchDocument();
  MarkVisible();
  Q_EMIT Checked(gml::Summary(diagnostics_));
}

// The problems shown again, in the language shown now: the marks' texts and
// the summary.
void SyntaxCheck::Reword() {
  if (!editor_ || !enabled_ || paused_) return;
  marks_stale_ = true;
  MarkVisible();
  Q_EMIT Checked(gml::Summary(diagnostics_));
}

// The places move with the text of the editor's document, whichever it is.
void SyntaxCheck::WatchDocument() {
  QTextDocument* document = editor_ ? editor_->document() : nullptr;
  if (document == watched_) return;
  disconnect(watch_);
  watched_ = document;
  if (!document) return;
  watch_ = connect(document, &QTextDocument::contentsChange, this,
                   [this](int position, int removed, int added) {
                     places_.Apply(position, removed, added);
                     ScheduleMarks();
                   });
}

void SyntaxCheck::Clear() {
  timer_->stop();
  ++generation_;
  diagnostics_.clear();
  places_ = TextRanges();
  marks_stale_ = true;
  MarkVisible();
  Q_EMIT Checked(QString());
}

void SyntaxCheck::ScheduleMarks() { marks_timer_->start(); }

// Underlines the problems on the lines in view and marks their lines in the
// gutter; the rest wait until they come into view.
void SyntaxCheck::MarkVisible() {
  if (!editor_) return;
  std::vector<std::size_t> shown;
  if (!places_.empty() && editor_->document() == watched_) {
    const QWidget* viewport = editor_->viewport();
    const QTextBlock first = editor_->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock last =
        editor_->cursorForPosition(QPoint(viewport->width(), viewport->height())).block();
    if (first.isValid() && last.isValid())
      shown = places_.Overlapping(first.position(), last.position() + last.length(), kMostMarks);
  }
  std::vector<TextRange> at;
  at.reserve(shown.size());
  for (const std::size_t i : shown) at.push_back(places_[i]);
  // Marks already where they belong stay, so that setting them again (which
  // redraws the view) cannot bring this back over and over.
  if (!marks_stale_ && shown == marked_ && at == marked_at_) return;
  marks_stale_ = false;
  marked_ = std::move(shown);
  marked_at_ = std::move(at);

  QTextDocument* document = editor_->document();
  const int end = std::max(0, document->characterCount() - 1);
  QList<QTextEdit::ExtraSelection> underlines;
  QList<CodeEditor::GutterMark> marks;
  for (const std::size_t i : marked_) {
    const gml::Diagnostic& diagnostic = diagnostics_[i];
    const int from = std::clamp(places_[i].from, 0, end);
    QTextCursor place(document);
    place.setPosition(from);
    place.setPosition(std::clamp(std::max(places_[i].to, from + 1), from, end),
                      QTextCursor::KeepAnchor);
    const bool error = diagnostic.severity == gml::Severity::kError;
    QTextEdit::ExtraSelection underline;
    underline.cursor = place;
    underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underline.format.setUnderlineColor(error ? kErrorColour : kWarningColour);
    underlines.append(underline);
    marks.append(
        {place, error ? kErrorColour : kWarningColour, Describe(diagnostic), error ? 2 : 1});
  }
  editor_->SetSelectionLayer(CodeEditor::SelectionLayer::Problems, underlines);
  editor_->SetGutterMarks(marks);
}

QStringList SyntaxCheck::MessagesAt(int position) const {
  QStringList messages;
  for (const std::size_t i : places_.Containing(position)) messages << Describe(diagnostics_[i]);
  return messages;
}

bool SyntaxCheck::GoToNext(bool forward) {
  if (!editor_ || places_.empty()) return false;
  const int caret = editor_->textCursor().position();
  const std::size_t count = places_.size();
  std::size_t chosen = forward ? places_.FirstAfter(caret) : places_.LastBefore(caret);
  if (chosen == count) chosen = forward ? 0 : count - 1;  // round
  // Past the problems whose text has been deleted since the check.
  for (std::size_t steps = 0; places_.Gone(chosen);
       chosen = (chosen + (forward ? 1 : count - 1)) % count)
    if (++steps == count) return false;
  QTextCursor caret_there(editor_->document());
  caret_there.setPosition(
      std::clamp(places_[chosen].from, 0, std::max(0, editor_->document()->characterCount() - 1)));
  editor_->setTextCursor(caret_there);
  editor_->centerCursor();
  MarkVisible();
  return true;
}

bool SyntaxCheck::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !editor_) return QObject::eventFilter(watched, event);
  const auto* help = static_cast<QHelpEvent*>(event);
  QStringList messages;
  if (watched == editor_->viewport()) {
    messages = MessagesAt(editor_->cursorForPosition(help->pos()).position());
  } else {
    // The gutter: every problem of the line under the mouse.
    const QTextBlock block = editor_->cursorForPosition(QPoint(0, help->pos().y())).block();
    const int line_end = block.position() + block.length() - 1;
    for (std::size_t i = places_.FirstAfter(block.position() - 1);
         i < places_.size() && places_[i].from <= line_end; ++i)
      messages << Describe(diagnostics_[i]);
  }
  if (messages.isEmpty()) {
    QToolTip::hideText();
    if (watched == editor_->viewport()) return QObject::eventFilter(watched, event);
    return true;
  }
  QToolTip::showText(help->globalPos(), messages.join(u'\n'), static_cast<QWidget*>(watched));
  return true;
}

}  // namespace vestrel
