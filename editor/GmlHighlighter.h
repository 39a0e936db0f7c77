#pragma once

#include <QObject>
#include <QTextCharFormat>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "gml/GmlLexer.h"

class QTextBlock;
class QTextDocument;

namespace vestrel {

// Colours GML in a plain-text document without ever reading the whole
// document at once, so a script of 200,000 lines opens and types as fast as
// an uncoloured one.
//
// Every line's state (does it start or end inside a block comment) is kept in
// its block's user state. Lines 0 to KnownLines() - 1 have known states; the
// rest are worked out on demand, when a line further down is drawn, or a few
// thousand at a time whenever the program is idle, until the end of the
// document is reached and the idle work stops. An edit re-reads its own
// lines, and the lines after them only if the state it hands on changed.
//
// Colours are layout formats (QTextLayout::setFormats): a view, never part of
// the text, so nothing saved changes. They are applied to a line just before
// it is drawn, and only when its text, its starting state or the colour set
// changed since. The highlighter owns its document's block user data and user
// states.
class GmlHighlighter : public QObject {
  Q_OBJECT

 public:
  explicit GmlHighlighter(QTextDocument* document, QObject* parent = nullptr);

  // Follows the editor to another document: the new one's lines are read
  // afresh, lazily, as for a new script.
  void SetDocument(QTextDocument* document);
  QTextDocument* Document() const { return document_; }

  // Off leaves the document's own formatting alone (a document read from
  // RTF); the line states are kept up to date either way.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  void SetDarkBackground(bool dark);
  bool IsDarkBackground() const { return dark_; }

  // Colours the lines from `first` to `last`, which are about to be drawn.
  // Called from the view's paint event, so it asks for no repaint itself.
  void StyleForPainting(const QTextBlock& first, const QTextBlock& last);

  // The state line `line` starts in, reading up to it if need be.
  LineState StateBefore(int line);
  // The same for a block already at hand, which saves looking it up.
  LineState StateBefore(const QTextBlock& block, int line);

  // How many lines, from the first, have known states.
  int KnownLines() const { return known_; }
  // Whether every line's state is known and no idle work is pending.
  bool IsSettled() const;

  const QTextCharFormat& Format(TokenKind kind) const { return formats_[int(kind)]; }

  // Colours every line afresh as it is next drawn, as after a switch of the
  // Game Maker version, whose dictionary names other built-ins.
  void RestyleAll();

  // The game's names, coloured as its own; null for none.
  void SetGameNames(std::shared_ptr<const GameNames> names);

 Q_SIGNALS:
  // Lines that may be on screen need colouring again (an edit changed the
  // state it hands on, or the colours changed).
  void Restyled();

 private:
  void OnContentsChange(int from, int removed, int added);
  void ReadUpTo(int line, qint64 budget_ns);
  void ReadSlice();
  void ScheduleIdleWork();
  void Restart();
  void MakeFormats();

  QTextDocument* document_;
  QTimer idle_;
  int known_ = 0;
  int block_count_ = 1;
  std::shared_ptr<const GameNames> game_;
  int generation_ = 0;  // changes whenever every line's colours must be redone
  bool enabled_ = true;
  bool dark_ = false;
  std::array<QTextCharFormat, kTokenKindCount> formats_;
  std::vector<Token> tokens_;
};

}  // namespace vestrel
