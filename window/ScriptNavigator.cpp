#include "window/ScriptNavigator.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

#include "editor/CodeEditor.h"
#include "editor/GoToLine.h"
#include "gml/GmlLexer.h"
#include "gml/Vocabulary.h"
#include "i18n/Tr.h"
#include "window/ScriptSession.h"
#include "window/ScriptView.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The name Game Maker would read around `column` of `line`: a GML name, or
// nothing (a number, a Cyrillic word, a space).
QString NameAround(QStringView line, int column, int* start = nullptr, int* end = nullptr) {
  const WordBounds word = WordAt(line, column);
  if (word.start == word.end || !IsNameStart(line[word.start].unicode())) return {};
  for (int i = word.start; i < word.end; ++i) {
    if (!IsNameChar(line[i].unicode())) return {};
  }
  if (start) *start = word.start;
  if (end) *end = word.end;
  return line.sliced(word.start, word.end - word.start).toString();
}

CodeEditor* EditorOf(QObject* watched) {
  if (auto* editor = qobject_cast<CodeEditor*>(watched)) return editor;
  return watched->parent() ? qobject_cast<CodeEditor*>(watched->parent()) : nullptr;
}

constexpr char kPointerKept[] = "vestrelPointerKept";  // the shape before the hand
constexpr int kMostCharactersReadForPointer = 200'000;

}  // namespace

ScriptNavigator::ScriptNavigator(const Parts& parts) : QObject(parts.window), parts_(parts) {
  Attach(parts_.editor);
}

void ScriptNavigator::SetProject(const std::shared_ptr<const GameProject>& project,
                                 const std::shared_ptr<const GameNames>& names) {
  project_ = project;
  names_ = names;
  scripts_.clear();
  if (!project_) return;
  for (const GameScript& script : project_->scripts) scripts_.insert(script.name, &script);
}

void ScriptNavigator::GoToNameAtCaret(CodeEditor* editor) {
  const QTextCursor caret = editor->textCursor();
  const QString name = NameAround(caret.block().text(), caret.positionInBlock());
  if (name.isEmpty()) {
    parts_.status->ShowNote(Tr("У курсора нет имени скрипта"));
    return;
  }
  GoTo(editor, name);
}

bool ScriptNavigator::GoToScript(const QString& name) { return GoTo(nullptr, name); }

bool ScriptNavigator::GoTo(CodeEditor* editor, const QString& name) {
  if (editor) {
    const QHash<QString, int>& sections = SectionsOf(editor);
    if (const auto found = sections.constFind(name); found != sections.constEnd()) {
      GoToLine(*editor, *found + 1);
      return true;
    }
  }
  const GameScript* script = scripts_.value(name);
  if (!script) {
    parts_.status->ShowNote(project_
                                ? Tr("«%1» — не скрипт игры").arg(name)
                                : Tr("«%1» — не скрипт игры: проект игры не открыт").arg(name));
    return false;
  }
  if (script->file.isEmpty()) {
    ShowView(*script);
    return true;
  }
  return parts_.session->OpenKeepingText(script->file);
}

void ScriptNavigator::ShowView(const GameScript& script) {
  views_.removeIf([](const OpenView& open) { return !open.view; });
  for (const OpenView& open : std::as_const(views_)) {
    if (open.project != project_->path || open.view->ScriptName() != script.name) continue;
    // The project may have been read again since.
    if (open.view->Editor()->toPlainText() != script.code)
      open.view->Editor()->setPlainText(script.code);
    open.view->raise();
    open.view->activateWindow();
    return;
  }
  auto* view = new ScriptView(script, project_->name, names_, parts_.editor->font(), parts_.window);
  Attach(view->Editor());
  views_.append({view, project_->path});
  // A step beside the last one, so that none hides another.
  if (parts_.window) {
    const QPoint step(24 * int(views_.size() % 8), 24 * int(views_.size() % 8));
    view->move(parts_.window->geometry().topLeft() + QPoint(60, 60) + step);
  }
  view->show();
  view->Editor()->setFocus();
}

QList<ScriptView*> ScriptNavigator::Views() const {
  QList<ScriptView*> views;
  for (const OpenView& open : views_) {
    if (open.view) views << open.view;
  }
  return views;
}

