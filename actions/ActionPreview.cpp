#include "actions/ActionPreview.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "hints/GmlLexer.h"
#include "hints/HighlightStyle.h"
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

// GML has few places where Unicode lets a line wrap: none in
// "draw_text(x+10,y+-4,string(hp));", so a long line would be cut anywhere,
// in the middle of a name or a number. The view gets a zero-width space
// wherever a line may wrap, and every way out of the view (ShownLines, a
// copy) takes them away again; a block that holds them is marked.
constexpr QChar kBreak(0x200B);
constexpr int kHasBreaks = QTextFormat::UserProperty + 1;

bool IsBreakAfter(QChar c) { return u",;+-*/%=<>!&|^~?:(){}[]"_s.contains(c); }
// Nothing wraps before closing punctuation or an operator, so that "+=",
// "&&", "-4" and the like stay whole and no line starts with ")" or ";".
bool IsNoBreakBefore(QChar c) { return u",;)]}.+-*/%=<>!&|^~?:"_s.contains(c); }

// `line` with a break after every operator, comma, semicolon and bracket of
// its code (strings and comments wrap at their spaces alone); `at` gets the
// place of each of the line's characters, and of its end, in the result.
// `state` is what the line before left open.
QString WithBreaks(const QString& line, LineState* state, std::vector<int>* at) {
  std::vector<Token> text;  // strings, comments, #define lines
  *state = NonCodeStretches(line, *state, &text);
  std::vector<bool> in_text(line.size(), false);
  for (const Token& stretch : text)
    for (int i = stretch.start; i < stretch.start + stretch.length && i < line.size(); ++i)
      in_text[i] = true;
  // A line that has zero-width spaces of its own is shown as it is.
  const bool breakable = !line.contains(kBreak);
  QString shown;
  at->assign(line.size() + 1, 0);
  QChar before;  // the last character other than a space
  for (int i = 0; i < line.size(); ++i) {
    (*at)[i] = int(shown.size());
    const QChar c = line[i];
    shown += c;
    // A sign after an operator, a bracket or a comma belongs to what follows.
    const bool sign = (c == u'+' || c == u'-') && (before.isNull() || IsBreakAfter(before));
    if (breakable && !in_text[i] && IsBreakAfter(c) && !sign && i + 1 < line.size() &&
        !line[i + 1].isSpace() && !IsNoBreakBefore(line[i + 1]))
      shown += kBreak;
    if (!c.isSpace()) before = c;
  }
  (*at)[line.size()] = int(shown.size());
  return shown;
}

QString Unbroken(const QTextBlock& block, QString text) {
  if (block.blockFormat().boolProperty(kHasBreaks)) text.remove(kBreak);
  return text;
}

// The view: what it copies and drags is the lines themselves.
class PreviewText : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QStringList parts;
    for (QTextBlock block = document()->findBlock(start);
         block.isValid() && block.position() <= end && start < end; block = block.next()) {
      const int from = std::max(start, block.position()) - block.position();
      const int to = std::min(end, block.position() + block.length() - 1) - block.position();
      parts << Unbroken(block, block.text().mid(from, to - from));
    }
    auto* data = new QMimeData;
    data->setText(parts.join(u'\n'));
    return data;
  }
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

  view_ = new PreviewText(this);
  view_->setObjectName(u"PreviewText"_s);
  view_->setReadOnly(true);
  view_->setUndoRedoEnabled(false);
  view_->setAcceptRichText(false);
  view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
  const int text_height = int(std::ceil(kVisibleLines * QFontMetricsF(mono).height()));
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
  LineState state = LineState::Code;
  QStringList shown;
  std::vector<std::vector<int>> places(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) shown << WithBreaks(lines[i], &state, &places[i]);
  view_->setPlainText(shown.join(u'\n'));
  QTextBlockFormat hanging;
  hanging.setLeftMargin(kHangingIndent);
  hanging.setTextIndent(-kHangingIndent);
  QTextCursor all(view_->document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(hanging);
  QTextBlockFormat marked;
  marked.setProperty(kHasBreaks, true);
  QTextBlock block = view_->document()->begin();
  for (qsizetype i = 0; i < lines.size() && block.isValid(); ++i, block = block.next()) {
    if (shown[i].size() != lines[i].size()) QTextCursor(block).mergeBlockFormat(marked);
  }
  Colour(lines, places);
}

// The lines in the editor's GML colours. The text is a few short lines, so
// colouring it whole at every change costs nothing. The lines are read as
// given; `places` tells where their characters stand in the view.
void ActionPreview::Colour(const Lines& lines, const std::vector<std::vector<int>>& places) {
  LineState state = LineState::Code;
  std::vector<Token> tokens;
  QTextBlock block = view_->document()->begin();
  for (qsizetype i = 0; i < lines.size() && block.isValid(); ++i, block = block.next()) {
    tokens.clear();
    state = LexLine(lines[i], state, &tokens);
    const std::vector<int>& at = places[i];
    for (const Token& token : tokens) {
      if (token.length <= 0) continue;
      QTextCursor span(block);
      span.setPosition(block.position() + at[token.start]);
      span.setPosition(block.position() + at[token.start + token.length - 1] + 1,
                       QTextCursor::KeepAnchor);
      QTextCharFormat format;
      format.setForeground(TokenColour(token.kind, false));
      span.mergeCharFormat(format);
    }
  }
}

void ActionPreview::SetProblem(const QString& message) {
  if (message == problem_message_) return;
  problem_message_ = message;
  problem_->setText(
      problem_->fontMetrics().elidedText(message, Qt::ElideRight, problem_->width()));
  problem_->setToolTip(problem_->text() == message ? QString() : message);
  problem_->setAccessibleName(message);
}

Lines ActionPreview::ShownLines() const {
  const QTextDocument* document = view_->document();
  if (document->isEmpty()) return {};
  Lines lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines << Unbroken(block, block.text());
  return lines;
}

}  // namespace vestrel
