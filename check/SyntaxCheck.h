#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QThreadPool>
#include <chrono>
#include <memory>
#include <vector>

#include "dictionary/GameMakerVersion.h"
#include "dictionary/GameNames.h"
#include "editor/TextRanges.h"
#include "gml/Checker.h"

class QTextDocument;
class QTimer;

namespace vestrel {

class CodeEditor;

// Checks the editor's script a moment after typing stops, as Game Maker of
// the active version compiles it, and shows what it finds: a red wavy
// underline under errors, an orange one under warnings, a mark beside their
// lines in the gutter, the message when the mouse rests on either. Large
// scripts are checked on a thread of their own, so typing never waits; a
// result for a text that has changed since is dropped. A change of the Game
// Maker version checks again; a change of language words the same problems
// anew.
class SyntaxCheck : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPause{300};
  // Scripts from this many characters on are checked off the window's thread.
  static constexpr int kBackgroundCharacters = 64 * 1024;

  explicit SyntaxCheck(CodeEditor* editor, QObject* parent = nullptr);
  ~SyntaxCheck() override;  // waits for a check in progress

  // Off, nothing is checked and nothing is shown.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // While paused (a script loading), nothing is checked; resuming checks.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

  // Checks now rather than after the pause.
  void CheckNow();
  // The game's names, which calls may resolve to; null for none. Checks
  // again.
  void SetGameNames(std::shared_ptr<const GameNames> names);

  // The problems of the text as last checked, in text order, and the text
  // each covers now: the places follow the text as it is edited until the
  // next check. However many there are, only those on the lines in view are
  // underlined and marked in the gutter, and those again as the view moves.
  const std::vector<gml::Diagnostic>& Diagnostics() const { return diagnostics_; }
  const TextRanges& Places() const { return places_; }
  // The messages of the problems at the text position `position`.
  QStringList MessagesAt(int position) const;
  // Moves the caret to the next (or previous) problem after (before) it,
  // going round at the end; false when there is none.
  bool GoToNext(bool forward);
  // How many checks have been begun.
  int Runs() const { return runs_; }

 Q_SIGNALS:
  // A check has finished and its result is shown, or shown again in another
  // language; `summary` is empty when the script has no problems or checking
  // is off.
  void Checked(const QString& summary);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a check found, with the text each problem covers, in text order.
  struct Found {
    std::vector<gml::Diagnostic> diagnostics;
    std::vector<TextRange> places;
  };
  static Found Check(const QString& text, GameMakerVersion version, const GameNames* game);

  void TextChanged();
  void Start();
  void Show(quint64 generation, Found found);
  void Reword();
  void Clear();
  void WatchDocument();
  void ScheduleMarks();
  void MarkVisible();

  QPointer<CodeEditor> editor_;
  QTimer* timer_;
  QThreadPool pool_;
  bool enabled_ = true;
  std::shared_ptr<const GameNames> game_;
  bool paused_ = false;
  quint64 generation_ = 0;  // counts the edits; a result of an older text is dropped
  int runs_ = 0;
  std::vector<gml::Diagnostic> diagnostics_;
  // Where each problem stands now: the text it covers, moved along by edits.
  TextRanges places_;
  QPointer<QTextDocument> watched_;  // whose changes move the places
  QMetaObject::Connection watch_;
  QTimer* marks_timer_;
  std::vector<std::size_t> marked_;   // the problems underlined now
  std::vector<TextRange> marked_at_;  // and where
  bool marks_stale_ = false;          // the problems changed since they were marked
};

}  // namespace vestrel
