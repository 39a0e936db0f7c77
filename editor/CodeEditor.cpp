#include "editor/CodeEditor.h"

#include <QHash>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

#include "editor/GmlHighlighter.h"
#include "editor/HighlightStyle.h"
#include "editor/Indentation.h"
#include "editor/Insertion.h"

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
  // The gutter's width waits for the editor's first resize (at the latest
  // when it shows) or its font: measured now, it would load a font the
  // editor does not keep.
  FollowBackground();
}

void CodeEditor::SetHighlighting(bool on) {
  highlighter_->SetEnabled(on);
  FollowBackground();
}

void CodeEditor::ShowDocument(QTextDocument* document, bool coloured, int expected_lines) {
  expected_lines_ = expected_lines;
  Q_EMIT DocumentChanging();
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
  // The caret's number is bold, so the widest bold digit sets the width; a
  // problem's dot stands left of the numbers, apart from them.
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int digit = 0;
  for (char c = '0'; c <= '9'; ++c)
    digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
  return MarkColumn() + digit * std::max(digits, kMinimumDigits) + kGutterPadding;
}

int CodeEditor::MarkDiameter() const { return std::max(4, fontMetrics().height() / 3); }

int CodeEditor::MarkColumn() const { return 1 + MarkDiameter() + 2; }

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
  // Colour the lines about to be drawn, and only those. A line not laid out
  // yet counts at the least height it can have, one line of the editor's
  // font: it is coloured before its first layout, which then shapes it once,
  // where laying it out to measure it would shape it again once coloured.
  if (highlighter_->IsEnabled()) {
    const QRect area = event->rect();
    const qreal least_height =
        std::max(qreal(1), QFontMetricsF(document()->defaultFont()).height() - 1);
    QTextBlock block = firstVisibleBlock();
    qreal top = contentOffset().y();
    QTextBlock first;
    QTextBlock last;
    while (block.isValid() && top <= area.bottom()) {
      const qreal height = block.layout() && block.layout()->lineCount() > 0
                               ? blockBoundingRect(block).height()
                               : (block.isVisible() ? least_height : 0);
      const qreal bottom = top + height;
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
  const qreal dot = MarkDiameter();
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

void CodeEditor::SetIndentWithTabs(bool tabs) { indent_with_tabs_ = tabs; }

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Space && modifiers == Qt::ControlModifier) {
    Q_EMIT CompletionAsked();
    return;
  }
  if (key == Qt::Key_Slash && modifiers == Qt::ControlModifier) {
    ToggleLineComments();
    return;
  }
  if (!isReadOnly()) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
      NewLine();
      return;
    }
    if (key == Qt::Key_Tab && modifiers == Qt::NoModifier && TargetLines().selected) {
      IndentLines();
      return;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
      OutdentLines();
      return;
    }
    if (event->text() == u"}" && CloseBrace()) return;
  }
  QPlainTextEdit::keyPressEvent(event);
  if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    Q_EMIT TextTyped(event->text());
}

void CodeEditor::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (!isReadOnly()) Q_EMIT FocusedForEditing();
}

void CodeEditor::NewLine() {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  const QTextBlock block = document()->findBlock(start);
  const QString line = block.text();
  const QStringView before = QStringView(line).first(start - block.position());
  QString indent = LeadingIndent(before).toString();
  const LineState state = highlighter_->StateBefore(block, block.blockNumber());
  // "end" alone on its line closes a block as "}" does: back a level.
  const int outdent =
      state == LineState::Code && before.trimmed() == u"end" && !cursor.hasSelection()
          ? LastLevelLength(indent)
          : 0;
  indent.chop(outdent);
  if (OpensBlock(before, state)) indent += IndentUnit(indent_with_tabs_);
  // The indentation first and the line break before it, so that the step
  // ends in the break: Qt would merge the next typed characters into a step
  // that ends in typed-like text, and one Ctrl+Z would take them all.
  cursor.beginEditBlock();
  if (outdent > 0) {
    QTextCursor level(block);
    level.setPosition(block.position() + outdent, QTextCursor::KeepAnchor);
    level.removeSelectedText();
  }
  cursor.removeSelectedText();
  const int at = cursor.position();
  cursor.insertText(indent);
  cursor.setPosition(at);
  cursor.insertBlock();
  cursor.setPosition(at + 1 + int(indent.size()));
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

bool CodeEditor::CloseBrace() {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) return false;
  const QTextBlock block = cursor.block();
  const int column = cursor.positionInBlock();
  const QString line = block.text();
  const QStringView before = QStringView(line).first(column);
  if (LeadingIndent(before).size() != before.size()) return false;  // not first on its line
  const int level = LastLevelLength(before);
  if (level == 0 || highlighter_->StateBefore(block, block.blockNumber()) != LineState::Code)
    return false;
  // The brace first, so that the step ends in the removal (see NewLine).
  cursor.beginEditBlock();
  cursor.insertText(QStringLiteral("}"));
  QTextCursor level_cursor(document());
  level_cursor.setPosition(block.position() + column - level);
  level_cursor.setPosition(block.position() + column, QTextCursor::KeepAnchor);
  level_cursor.removeSelectedText();
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
  return true;
}

