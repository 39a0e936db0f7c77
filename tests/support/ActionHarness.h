#pragma once

// Runs palette actions the way a user does: through the real parameter
// dialog, into a real editor. Shared by the tests of every palette page.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <map>
#include <optional>

#include "actions/Action.h"
#include "actions/ColorName.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "actions/ScriptActions.h"
#include "editor/ActiveGameMaker.h"

namespace vestrel {

// What a test does in the dialog before it presses OK. Rows count from 1;
// whatever is not named stays as the action opened the dialog.
struct Input {
  QStringList edits = {};              // texts of rows 1..n; a null QString keeps the initial text
  std::map<int, int> lists = {};       // row -> list item to select
  std::map<int, QColor> colours = {};  // row -> colour picked with the row's colour button
  std::map<int, QFont> fonts = {};     // row -> font picked with the row's font button
  std::optional<bool> not_checked = {};
  std::optional<bool> relative_checked = {};
};

namespace harness {

// The editor starts with two lines, the caret inside the second one.
inline const QString kStart = QStringLiteral("first\nsecond");
inline constexpr int kCaret = 9;  // "sec|ond"

// The script after `lines` went in above the caret's line.
inline QString Above(const QStringList& lines) {
  return QStringLiteral("first\n") + lines.join(u'\n') + QStringLiteral("\nsecond");
}

// The script after `lines` were appended at its end.
inline QString Appended(const QStringList& lines) { return kStart + u'\n' + lines.join(u'\n'); }

// Applies `input` to a configured dialog.
inline void Fill(ParameterDialog& dialog, const Input& input) {
  for (int n = 1; n <= input.edits.size(); ++n) {
    if (!input.edits[n - 1].isNull()) dialog.Edit(n)->setText(input.edits[n - 1]);
  }
  for (const auto& [row, index] : input.lists) dialog.ComboBox(row)->setCurrentIndex(index);
  for (const auto& [row, colour] : input.colours) {
    dialog.SetPickers(
        {[c = colour](const QColor&, QWidget*) { return std::optional<QColor>(c); }, {}});
    dialog.SpeedButton(row)->click();
  }
  for (const auto& [row, font] : input.fonts) {
    dialog.SetPickers({{}, [f = font](const QFont&, QWidget*) { return std::optional<QFont>(f); }});
    dialog.SpeedButton(row + 6)->click();
  }
  if (input.not_checked) dialog.NotBox()->setChecked(*input.not_checked);
  if (input.relative_checked) dialog.RelativeBox()->setChecked(*input.relative_checked);
}

// Clicks action `id` with the caret at kCaret of kStart, fills its dialog
// with `input` and presses OK; returns the script, or what went wrong.
inline QString Run(const QString& id, const Input& input = {}) {
  QPlainTextEdit editor(kStart);
  QTextCursor cursor = editor.textCursor();
  cursor.setPosition(kCaret);
  editor.setTextCursor(cursor);
  ParameterDialog dialog(&editor);
  const Action* action = FindAction(id, ActiveVersion());
  if (!action) return QStringLiteral("no action ") + id;
  if (!action->dialog) {
    RunAction(*action, dialog, editor);
    return editor.toPlainText();
  }
  dialog.Configure(*action);
  Fill(dialog, input);
  dialog.AcceptParameters();
  if (dialog.PendingAction()) return QStringLiteral("still pending");
  return editor.toPlainText();
}

// The dialog as action `id` opens it, one visible row after another:
//   "1 Скорость: [0]"              an edit with its initial text
//   "2 Обходить: {Все|Твёрдые*}"   a list, * after the selected item
//   "3 Цвет: <c_red>"              a read-only colour row and its colour
//   "4 Шрифт: <font>"              a read-only font row
// then "+НЕ" / "+ОТНОСИТЕЛЬНО" for a shown checkbox, "[x]" when it starts
// checked. A row whose label stays hidden shows no caption. Parts are
// joined with " | ".
inline QString DescribeDialog(const QString& id) {
  const Action* action = FindAction(id, ActiveVersion());
  if (!action) return QStringLiteral("no action ") + id;
  if (!action->dialog) return QStringLiteral("direct");
  QPlainTextEdit editor;
  ParameterDialog dialog(&editor);
  dialog.Configure(*action);
  QStringList parts;
  for (int n = 1; n <= 6; ++n) {
    QString row = QString::number(n);
    if (dialog.Label(n)->isVisibleTo(&dialog)) row += u' ' + dialog.Label(n)->text();
    QLineEdit* edit = dialog.Edit(n);
    QComboBox* combo = dialog.ComboBox(n);
    if (combo->isVisibleTo(&dialog)) {
      QStringList items;
      for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) +
                     (i == combo->currentIndex() ? QStringLiteral("*") : QString());
      row += QStringLiteral(" {") + items.join(u'|') + u'}';
    } else if (dialog.SpeedButton(n)->isVisibleTo(&dialog)) {
      row += QStringLiteral(" <") + GmlColour(dialog.EditColour(n)) + u'>';
    } else if (dialog.SpeedButton(n + 6)->isVisibleTo(&dialog)) {
      row += QStringLiteral(" <font>");
    } else if (edit->isVisibleTo(&dialog)) {
      row += QStringLiteral(" [") + edit->text() + u']';
    } else if (row == QString::number(n)) {
      continue;  // the row is not used
    }
    parts << row;
  }
  for (QCheckBox* box : {dialog.NotBox(), dialog.RelativeBox()}) {
    if (box->isVisibleTo(&dialog))
      parts << u'+' + box->text() + (box->isChecked() ? QStringLiteral("[x]") : QString());
  }
  return parts.join(QStringLiteral(" | "));
}

// The palette page captioned `caption`.
inline const Tab& Page(const QString& caption) {
  for (const Tab& tab : PaletteTabs())
    if (tab.caption == caption) return tab;
  qFatal("no page %s", qPrintable(caption));
}

// One line per group of `tab`: its captions as text@left,top, its frame as
// [left,top widthxheight], then its icons as name@left,top, followed by
// "->action" when the icon runs an action of another name and by the size
// when it is not 24x24.
inline QStringList DescribeGroups(const Tab& tab) {
  QStringList groups;
  for (const Group& group : tab.groups) {
    QStringList parts;
    for (const Caption& caption : group.captions)
      parts
          << QStringLiteral("%1@%2,%3").arg(caption.text).arg(caption.pos.x()).arg(caption.pos.y());
    const QRect& f = group.frame;
    parts << QStringLiteral("[%1,%2 %3x%4]").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
    for (const IconPlace& icon : group.icons) {
      QString place = QStringLiteral("%1@%2,%3").arg(icon.name).arg(icon.pos.x()).arg(icon.pos.y());
      if (icon.action != icon.name) place += QStringLiteral("->") + icon.action;
      if (icon.size != QSize(24, 24))
        place += QStringLiteral("(%1x%2)").arg(icon.size.width()).arg(icon.size.height());
      parts << place;
    }
    groups << parts.join(u' ');
  }
  return groups;
}

// Fails the running test unless the icons of page `caption`, besides the
// shared script group, run exactly the actions `declared`, one icon each,
// `count` of them, `direct` of them direct.
inline void VerifyOwnActions(const QString& caption, std::span<const Action> declared, int count,
                             int direct) {
  QSet<QString> script_ids;
  for (const Action& action : ScriptActions()) script_ids.insert(action.id);
  QStringList on_page;
  int direct_on_page = 0;
  for (const Group& group : Page(caption).groups) {
    for (const IconPlace& icon : group.icons) {
      if (script_ids.contains(icon.action)) continue;
      on_page << icon.action;
      const Action* action = FindAction(icon.action, ActiveVersion());
      QVERIFY2(action, qPrintable(icon.action));
      if (!action->dialog) ++direct_on_page;
    }
  }
  QStringList ids;
  for (const Action& action : declared) ids << action.id;
  on_page.sort();
  ids.sort();
  QCOMPARE(on_page, ids);
  QCOMPARE(on_page.size(), count);
  QCOMPARE(direct_on_page, direct);
}

}  // namespace harness
}  // namespace vestrel

Q_DECLARE_METATYPE(vestrel::Input)
