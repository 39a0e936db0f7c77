#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "dictionary/GameNames.h"
#include "gml/CallContext.h"

class QLabel;
class QPlainTextEdit;
class QTextBlock;

namespace vestrel {

// The call around a caret that stands `column` characters into `block`, read
// from the block up to the caret and a few lines above it (for a call written
// over several lines). Its open_paren is a position in the document.
std::optional<CallContext> CallContextAt(const QTextBlock& block, int column);

// The call tip of a script editor: while the caret stands in the argument list
// of a function of the active version's dictionary, or of a script of the
// game whose signature is known (GameNames::script_signatures), a small label
// above the caret's line (below it when there is no room above) shows the
// function's or script's parameters with the current one in bold. The label never takes the focus
// and lets the mouse through. It follows the caret and the version, and hides
// when the caret leaves the call, when the editor loses the focus or its
// window is deactivated; Esc hides it until the caret enters another call.
// While no tip shows, Esc does whatever it did before.
//
// It attaches to the editor through signals and event filters only and lives
// as the editor's child.
class CallTip : public QObject {
  Q_OBJECT

 public:
  explicit CallTip(QPlainTextEdit* editor);

  // The label, a frameless tool-tip window named "CallTip".
  QLabel* Label() const;

  // Shows, moves or hides the tip for the caret's present place.
  void Refresh();

  // The game's names, whose scripts' signatures the tip shows as it shows
  // Game Maker's functions (Game Maker's first where both have a name); null:
  // none.
  void SetGameNames(const std::shared_ptr<const GameNames>& names);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Hide();
  void Place();
  // Watches the window the editor now sits in, so that moving or deactivating
  // it moves or hides the tip.
  void WatchWindow();

  QPlainTextEdit* editor_;
  QPointer<QLabel> label_;
  QPointer<QWidget> window_;
  std::shared_ptr<const GameNames> game_;
  // Document positions of the "(" of the call whose tip shows or showed last,
  // and of the one whose tip Esc dismissed (-1 for none).
  qsizetype shown_paren_ = -1;
  qsizetype dismissed_paren_ = -1;
};

}  // namespace vestrel
