#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <map>

#include "editor/BracketMatch.h"

namespace vestrel {

class GmlHighlighter;

// The script editor: a plain-text editor with GML colours, line numbers in a
// gutter on its left, a faint band on the caret's line and marks on the
// bracket beside the caret and its partner. It completes names in place and
// keeps the indentation:
//   Enter         the new line keeps the indentation, one level more after a
//                 line that ends in "{" or "begin"
//   "}"           typed first on its line, goes back one level
//   Tab           with a selection over several lines: indents them;
//                 otherwise a tab character, as ever
//   Shift+Tab     outdents the selected lines, or the caret's line
//   Ctrl+/        comments or uncomments the selected lines or the caret's
//   Ctrl+Space    asks for the completion list (CompletionAsked)
// Each is one undo step.
class CodeEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit CodeEditor(QWidget* parent = nullptr);

  GmlHighlighter* Highlighter() const { return highlighter_; }

  // Shows `document` in place of the current one (which the caller keeps or
  // deletes), in GML colours when `coloured`; line numbers and marks follow.
  // `expected_lines`, when known, sizes the line numbers for the whole text
  // at once: a gutter that widens while a long script streams in would make
  // the editor lay out every line again at each new digit.
  void ShowDocument(QTextDocument* document, bool coloured, int expected_lines = 0);

  // Colours for scripts shown as plain text; a document read from RTF keeps
  // its own formatting with the colours off.
  void SetHighlighting(bool on);
  bool Highlighting() const;

  void SetLineNumbersVisible(bool visible);
  bool LineNumbersVisible() const { return line_numbers_visible_; }
  QWidget* LineNumberArea() const { return gutter_; }

  // Extra selections come in layers, so that each feature replaces only its
  // own marks; a lower layer is drawn first, under the others.
  enum class SelectionLayer { CaretLine, Problems, Search, Brackets };
  void SetSelectionLayer(SelectionLayer layer, const QList<QTextEdit::ExtraSelection>& selections);

  // Marks in the line-number gutter, each beside the line that holds the
  // start of its cursor, which the document moves along as it is edited.
  struct GutterMark {
    QTextCursor at;
    QColor colour;
    QString text;    // what it stands for, for tooltips
    int weight = 0;  // of two marks on a line, the heavier shows
  };
  void SetGutterMarks(const QList<GutterMark>& marks);
  const QList<GutterMark>& GutterMarks() const { return gutter_marks_; }

  // The bracket marks as they stand for the caret.
  const BracketMatch& Brackets() const { return brackets_; }

  // One level of indentation is a tab, or four spaces (the default).
  void SetIndentWithTabs(bool tabs);
  bool IndentWithTabs() const { return indent_with_tabs_; }

  // The editing commands behind the keys above, for menus too. Nothing
  // happens in a read-only editor.
  void IndentLines();         // Tab over lines
  void OutdentLines();        // Shift+Tab
  void ToggleLineComments();  // Ctrl+/

 Q_SIGNALS:
  // What a completion list attached from outside follows.
  void CompletionAsked();               // Ctrl+Space
  void TextTyped(const QString& text);  // by a key without Ctrl, Alt or Meta, once in the text
  void FocusedForEditing();             // the focus came to an editor that may be edited
  void DocumentChanging();              // another document is about to be shown

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class LineNumberGutter;

  void PaintLineNumbers(QPaintEvent* event);
  int GutterWidth() const;
  // The size of a problem's dot in the gutter, and the room kept for it.
  int MarkDiameter() const;
  int MarkColumn() const;
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  void MarkCaretLine();
  void MarkBrackets();
  void FollowBackground();
  void NewLine();
  bool CloseBrace();
  // The lines Tab, Shift+Tab and Ctrl+/ work on: those of a selection over
  // several lines, else the caret's.
  struct LineRange {
    int first = 0;
    int last = 0;
    bool selected = false;            // a selection spans them
    bool upwards = false;             // its caret stands at its start
    bool through_next_start = false;  // it ends at the start of the next line
  };
  LineRange TargetLines() const;
  // Selects the lines whole, as the selection stood over them.
  void SelectLines(const LineRange& lines);
  void ShiftLines(bool in);

  GmlHighlighter* highlighter_;
  int expected_lines_ = 0;  // lines the shown document is going to have
  QWidget* gutter_;
  bool line_numbers_visible_ = true;
  QColor window_text_;  // the text colour the editor started with
  BracketMatch brackets_;
  std::map<SelectionLayer, QList<QTextEdit::ExtraSelection>> layers_;
  QList<GutterMark> gutter_marks_;
  bool indent_with_tabs_ = false;
};

}  // namespace vestrel
