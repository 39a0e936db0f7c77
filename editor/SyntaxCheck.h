#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QThreadPool>
#include <chrono>
#include <vector>

#include "gml/Checker.h"

class QTimer;

namespace vestrel {

class CodeEditor;

// Checks the editor's script a moment after typing stops, as Game Maker of
// the active version compiles it, and shows what it finds: a red wavy
// underline under errors, an orange one under warnings, a mark beside their
// lines in the gutter, the message when the mouse rests on either. Large
// scripts are checked on a thread of their own, so typing never waits; a
// result for a text that has changed since is dropped. A change of the Game
// Maker version or of the language checks again.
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

  // The problems of the text as last checked, in text order, and the text
  // each covers now: the places follow the text as it is edited until the
  // next check.
  const std::vector<gml::Diagnostic>& Diagnostics() const { return diagnostics_; }
  const std::vector<QTextCursor>& Places() const { return places_; }
  // The messages of the problems at the text position `position`.
  QStringList MessagesAt(int position) const;
  // Moves the caret to the next (or previous) problem after (before) it,
  // going round at the end; false when there is none.
  bool GoToNext(bool forward);

 Q_SIGNALS:
  // A check has finished and its result is shown; `summary` is empty when the
  // script has no problems or checking is off.
  void Checked(const QString& summary);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged();
  void Start();
  void Show(quint64 generation, std::vector<gml::Diagnostic> diagnostics);
  void Clear();

  QPointer<CodeEditor> editor_;
  QTimer* timer_;
  QThreadPool pool_;
  bool enabled_ = true;
  bool paused_ = false;
  quint64 generation_ = 0;  // counts the edits; a result of an older text is dropped
  std::vector<gml::Diagnostic> diagnostics_;
  // Where each problem stands now: the text it covers, moved along by edits.
  std::vector<QTextCursor> places_;
};

}  // namespace vestrel