CodeEditor::LineRange CodeEditor::TargetLines() const {
  const QTextCursor cursor = textCursor();
  const QTextBlock first = document()->findBlock(cursor.selectionStart());
  const QTextBlock end = document()->findBlock(cursor.selectionEnd());
  LineRange lines{first.blockNumber(), end.blockNumber()};
  if (lines.last > lines.first) {
    lines.selected = true;
    lines.upwards = cursor.position() < cursor.anchor();
    // A selection that ends at the start of a line leaves that line out.
    if (cursor.selectionEnd() == end.position()) {
      --lines.last;
      lines.through_next_start = true;
    }
  }
  return lines;
}

void CodeEditor::SelectLines(const LineRange& lines) {
  const QTextBlock first = document()->findBlockByNumber(lines.first);
  const QTextBlock last = document()->findBlockByNumber(lines.last);
  const int start = first.position();
  const int end =
      lines.through_next_start ? last.next().position() : last.position() + last.length() - 1;
  QTextCursor cursor(document());
  cursor.setPosition(lines.upwards ? end : start);
  cursor.setPosition(lines.upwards ? start : end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void CodeEditor::ShiftLines(bool in) {
  if (isReadOnly()) return;
  const LineRange lines = TargetLines();
  const QString unit = IndentUnit(indent_with_tabs_);
  QTextCursor edit(document());
  edit.beginEditBlock();
  QTextBlock block = document()->findBlockByNumber(lines.first);
  for (int line = lines.first; line <= lines.last && block.isValid();
       ++line, block = block.next()) {
    const QString text = block.text();
    if (in) {
      if (text.isEmpty()) continue;  // no indentation on its own
      edit.setPosition(block.position());
      edit.insertText(unit);
    } else {
      const QStringView indent = LeadingIndent(text);
      const int level = LastLevelLength(indent);
      if (level == 0) continue;
      edit.setPosition(block.position() + int(indent.size()) - level);
      edit.setPosition(block.position() + int(indent.size()), QTextCursor::KeepAnchor);
      edit.removeSelectedText();
    }
  }
  edit.endEditBlock();
  if (lines.selected) SelectLines(lines);
}

void CodeEditor::IndentLines() { ShiftLines(true); }

void CodeEditor::OutdentLines() { ShiftLines(false); }

void CodeEditor::ToggleLineComments() {
  if (isReadOnly()) return;
  const LineRange lines = TargetLines();
  QStringList texts;
  QTextBlock block = document()->findBlockByNumber(lines.first);
  for (int line = lines.first; line <= lines.last && block.isValid(); ++line, block = block.next())
    texts << block.text();
  const LineCommentPlan plan = PlanLineComments(texts);
  if (!plan.any) return;
  QTextCursor edit(document());
  edit.beginEditBlock();
  block = document()->findBlockByNumber(lines.first);
  for (const QString& text : texts) {
    if (!IsBlankLine(text)) {
      if (plan.uncomment) {
        const LineCut marker = CommentMarker(text);
        edit.setPosition(block.position() + marker.at);
        edit.setPosition(block.position() + marker.at + marker.length, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
      } else {
        edit.setPosition(block.position() + plan.column);
        edit.insertText(QStringLiteral("// "));
      }
    }
    block = block.next();
  }
  edit.endEditBlock();
  if (lines.selected) SelectLines(lines);
}

}  // namespace vestrel
