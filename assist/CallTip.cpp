#include "assist/CallTip.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "dictionary/CallSignature.h"
#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// How far above the caret's line a call may have been opened. Long calls are
// wrapped over two or three lines; the limits keep a keystroke cheap however
// long the lines above are.
constexpr int kLinesAbove = 8;
constexpr qsizetype kCharsAbove = 4000;

bool IsPlainEscape(const QEvent* event) {
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

}  // namespace

std::optional<CallContext> CallContextAt(const QTextBlock& block, int column) {
  const QString line = block.text();
  std::vector<QTextBlock> above;
  qsizetype chars = 0;
  for (QTextBlock b = block.previous(); b.isValid() && int(above.size()) < kLinesAbove;
       b = b.previous()) {
    chars += b.length();
    if (chars > kCharsAbove) break;
    above.push_back(b);
  }

  // Lines joined by "\n" keep the document's positions: a block's end counts
  // as one position, like the "\n".
  QString text;
  text.reserve(chars + column);
  for (auto b = above.rbegin(); b != above.rend(); ++b) text += b->text() + u'\n';
  text += QStringView(line).first(std::clamp<qsizetype>(column, 0, line.size()));

  std::optional<CallContext> call = FindCallContext(text);
  if (call) {
    const int start = above.empty() ? block.position() : above.back().position();
    call->open_paren += start;
  }
  return call;
}

CallTip::CallTip(QPlainTextEdit* editor) : QObject(editor), editor_(editor) {
  // A tool-tip window rather than a child of the editor, so that a long
  // signature may reach past the editor's edge.
  label_ = new QLabel(editor, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                  Qt::WindowTransparentForInput);
  label_->setObjectName(u"CallTip"_s);
  label_->setAttribute(Qt::WA_ShowWithoutActivating);
  label_->setFocusPolicy(Qt::NoFocus);
  label_->setTextFormat(Qt::RichText);
  label_->setFrameStyle(QFrame::Box | QFrame::Plain);
  label_->setMargin(2);
  label_->setFont(QToolTip::font());
  QPalette palette = label_->palette();
  palette.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
  palette.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
  label_->setPalette(palette);
  label_->setAutoFillBackground(true);

  editor->installEventFilter(this);
  editor->viewport()->installEventFilter(this);
  connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CallTip::Refresh);
  connect(editor, &QPlainTextEdit::textChanged, this, &CallTip::Refresh);
  connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &CallTip::Refresh);
  connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CallTip::Refresh);
  // Another version's dictionary may know the call otherwise, or not at all.
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this, &CallTip::Refresh);
}

QLabel* CallTip::Label() const { return label_; }

void CallTip::SetGameNames(const std::shared_ptr<const GameNames>& names) {
  game_ = names;
  Refresh();
}

void CallTip::Refresh() {
  if (!label_) return;
  if (!editor_->hasFocus()) {
    Hide();
    return;
  }

  const QTextCursor cursor = editor_->textCursor();
  const std::optional<CallContext> call = CallContextAt(cursor.block(), cursor.positionInBlock());
  if (!call) {
    dismissed_paren_ = -1;
    Hide();
    return;
  }
  if (call->open_paren == dismissed_paren_) {
    Hide();
    return;
  }
  dismissed_paren_ = -1;

  QString markup;
  if (const DictionaryEntry* entry = FindFunctionEntry(call->name, ActiveVersion())) {
    markup = CallTipMarkup(*entry, call->argument);
  } else if (game_) {
    const auto script = game_->script_signatures.constFind(call->name);
    if (script != game_->script_signatures.constEnd())
      markup = CallTipMarkup(call->name, *script, call->argument);
  }
  if (markup.isEmpty()) {
    Hide();
    return;
  }
  if (markup != label_->text()) {
    label_->setText(markup);
    label_->adjustSize();
  }
  shown_paren_ = call->open_paren;
  WatchWindow();
  Place();
}

void CallTip::Place() {
  QWidget* viewport = editor_->viewport();
  const QRect caret = editor_->cursorRect();
  if (!viewport->rect().intersects(caret)) {  // scrolled out of sight
    Hide();
    return;
  }

  const QSize size = label_->size();
  int y = caret.top() - size.height();
  if (y < 0) y = caret.bottom() + 1;
  QPoint at = viewport->mapToGlobal(QPoint(caret.left(), y));
  if (const QScreen* screen = editor_->screen()) {
    const QRect room = screen->availableGeometry();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
  }
  label_->move(at);
  label_->show();
}

void CallTip::Hide() {
  if (label_) label_->hide();
}

void CallTip::WatchWindow() {
  QWidget* window = editor_->window();
  if (window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window != editor_) window->installEventFilter(this);
}

bool CallTip::eventFilter(QObject* watched, QEvent* event) {
  const bool showing = label_ && label_->isVisible();
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // While a tip shows, the first Esc belongs to it, even if the window has
      // a shortcut on Esc.
      if (watched == editor_ && showing && IsPlainEscape(event)) {
        event->accept();
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (watched == editor_ && showing && IsPlainEscape(event)) {
        dismissed_paren_ = shown_paren_;
        Hide();
        return true;
      }
      break;
    case QEvent::FocusIn:
      if (watched == editor_) Refresh();
      break;
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
      if (watched == editor_ || watched == window_) Hide();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
      if (showing) Refresh();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vestrel
