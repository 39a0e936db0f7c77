#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <memory>

#include "dictionary/GameNames.h"
#include "project/GameProject.h"

class QPoint;
class QTextCursor;
class QWidget;

namespace vestrel {

class CodeEditor;
class ScriptSession;
class ScriptView;
class StatusLine;

// "Перейти к скрипту": from a name in the text to its script. F12 takes the
// name at the caret, Ctrl+click the one under the mouse (the mouse pointer
// becomes a hand over such a name while Ctrl is held). A "#define" section of
// the same text comes first: the caret goes to its line. Then the game's
// scripts: one with a file of its own (a Game Maker 8.2 project) opens in
// this window when that loses nothing, else in another Vestrel
// (ScriptSession::OpenKeepingText); one of a project file opens read-only in
// a window of its own (ScriptView). Any other name is only told in the status
// bar.
class ScriptNavigator : public QObject {
  Q_OBJECT

 public:
  struct Parts {
    CodeEditor* editor;  // the window's editor
    ScriptSession* session;
    StatusLine* status;
    QWidget* window;  // the views' parent
  };
  explicit ScriptNavigator(const Parts& parts);

  // The game's project and its names, as the project keeper hands them on;
  // null for none.
  void SetProject(const std::shared_ptr<const GameProject>& project,
                  const std::shared_ptr<const GameNames>& names);

  // F12 in `editor` (the window's or a view's): the name at its caret.
  void GoToNameAtCaret(CodeEditor* editor);
  // The project's script called `name`, as a double click in "Проект" asks.
  // False (and a note in the status bar) when the game has no such script.
  bool GoToScript(const QString& name);
  // Ctrl+click and the hand pointer in `editor`'s text.
  void Attach(CodeEditor* editor);

  // The read-only views open now.
  QList<ScriptView*> Views() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where a name leads, if anywhere: a section of the text, or a script.
  // Without `may_read`, a text changed since its sections were last read is
  // not read again for them.
  bool LeadsSomewhere(CodeEditor* editor, const QString& name, bool may_read);
  bool GoTo(CodeEditor* editor, const QString& name);
  void ShowView(const GameScript& script);
  void UpdatePointer(CodeEditor* editor, const QPoint& at, bool ctrl);
  QString NameUnder(CodeEditor* editor, const QPoint& at) const;
  // The "#define" sections of `editor`'s text by name, read again only once
  // the text has changed.
  const QHash<QString, int>& SectionsOf(CodeEditor* editor);

  Parts parts_;
  std::shared_ptr<const GameProject> project_;
  std::shared_ptr<const GameNames> names_;
  QHash<QString, const GameScript*> scripts_;  // into project_
  struct OpenView {
    QPointer<ScriptView> view;
    QString project;  // the path of the project it shows a script of
  };
  QList<OpenView> views_;
  bool swallow_release_ = false;  // the press was a Ctrl+click taken here
  struct SectionCache {
    QPointer<QObject> document;
    QMetaObject::Connection changes;
    bool stale = true;
    QHash<QString, int> lines;  // name, line from 0
  };
  SectionCache sections_;
};

}  // namespace vestrel
