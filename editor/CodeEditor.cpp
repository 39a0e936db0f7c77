#include "editor/CodeEditor.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

#include "actions/Insertion.h"
#include "editor/GmlHighlighter.h"
#include "hints/HighlightStyle.h"

namespace vestrel {
namespace {

// Room left and right of the widest line number.
constexpr int kGutterPadding = 6;
// The gutter is as wide as this many digits at least, so it does not grow
// while a short script is typed.
constexpr int kMinimumDigits = 3;

QColor Mix(const QColor& base, const QColor& other, qreal amount) {
  return QColor::fromRgbF(base.redF() + (other.redF() - base.redF()) * amount,
                          base.greenF() + (other.greenF() - base.greenF()) * amount,
                          base.blueF() + (other.blueF() - base.blueF()) * amount);
}

}  // namespace

// Hands out the blocks of a document by number, without a search when they
// are asked for one after another, as a bracket search does.
class BlockWalker {
 public:
  explicit BlockWalker(const QTextDocument* document) : document_(document) {}

  QTextBlock At(int line) {
    if (block_.isValid() && line == number_ + 1)
      block_ = block_.next();
    else if (block_.isValid() && line == number_ - 1)
      block_ = block_.previous();
    else if (!block_.isValid() || line != number_)
      block_ = document_->findBlockByNumber(line);
    number_ = line;
    return block_;
  }

 private:
  const QTextDocument* document_;
  QTextBlock block_;
  int number_ = -1;
};

// The strip left of the text that shows the line numbers.
class LineNumberGutter : public QWidget {
 public:
  explicit LineNumberGutter(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->GutterWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintLineNumbers(event); }

 private:
  CodeEditor* editor_;
};

CodeEditor::CodeEditor(QWidget* parent)
    : QPlainTextEdit(parent), window_text_(palette().color(QPalette::Text)) {
  highlighter_ = new GmlHighlighter(document(), this);
  gutter_ = new LineNumberGutter(this);
  gutter_->setObjectName(QStringLiteral("LineNumbers"));
  connect(highlighter_, &GmlHighlighter::Restyled, viewport(), qOverload<>(&QWidget::update));
  connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::UpdateGutterWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::UpdateGutter);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::MarkCaretLine);
  connect(this, &QPlainTextEdit::selectionChanged, this, &CodeEditor::MarkCaretLine);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::MarkBrackets);
  UpdateGutterWidth();
  FollowBackground();
}

void CodeEditor::SetHighlighting(bool on) {
  highlighter_->SetEnabled(on);
  FollowBackground();
}

void CodeEditor::ShowDocument(QTextDocument* document, bool coloured, int expected_lines) {
  expected_lines_ = expected_lines;
  setDocument(document);
  highlighter_->SetDocument(document);
  highlighter_->SetEnabled(coloured);
  FollowBackground();  // marks the caret's line and brackets afresh
  UpdateGutterWidth();
}

bool CodeEditor::Highlighting() const { return highlighter_->IsEnabled(); }

void CodeEditor::SetLineNumbersVisible(bool visible) {
  line_numbers_visible_ = visible;
  gutter_->setVisible(visible);
  UpdateGutterWidth();
}

void CodeEditor::SetSelectionLayer(SelectionLayer layer,
                                   const QList<QTextEdit::ExtraSelection>& selections) {
  layers_[layer] = selections;
  QList<QTextEdit::ExtraSelection> all;
  for (const auto& [unused, marks] : layers_) all += marks;
  setExtraSelections(all);
}

void CodeEditor::SetGutterMarks(const QList<GutterMark>& marks) {
  if (marks.isEmpty() && gutter_marks_.isEmpty()) return;
  gutter_marks_ = marks;
  gutter_->update();
}

int CodeEditor::GutterWidth() const {
  int digits = 1;
  for (int n = std::max({1, blockCount(), expected_lines_}); n >= 10; n /= 10) ++digits;
  return 2 * kGutterPadding +
         fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, kMinimumDigits);
}

void CodeEditor::UpdateGutterWidth() {
  if (expected_lines_ > 0 && blockCount() >= expected_lines_) expected_lines_ = 0;  // all there
  const int width = line_numbers_visible_ ? GutterWidth() : 0;
  if (viewportMargins().left() != width) setViewportMargins(width, 0, 0, 0);
  const QRect area = contentsRect();
  gutter_->setGeometry(area.left(), area.top(), width, area.height());
}

void CodeEditor::UpdateGutter(const QRect& rect, int dy) {
  if (!line_numbers_visible_) return;
  if (dy != 0)
    gutter_->scroll(0, dy);
  else
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  UpdateGutterWidth();
}

void CodeEditor::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) FollowBackground();
  if (event->type() == QEvent::FontChange) UpdateGutterWidth();
}

