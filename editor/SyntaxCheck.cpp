#include "editor/SyntaxCheck.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include "editor/CodeEditor.h"
#include "hints/GameMakerVersion.h"
#include "i18n/Language.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QColor kErrorColour(0xd0, 0x10, 0x10);
const QColor kWarningColour(0xf0, 0x8c, 0x00);

// The script as the checker reads it: the editor's text with its lines
// joined by "\n", so that positions in it are positions in the document.
QString ScriptText(const QTextDocument& document) {
  QString text = document.toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

QString Describe(const gml::Diagnostic& diagnostic) {
  return (diagnostic.severity == gml::Severity::kError ? Tr("Ошибка: ") : Tr("Предупреждение: ")) +
         diagnostic.message;
}

}  // namespace

SyntaxCheck::SyntaxCheck(CodeEditor* editor, QObject* parent)
    : QObject(parent), editor_(editor), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  timer_->setInterval(kPause);
  connect(timer_, &QTimer::timeout, this, &SyntaxCheck::Start);
  connect(editor, &QPlainTextEdit::textChanged, this, &SyntaxCheck::TextChanged);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this, &SyntaxCheck::CheckNow);
  // The checker words its messages in the chosen language as it checks.
  connect(&ActiveLanguage::Instance(), &ActiveLanguage::Changed, this, &SyntaxCheck::CheckNow);
  // One check at a time, with room on the stack for deeply nested scripts.
  pool_.setMaxThreadCount(1);
  pool_.setStackSize(8 * 1024 * 1024);
  editor->viewport()->installEventFilter(this);
  editor->LineNumberArea()->installEventFilter(this);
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

void SyntaxCheck::Start() {
  if (!editor_ || !enabled_ || paused_) return;
  const quint64 generation = ++generation_;
  QString text = ScriptText(*editor_->document());
  const GameMakerVersion version = ActiveVersion();
  if (text.size() < kBackgroundCharacters) {
    Show(generation, gml::CheckGml(text, version));
    return;
  }
  const QPointer<SyntaxCheck> self(this);
  pool_.start([self, generation, text = std::move(text), version] {
    std::vector<gml::Diagnostic> found = gml::CheckGml(text, version);
    QMetaObject::invokeMethod(
        self.data(),
        [self, generation, found = std::move(found)]() mutable {
          if (self) self->Show(generation, std::move(found));
        },
        Qt::QueuedConnection);
  });
}

void SyntaxCheck::Show(quint64 generation, std::vector<gml::Diagnostic> diagnostics) {
  if (generation != generation_ || !editor_ || !enabled_ || paused_) return;
  diagnostics_ = std::move(diagnostics);
  places_.clear();
  QTextDocument* document = editor_->document();
  const int end = std::max(0, document->characterCount() - 1);
  QList<QTextEdit::ExtraSelection> underlines;
  QList<CodeEditor::GutterMark> marks;
  for (const gml::Diagnostic& diagnostic : diagnostics_) {
    // A problem at the end of a line (a bracket missing there) or of the
    // text marks the character before, which can be seen.
    int from = std::clamp(diagnostic.position, 0, end);
    int to = std::clamp(diagnostic.position + diagnostic.length, from, end);
    const QTextBlock block = document->findBlock(from);
    if (from > block.position() &&
        (from == end || document->characterAt(from) == QChar::ParagraphSeparator)) {
      to = from;
      --from;
    }
    to = std::min(std::max(to, from + 1), end);
    QTextCursor place(document);
    place.setPosition(from);
    place.setPosition(to, QTextCursor::KeepAnchor);
    places_.push_back(place);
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
  Q_EMIT Checked(gml::Summary(diagnostics_));
}

void SyntaxCheck::Clear() {
  timer_->stop();
  ++generation_;
  diagnostics_.clear();
  places_.clear();
  if (editor_) {
    editor_->SetSelectionLayer(CodeEditor::SelectionLayer::Problems, {});
    editor_->SetGutterMarks({});
  }
  Q_EMIT Checked(QString());
}

QStringList SyntaxCheck::MessagesAt(int position) const {
  QStringList messages;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const QTextCursor& place = places_[i];
    if (position >= place.selectionStart() && position <= place.selectionEnd())
      messages << Describe(diagnostics_[i]);
  }
  return messages;
}

bool SyntaxCheck::GoToNext(bool forward) {
  if (!editor_ || places_.empty()) return false;
  const int caret = editor_->textCursor().position();
  const QTextCursor* chosen = nullptr;
  for (const QTextCursor& place : places_) {
    const int at = place.selectionStart();
    if (forward ? at > caret : at < caret) {
      if (!chosen || (forward ? at < chosen->selectionStart() : at > chosen->selectionStart()))
        chosen = &place;
    }
  }
  if (!chosen) {  // round to the first (or last)
    chosen = &places_.front();
    for (const QTextCursor& place : places_) {
      if (forward ? place.selectionStart() < chosen->selectionStart()
                  : place.selectionStart() > chosen->selectionStart())
        chosen = &place;
    }
  }
  QTextCursor caret_there(editor_->document());
  caret_there.setPosition(chosen->selectionStart());
  editor_->setTextCursor(caret_there);
  editor_->centerCursor();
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
    for (std::size_t i = 0; i < places_.size(); ++i) {
      if (editor_->document()->findBlock(places_[i].selectionStart()) == block)
        messages << Describe(diagnostics_[i]);
    }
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
