#include "editor/GmlHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <climits>

#include "dictionary/GameMakerVersion.h"
#include "editor/ActiveGameMaker.h"
#include "editor/HighlightStyle.h"

namespace vestrel {
namespace {

// An idle slice stops after this long, so typing never waits for it.
constexpr qint64 kSliceNs = 2'000'000;
// An edit of more lines than this (a paste, an undo, a load) is not re-read
// at once; its lines are read when drawn or when the program is idle.
constexpr int kEagerLines = 200;

// A block's user state holds the state its line starts in and the one it
// hands on.
int Pack(LineState in, LineState out) { return int(in) | int(out) << 2; }
LineState In(const QTextBlock& block) { return LineState(block.userState() & 3); }
LineState Out(const QTextBlock& block) { return LineState(block.userState() >> 2 & 3); }

// What a line's colours were made from; when any of it changes they are
// made again.
struct FormatStamp : QTextBlockUserData {
  int revision = -1;
  LineState in = LineState::Code;
  int generation = -1;
};

}  // namespace

GmlHighlighter::GmlHighlighter(QTextDocument* document, QObject* parent)
    : QObject(parent), document_(document) {
  idle_.setSingleShot(true);
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, &GmlHighlighter::ReadSlice);
  connect(document_, &QTextDocument::contentsChange, this, &GmlHighlighter::OnContentsChange);
  // Another version knows other built-in names; the line states stay valid.
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this,
          &GmlHighlighter::RestyleAll);
  MakeFormats();
  Restart();
}

void GmlHighlighter::SetGameNames(std::shared_ptr<const GameNames> names) {
  game_ = std::move(names);
  RestyleAll();
}

void GmlHighlighter::RestyleAll() {
  ++generation_;
  Q_EMIT Restyled();
}

void GmlHighlighter::SetDocument(QTextDocument* document) {
  if (document == document_) return;
  disconnect(document_, &QTextDocument::contentsChange, this, &GmlHighlighter::OnContentsChange);
  document_ = document;
  connect(document_, &QTextDocument::contentsChange, this, &GmlHighlighter::OnContentsChange);
  ++generation_;
  Restart();
  Q_EMIT Restyled();
}

void GmlHighlighter::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ++generation_;
  if (!enabled_) {
    // Take the colours off the lines that have them.
    const QSignalBlocker quiet(document_->documentLayout());
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
      if (!block.userData()) continue;
      block.setUserData(nullptr);
      if (!block.layout()->formats().isEmpty()) {
        block.layout()->clearFormats();
        document_->markContentsDirty(block.position(), block.length());
      }
    }
  }
  Q_EMIT Restyled();
}

void GmlHighlighter::SetDarkBackground(bool dark) {
  if (dark == dark_) return;
  dark_ = dark;
  ++generation_;
  MakeFormats();
  Q_EMIT Restyled();
}

void GmlHighlighter::MakeFormats() {
  for (int kind = 0; kind < kTokenKindCount; ++kind) {
    formats_[kind] = QTextCharFormat();
    formats_[kind].setForeground(TokenColour(TokenKind(kind), dark_));
  }
}

void GmlHighlighter::Restart() {
  known_ = 0;
  block_count_ = document_->blockCount();
  ScheduleIdleWork();
}

bool GmlHighlighter::IsSettled() const {
  return known_ >= document_->blockCount() && !idle_.isActive();
}

LineState GmlHighlighter::StateBefore(int line) {
  if (line <= 0) return LineState::Code;
  // While an edit is still under way the line numbers may be off by the
  // lines it added or removed; the edit's own signal sorts that out.
  if (document_->blockCount() == block_count_ && line > known_) ReadUpTo(line, 0);
  if (line > known_) return LineState::Code;
  return Out(document_->findBlockByNumber(line - 1));
}

LineState GmlHighlighter::StateBefore(const QTextBlock& block, int line) {
  if (line < known_ && document_->blockCount() == block_count_) return In(block);
  return StateBefore(line);
}