void CodeEditor::FollowBackground() {
  const bool dark = IsDarkBackground(palette().color(QPalette::Base));
  highlighter_->SetDarkBackground(dark);
  // A coloured script on a dark background gets light text and a light
  // caret; a document with its own formatting keeps the window's text colour.
  const QColor ink = dark && Highlighting() ? PlainColour() : window_text_;
  if (palette().color(QPalette::Text) != ink) {
    QPalette inked = palette();
    inked.setColor(QPalette::Text, ink);
    setPalette(inked);  // comes back here once, with nothing left to change
    return;
  }
  // The marks take the new background's colours.
  layers_.erase(SelectionLayer::CaretLine);
  MarkCaretLine();
  brackets_ = {};
  SetSelectionLayer(SelectionLayer::Brackets, {});
  MarkBrackets();
  gutter_->update();
}

void CodeEditor::paintEvent(QPaintEvent* event) {
  // Colour the lines about to be drawn, and only those.
  if (highlighter_->IsEnabled()) {
    const QRect area = event->rect();
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    QTextBlock first;
    QTextBlock last;
    while (block.isValid() && top <= area.bottom()) {
      const qreal bottom = top + blockBoundingRect(block).height();
      if (bottom >= area.top()) {
        if (!first.isValid()) first = block;
        last = block;
      }
      top = bottom;
      block = block.next();
    }
    highlighter_->StyleForPainting(first, last);
  }
  QPlainTextEdit::paintEvent(event);
}

void CodeEditor::PaintLineNumbers(QPaintEvent* event) {
  const QColor base = palette().color(QPalette::Base);
  const QColor ink = IsDarkBackground(base) ? Qt::white : Qt::black;
  QPainter painter(gutter_);
  painter.fillRect(event->rect(), Mix(base, ink, 0.06));
  painter.setFont(font());
  const QColor number_colour = Mix(base, ink, 0.45);
  QFont caret_font = font();
  caret_font.setBold(true);

  const int caret_block = CaretBlock(*this).blockNumber();
  const int width = gutter_->width() - kGutterPadding;
  const int line_height = fontMetrics().height();
  // The marks by line, the heaviest of a line showing.
  QHash<int, const GutterMark*> marked;
  for (const GutterMark& mark : gutter_marks_) {
    const int line = document()->findBlock(mark.at.selectionStart()).blockNumber();
    const GutterMark*& shown = marked[line];
    if (!shown || mark.weight > shown->weight) shown = &mark;
  }
  const qreal dot = std::max(4, line_height / 3);
  QTextBlock block = firstVisibleBlock();
  qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
  while (block.isValid() && top <= event->rect().bottom()) {
    const qreal bottom = top + blockBoundingRect(block).height();
    if (block.isVisible() && bottom >= event->rect().top()) {
      const bool at_caret = block.blockNumber() == caret_block;
      painter.setPen(at_caret ? ink : number_colour);
      painter.setFont(at_caret ? caret_font : font());
      painter.drawText(QRectF(0, top, width, line_height), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.blockNumber() + 1));
      if (const auto found = marked.constFind(block.blockNumber()); found != marked.constEnd()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush((*found)->colour);
        painter.drawEllipse(QRectF(1, top + (line_height - dot) / 2, dot, dot));
        painter.restore();
      }
    }
    top = bottom;
    block = block.next();
  }
}

void CodeEditor::MarkCaretLine() {
  const QTextBlock block = CaretBlock(*this);
  const QList<QTextEdit::ExtraSelection>& band = layers_[SelectionLayer::CaretLine];
  if (!band.isEmpty() && band.constFirst().cursor.block() == block) return;
  if (line_numbers_visible_) gutter_->update();
  QColor colour = palette().color(QPalette::Highlight);
  colour.setAlpha(IsDarkBackground(palette().color(QPalette::Base)) ? 56 : 30);
  QTextEdit::ExtraSelection selection;
  selection.format.setBackground(colour);
  selection.format.setProperty(QTextFormat::FullWidthSelection, true);
  selection.cursor = QTextCursor(block);
  SetSelectionLayer(SelectionLayer::CaretLine, {selection});
}

void CodeEditor::MarkBrackets() {
  const QTextCursor caret = textCursor();
  const QTextBlock block = caret.block();
  BlockWalker walker(document());
  const BracketText text{
      blockCount(), [&walker](int line) { return walker.At(line).text(); },
      [this, &walker](int line) { return highlighter_->StateBefore(walker.At(line), line); }};
  const BracketMatch match =
      MatchBracket(text, {block.blockNumber(), caret.position() - block.position()});
  if (match == brackets_) return;
  brackets_ = match;
  QList<QTextEdit::ExtraSelection> marks;
  if (match.outcome != BracketMatch::Outcome::None) {
    const bool dark = IsDarkBackground(palette().color(QPalette::Base));
    const bool matched = match.outcome == BracketMatch::Outcome::Matched;
    QTextCharFormat format;
    if (matched)
      format.setBackground(dark ? QColor(0x2f6b3a) : QColor(0xbfe8bf));
    else
      format.setBackground(dark ? QColor(0x7a2e2e) : QColor(0xf6c4c4));
    auto mark = [&](TextPoint at) {
      QTextCursor cursor(document()->findBlockByNumber(at.line));
      cursor.setPosition(cursor.position() + at.column);
      cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
      marks.append({cursor, format});
    };
    mark(match.bracket);
    if (matched) mark(match.partner);
  }
  SetSelectionLayer(SelectionLayer::Brackets, marks);
}

}  // namespace vestrel