const QHash<QString, int>& ScriptNavigator::SectionsOf(CodeEditor* editor) {
  QTextDocument* document = editor->document();
  if (sections_.document != document) {
    disconnect(sections_.changes);
    sections_.document = document;
    sections_.changes = connect(document, &QTextDocument::contentsChanged, this,
                                [this] { sections_.stale = true; });
    sections_.stale = true;
  }
  if (sections_.stale) {
    sections_.lines.clear();
    for (const DefineSection& section : DefineSections(document->toPlainText()))
      sections_.lines.insert(section.name, section.line);
    sections_.stale = false;
  }
  return sections_.lines;
}

bool ScriptNavigator::LeadsSomewhere(CodeEditor* editor, const QString& name, bool may_read) {
  if (name.isEmpty()) return false;
  if (scripts_.contains(name)) return true;
  const bool read = sections_.document == editor->document() && !sections_.stale;
  return (read || may_read) && SectionsOf(editor).contains(name);
}

void ScriptNavigator::Attach(CodeEditor* editor) {
  editor->viewport()->setMouseTracking(true);
  editor->viewport()->installEventFilter(this);
  editor->installEventFilter(this);
}

// The name the mouse at `at` (in the viewport) stands on; not one it only
// stands beside, past a line's end.
QString ScriptNavigator::NameUnder(CodeEditor* editor, const QPoint& at) const {
  const QTextCursor cursor = editor->cursorForPosition(at);
  const QTextBlock block = cursor.block();
  int start = 0;
  int end = 0;
  const QString name = NameAround(block.text(), cursor.positionInBlock(), &start, &end);
  if (name.isEmpty()) return {};
  QTextCursor from(block);
  from.setPosition(block.position() + start);
  QTextCursor to(block);
  to.setPosition(block.position() + end);
  const QRect first = editor->cursorRect(from);
  const QRect last = editor->cursorRect(to);
  if (at.x() < first.left() || at.x() > last.right() || at.y() < first.top() ||
      at.y() > first.bottom())
    return {};
  return name;
}

void ScriptNavigator::UpdatePointer(CodeEditor* editor, const QPoint& at, bool ctrl) {
  QWidget* viewport = editor->viewport();
  // The pointer follows every move with Ctrl held: a long text is read for
  // its sections only by a click or F12.
  const bool hand =
      ctrl && viewport->rect().contains(at) &&
      LeadsSomewhere(editor, NameUnder(editor, at),
                     editor->document()->characterCount() < kMostCharactersReadForPointer);
  const QVariant kept = viewport->property(kPointerKept);
  if (hand && !kept.isValid()) {
    viewport->setProperty(kPointerKept, int(viewport->cursor().shape()));
    viewport->setCursor(Qt::PointingHandCursor);
  } else if (!hand && kept.isValid()) {
    viewport->setCursor(Qt::CursorShape(kept.toInt()));
    viewport->setProperty(kPointerKept, QVariant());
  }
}

bool ScriptNavigator::eventFilter(QObject* watched, QEvent* event) {
  CodeEditor* editor = EditorOf(watched);
  if (!editor) return false;
  const bool on_viewport = watched == editor->viewport();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      if (!on_viewport) break;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::ControlModifier) break;
      const QString name = NameUnder(editor, mouse->position().toPoint());
      if (!LeadsSomewhere(editor, name, true)) break;
      swallow_release_ = true;
      UpdatePointer(editor, {-1, -1}, false);
      // After the click is over: opening may replace the text under it.
      const QPointer<CodeEditor> from(editor);
      QMetaObject::invokeMethod(
          this, [this, from, name] { GoTo(from, name); }, Qt::QueuedConnection);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (on_viewport && swallow_release_) {
        swallow_release_ = false;
        return true;
      }
      break;
    case QEvent::MouseMove:
      if (on_viewport) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        UpdatePointer(editor, mouse->position().toPoint(),
                      mouse->modifiers() == Qt::ControlModifier);
      }
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A view's F12; the window's editor has the menu's.
      if (!on_viewport && editor != parts_.editor && key->key() == Qt::Key_F12 &&
          key->modifiers() == Qt::NoModifier) {
        if (event->type() == QEvent::KeyPress) GoToNameAtCaret(editor);
        return true;
      }
      if (!on_viewport && key->key() == Qt::Key_Control)
        UpdatePointer(editor, editor->viewport()->mapFromGlobal(QCursor::pos()),
                      event->type() == QEvent::KeyPress);
      break;
    }
    case QEvent::Leave:
    case QEvent::FocusOut:
      UpdatePointer(editor, {-1, -1}, false);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vestrel
