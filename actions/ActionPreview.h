#pragma once

#include <QWidget>

#include "actions/Action.h"

class QLabel;
class QTextEdit;

namespace vestrel {

// The strip under the parameter dialog's buttons that shows, read-only, the
// lines OK would insert right now. It only displays what it is given: the
// dialog feeds it the pending action's own output, so the two cannot differ.
class ActionPreview : public QWidget {
  Q_OBJECT

 public:
  // Lines of text the view shows before it scrolls.
  static constexpr int kVisibleLines = 4;

  // The strip is as wide as the dialog; its height follows from the view's
  // font, and the dialog grows by that much.
  explicit ActionPreview(QWidget* parent = nullptr);

  // Shows `lines` one under the other; a line too long for the view wraps,
  // its continuation indented. It wraps between tokens: at a space, or after
  // an operator, a comma, a semicolon or a bracket, never inside a name or a
  // number (only a single word wider than the whole view is cut).
  void SetLines(const Lines& lines);
  void Clear() { SetLines({}); }
  // The lines as the view shows them.
  Lines ShownLines() const;

  // The view itself.
  QTextEdit* View() const { return view_; }

  // The line under the view: what Game Maker would say about the lines, or
  // nothing. A long message is shortened to the line; its tooltip is whole.
  void SetProblem(const QString& message);
  QLabel* ProblemText() const { return problem_; }

 private:
  void Colour(const Lines& lines);

  QLabel* caption_ = nullptr;
  QTextEdit* view_ = nullptr;
  QLabel* problem_ = nullptr;
  QString problem_message_;
};

}  // namespace vestrel