void GmlHighlighter::ReadUpTo(int line, qint64 budget_ns) {
  QTextBlock block = document_->findBlockByNumber(known_);
  LineState state = known_ == 0 ? LineState::Code : Out(block.previous());
  QElapsedTimer clock;
  if (budget_ns > 0) clock.start();
  while (block.isValid() && known_ < line) {
    const LineState out = LexLine(block.text(), state);
    block.setUserState(Pack(state, out));
    state = out;
    ++known_;
    block = block.next();
    if (budget_ns > 0 && known_ % 256 == 0 && clock.nsecsElapsed() > budget_ns) break;
  }
}

void GmlHighlighter::ReadSlice() {
  if (document_->blockCount() == block_count_) ReadUpTo(INT_MAX, kSliceNs);
  ScheduleIdleWork();
}

void GmlHighlighter::ScheduleIdleWork() {
  if (known_ < document_->blockCount() && !idle_.isActive()) idle_.start();
}

void GmlHighlighter::OnContentsChange(int from, int /*removed*/, int added) {
  const int count = document_->blockCount();
  const int delta = count - block_count_;
  block_count_ = count;
  // The changed lines, and the line just after a change that ends at a line
  // break, since that line's block may be new too.
  const int end = std::clamp(from + added, 0, std::max(0, document_->characterCount() - 1));
  const QTextBlock first = document_->findBlock(from);
  const QTextBlock last = document_->findBlock(std::max(from, end));
  if (!first.isValid() || !last.isValid()) {
    Restart();
    Q_EMIT Restyled();
    return;
  }
  const int first_line = first.blockNumber();
  const int last_line = last.blockNumber();
  const int old_known = known_;
  if (old_known < first_line) {  // nothing was known about these lines yet
    ScheduleIdleWork();
    return;
  }
  if (last_line - first_line >= kEagerLines) {
    known_ = first_line;
    ScheduleIdleWork();
    Q_EMIT Restyled();
    return;
  }

  LineState state = first_line == 0 ? LineState::Code : Out(first.previous());
  for (QTextBlock block = first;; block = block.next()) {
    const LineState out = LexLine(block.text(), state);
    block.setUserState(Pack(state, out));
    state = out;
    if (block == last) break;
  }

  // The lines after the change moved by `delta`. Those that were known stay
  // known if the first of them starts in the state the change now hands on.
  known_ = last_line + 1;
  const int shifted = old_known + delta;
  if (shifted > last_line + 1 && old_known > last_line - delta) {
    if (In(last.next()) == state) {
      known_ = shifted;
    } else {
      Q_EMIT Restyled();
    }
  }
  ScheduleIdleWork();
}

void GmlHighlighter::StyleForPainting(const QTextBlock& first, const QTextBlock& last) {
  if (!enabled_ || !first.isValid()) return;
  // The view draws these lines right after this; it need not be told.
  const QSignalBlocker quiet(document_->documentLayout());
  QList<QTextLayout::FormatRange> ranges;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    const LineState in = StateBefore(block, block.blockNumber());
    auto* stamp = static_cast<FormatStamp*>(block.userData());
    if (!stamp || stamp->revision != block.revision() || stamp->in != in ||
        stamp->generation != generation_) {
      tokens_.clear();
      LexLine(block.text(), in, &tokens_, ActiveVersion(), game_.get());
      ranges.clear();
      for (const Token& token : tokens_)
        ranges.append({token.start, token.length, formats_[int(token.kind)]});
      QTextLayout* layout = block.layout();
      if (!ranges.isEmpty() || !layout->formats().isEmpty()) {
        layout->setFormats(ranges);
        document_->markContentsDirty(block.position(), block.length());
      }
      if (!stamp) {
        stamp = new FormatStamp;
        block.setUserData(stamp);
      }
      stamp->revision = block.revision();
      stamp->in = in;
      stamp->generation = generation_;
    }
    if (block == last) break;
  }
}

}  // namespace vestrel
