#include "actions/ActionPreview.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/ActiveGameMaker.h"
#include "editor/HighlightStyle.h"
#include "gml/GmlLexer.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// A light paper tone: reads as text, apart from both the dialog's face and
// the white edits above it.
constexpr QRgb kPaper = 0xFFFCF0;
constexpr QRgb kInk = 0x1E1E1E;
// A script line too long for the view wraps, its continuation indented so
// that it does not pass for a line of its own.
constexpr int kHangingIndent = 16;
constexpr int kMargin = 3;  // between the view's frame and its text

bool IsBreakAfter(QChar c) { return u",;+-*/%=<>!&|^~?:(){}[]"_s.contains(c); }
// Nothing wraps before closing punctuation or an operator, so that "+=",
// "&&", "-4" and the like stay whole and no line starts with ")" or ";".
bool IsNoBreakBefore(QChar c) { return u",;)]}.+-*/%=<>!&|^~?:"_s.contains(c); }

// Where `line` may wrap: places[i] tells whether a row may start at
// character i. After a run of spaces, and in code after every operator,
// comma, semicolon and bracket (strings and comments wrap at their spaces
// alone). `state` is what the line before left open.
std::vector<bool> BreakPlaces(const QString& line, LineState* state) {
  std::vector<Token> text;  // strings, comments, #define lines
  *state = NonCodeStretches(line, *state, &text);
  std::vector<bool> in_text(line.size(), false);
  for (const Token& stretch : text)
    for (int i = stretch.start; i < stretch.start + stretch.length && i < line.size(); ++i)
      in_text[i] = true;
  std::vector<bool> places(line.size() + 1, false);
  QChar before;  // the last character other than a space
  for (int i = 0; i + 1 < line.size(); ++i) {
    const QChar c = line[i];
    const QChar next = line[i + 1];
    // A sign after an operator, a bracket or a comma belongs to what follows.
    const bool sign = (c == u'+' || c == u'-') && (before.isNull() || IsBreakAfter(before));
    if (c.isSpace() && !next.isSpace())
      places[i + 1] = true;
    else if (!in_text[i] && IsBreakAfter(c) && !sign && !next.isSpace() && !IsNoBreakBefore(next))
      places[i + 1] = true;
    if (!c.isSpace()) before = c;
  }
  return places;
}

// The ends of the rows `line` is shown in: the first row `first` wide, the
// others `rest`. A row ends at the last place it may that still fits, spaces
// at its end not counted; only a word wider than a whole row is cut.
std::vector<int> WrapLine(const QString& line, const std::vector<bool>& places, qreal first,
                          qreal rest, const QFontMetricsF& metrics) {
  const int n = int(line.size());
  std::vector<qreal> x(n + 1, 0);  // where each character starts
  for (int i = 0; i < n; ++i) x[i + 1] = x[i] + metrics.horizontalAdvance(line[i]);
  std::vector<int> ends;
  int from = 0;
  while (from < n) {
    const qreal room = ends.empty() ? first : rest;
    int end = from;
    while (end < n && line[end].isSpace()) ++end;  // leading spaces of the line itself
    int fit = -1;                                  // the last place to end the row that fits
    int squeeze = -1;  // the most characters that fit, for a word too wide
    int last = from;   // the row's visible end: spaces at its end hang over
    for (int i = end + 1; i <= n; ++i) {
      if (!line[i - 1].isSpace()) last = i;
      if (x[last] - x[from] > room) break;
      if (i == n || places[i]) fit = i;
      squeeze = i;
    }
    end = fit > from ? fit : std::max(squeeze, from + 1);
    ends.push_back(end);
    from = end;
  }
  if (ends.empty()) ends.push_back(0);
  return ends;
}

// The view's layout. GML has few places where Unicode lets a line wrap: none
// in "draw_text(x+10,y+-4,string(hp));", so the text layout's own rules would
// cut a long line anywhere, in the middle of a name or a number. This layout
// chooses the rows itself and hands each to the block's QTextLayout by its
// number of characters, so the text stays exactly the lines given.
class PreviewLayout : public QAbstractTextDocumentLayout {
 public:
  explicit PreviewLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

  void draw(QPainter* painter, const PaintContext& context) override {
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      QTextLayout* layout = block.layout();
      const QRectF box = layout->boundingRect().translated(layout->position());
      if (context.clip.isValid() && !box.intersects(context.clip)) continue;
      QList<QTextLayout::FormatRange> selections;
      const int start = block.position();
      const int end = start + block.length();
      for (const Selection& selection : context.selections) {
        const int from = std::max(selection.cursor.selectionStart(), start);
        const int to = std::min(selection.cursor.selectionEnd(), end);
        if (from < to) selections.append({from - start, to - from, selection.format});
      }
      layout->draw(painter, QPointF(0, 0), selections, context.clip);
      if (context.cursorPosition >= start && context.cursorPosition < end)
        layout->drawCursor(painter, QPointF(0, 0), context.cursorPosition - start);
    }
    painter->restore();
  }

  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      const QPointF at = point - layout->position();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine row = layout->lineAt(i);
        const bool last = !block.next().isValid() && i + 1 == layout->lineCount();
        if (at.y() >= row.y() + row.height() && !last) continue;
        if (accuracy == Qt::ExactHit && !row.naturalTextRect().contains(at)) return -1;
        return block.position() + row.xToCursor(at.x());
      }
    }
    return accuracy == Qt::ExactHit ? -1 : 0;
  }

  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return size_; }
  QRectF frameBoundingRect(QTextFrame*) const override { return QRectF(QPointF(0, 0), size_); }
  QRectF blockBoundingRect(const QTextBlock& block) const override {
    const QTextLayout* layout = block.layout();
    if (!layout) return {};
    const QRectF box = layout->boundingRect();
    return QRectF(0, layout->position().y(), size_.width(), box.height());
  }

 protected:
  // The lines are few and short: every change lays them all out again.
  void documentChanged(int, int, int) override {
    const qreal margin = document()->documentMargin();
    const qreal width = std::max<qreal>(document()->pageSize().width() - 2 * margin, 1);
    const QFontMetricsF metrics(document()->defaultFont());
    LineState state = LineState::Code;
    qreal y = margin;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      const QString text = block.text();
      const std::vector<int> rows =
          WrapLine(text, BreakPlaces(text, &state), width, width - kHangingIndent, metrics);
      QTextLayout* layout = block.layout();
      layout->setCacheEnabled(true);
      // Every character a place to end a row, so that each row holds
      // exactly the characters chosen for it.
      QTextOption option = document()->defaultTextOption();
      option.setWrapMode(QTextOption::WrapAnywhere);
      layout->setTextOption(option);
      layout->setPosition(QPointF(0, y));
      layout->beginLayout();
      qreal row_y = 0;
      int from = 0;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        QTextLine row = layout->createLine();
        if (!row.isValid()) break;
        row.setNumColumns(rows[i] - from);
        row.setPosition(QPointF(margin + (i ? kHangingIndent : 0), row_y));
        row_y += row.height();
        from = rows[i];
      }
      layout->endLayout();
      y += row_y;
    }
    const QSizeF size(document()->pageSize().width(), y + margin);
    if (size != size_) {
      size_ = size;
      emit documentSizeChanged(size_);
    }
    emit update();
  }

 private:
  QSizeF size_;
};

}  // namespace

ActionPreview::ActionPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(u"Preview"_s);

  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(5, 2, 375, 2);

  caption_ = new QLabel(this);
  SetShown(caption_, "text", Ui("Будет вставлено:"));
  caption_->setGeometry(5, 8, 375, 14);

  view_ = new QTextEdit(this);
  view_->setObjectName(u"PreviewText"_s);
  view_->document()->setDocumentLayout(new PreviewLayout(view_->document()));
  view_->setReadOnly(true);
  view_->setUndoRedoEnabled(false);
  view_->setAcceptRichText(false);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setTabChangesFocus(true);
  // Reachable by the mouse to select and copy, never by Tab, and it has no
  // use for Enter or Esc, which stay with the dialog's buttons.
  view_->setFocusPolicy(Qt::ClickFocus);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  SetShown(view_, "accessibleName", Ui("Будет вставлено"));
  caption_->setBuddy(view_);

  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPixelSize(13);
  view_->setFont(mono);
  view_->document()->setDocumentMargin(kMargin);
  // Whole lines only, so that none shows cut in half at the bottom.
  const int chrome = 2 * view_->frameWidth() + 2 * kMargin;
  QTextLayout probe(u"x"_s, mono);
  probe.beginLayout();
  QTextLine row = probe.createLine();
  row.setNumColumns(1);
  const qreal row_height = row.height();
  probe.endLayout();
  const int text_height = int(std::ceil(kVisibleLines * row_height));
  view_->setGeometry(5, 24, 375, chrome + text_height);

  problem_ = new QLabel(this);
  problem_->setObjectName(u"PreviewProblem"_s);
  problem_->setTextFormat(Qt::PlainText);
  problem_->setGeometry(5, view_->geometry().bottom() + 3, 375,
                        problem_->fontMetrics().height() + 2);
  QPalette warning = problem_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xB0, 0x1E, 0x1E));
  problem_->setPalette(warning);
  resize(385, problem_->geometry().bottom() + 1 + 4);

  QPalette palette = view_->palette();
  palette.setColor(QPalette::Base, QColor(kPaper));
  palette.setColor(QPalette::Text, QColor(kInk));
  view_->setPalette(palette);
}

void ActionPreview::SetLines(const Lines& lines) {
  // Unchanged output keeps the view's scroll position and selection.
  if (ShownLines() == lines) return;
  view_->setPlainText(lines.join(u'\n'));
  Colour(lines);
}

// The lines in the editor's GML colours. The text is a few short lines, so
// colouring it whole at every change costs nothing.
void ActionPreview::Colour(const Lines& lines) {
  LineState state = LineState::Code;
  std::vector<Token> tokens;
  // One edit for all the colours, so that the view is laid out once.
  QTextCursor edit(view_->document());
  edit.beginEditBlock();
  QTextBlock block = view_->document()->begin();
  for (qsizetype i = 0; i < lines.size() && block.isValid(); ++i, block = block.next()) {
    tokens.clear();
    state = LexLine(lines[i], state, &tokens, ActiveVersion());
    for (const Token& token : tokens) {
      if (token.length <= 0) continue;
      QTextCursor span(block);
      span.setPosition(block.position() + token.start);
      span.setPosition(block.position() + token.start + token.length, QTextCursor::KeepAnchor);
      QTextCharFormat format;
      format.setForeground(TokenColour(token.kind, false));
      span.mergeCharFormat(format);
    }
  }
  edit.endEditBlock();
}

void ActionPreview::SetProblem(const QString& message) {
  if (message == problem_message_) return;
  problem_message_ = message;
  problem_->setText(problem_->fontMetrics().elidedText(message, Qt::ElideRight, problem_->width()));
  problem_->setToolTip(problem_->text() == message ? QString() : message);
  problem_->setAccessibleName(message);
}

Lines ActionPreview::ShownLines() const {
  const QTextDocument* document = view_->document();
  if (document->isEmpty()) return {};
  Lines lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

}  // namespace vestrel
