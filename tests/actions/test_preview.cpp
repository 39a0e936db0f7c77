// The parameter dialog's preview: for every action it shows exactly the lines
// that OK then inserts, following each change, and it leaves the dialog's own
// controls where they were.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "actions/Action.h"
#include "actions/ActionPreview.h"
#include "actions/ParameterDialog.h"
#include "editor/ActiveGameMaker.h"
#include "editor/HighlightStyle.h"
#include "gml/GmlLexer.h"
#include "tests/support/UnderWine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The editor's lines, without the empty line that follows the last insertion.
Lines EditorLines(const QPlainTextEdit& editor) {
  Lines lines;
  for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
    lines << block.text();
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString Describe(const Lines& lines) { return u"["_s + lines.join(u" ¶ "_s) + u"]"_s; }

// Part of a name or a number: no line of the view may end or start inside one.
bool InWord(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$'; }

// The view's rows as the user sees them, row after row, a line's rows joined
// by "|".
QStringList Rows(const ActionPreview& preview) {
  QStringList rows;
  const QTextDocument* document = preview.View()->document();
  const Lines lines = preview.ShownLines();
  int line = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++line) {
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    QStringList parts;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine row = layout->lineAt(i);
      parts << text.mid(row.textStart(), row.textLength());
    }
    if (parts.join(QString()) != lines.value(line))
      return {u"rows differ from the line: "_s + parts.join(u'|') + u" vs "_s + lines.value(line)};
    rows << parts.join(u'|');
  }
  return rows;
}

// Where the rows of `rows` break inside a name or a number, or start with
// punctuation that closes. A row that is all one name is a name wider than the
// view (how wide depends on the system's fixed font): cut, as it must be.
QStringList BadBreaks(const QStringList& rows) {
  QStringList bad;
  for (const QString& row : rows) {
    const QStringList parts = row.split(u'|');
    for (qsizetype i = 1; i < parts.size(); ++i) {
      const QString& before = parts[i - 1];
      const QString& after = parts[i];
      if (before.isEmpty() || after.isEmpty()) continue;
      if (std::all_of(before.begin(), before.end(), InWord)) continue;
      if ((InWord(before.back()) && InWord(after.front())) || u",;)]}"_s.contains(after.front()))
        bad << before.right(12) + u" | "_s + after.left(12);
    }
  }
  return bad;
}

}  // namespace

class PreviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every action, also those added later: open its dialog, then type into its
  // edits, pick other list items, toggle its checkboxes and pick colours and
  // fonts. After each change the preview must show what OK would insert, and
  // OK must then insert exactly what the preview showed.
  void previewIsWhatOkInserts() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    QFont courier(u"Courier New"_s);
    courier.setPointSize(14);
    dialog.SetPickers({[](const QColor&, QWidget*) { return std::optional(QColor(64, 128, 255)); },
                       [&](const QFont&, QWidget*) { return std::optional(courier); }});
    QStringList faults;
    int dialogs = 0;
    int changed = 0;
    for (const Action& action : AllActions(ActiveVersion())) {
      if (!action.dialog) continue;
      ++dialogs;
      editor.clear();
      dialog.Configure(action);
      dialog.show();
      const Lines first = dialog.Preview()->ShownLines();
      auto check = [&](const QString& step) {
        const Lines expected = action.generate(dialog.Snapshot());
        const Lines shown = dialog.Preview()->ShownLines();
        if (shown != expected)
          faults << u"%1 after %2: shows %3, OK would insert %4"_s.arg(
              action.id, step, Describe(shown), Describe(expected));
      };
      check(u"opening"_s);
      for (int n = 1; n <= 6; ++n) {
        QLineEdit* edit = dialog.Edit(n);
        if (!edit->isVisible() || edit->isReadOnly()) continue;
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, u"q7"_s);
        check(u"typing in Edit%1"_s.arg(n));
        QTest::keyClick(edit, Qt::Key_Backspace);
        check(u"Backspace in Edit%1"_s.arg(n));
      }
      for (int n = 1; n <= 6; ++n) {
        QComboBox* combo = dialog.ComboBox(n);
        if (!combo->isVisible()) continue;
        QTest::keyClick(combo,
                        combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        check(u"another item of ComboBox%1"_s.arg(n));
      }
      for (QCheckBox* box : {dialog.NotBox(), dialog.RelativeBox()}) {
        if (!box->isVisible()) continue;
        box->click();
        check(u"toggling "_s + box->objectName());
      }
      for (int n = 1; n <= 12; ++n) {
        if (!dialog.SpeedButton(n)->isVisible()) continue;
        dialog.SpeedButton(n)->click();
        check(u"a pick with SpeedButton%1"_s.arg(n));
      }
      const Lines shown = dialog.Preview()->ShownLines();
      if (shown != first) ++changed;
      dialog.OkButton()->click();
      const Lines inserted = EditorLines(editor);
      if (inserted != shown)
        faults << u"%1: preview %2, OK inserted %3"_s.arg(action.id, Describe(shown),
                                                          Describe(inserted));
      if (!dialog.Preview()->ShownLines().isEmpty()) faults << action.id + u": kept after OK"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(dialogs > 0);
    // The changes reached the preview: most actions show other lines than at first.
    QVERIFY2(changed * 10 >= dialogs * 9, qPrintable(u"%1 of %2"_s.arg(changed).arg(dialogs)));
  }

  void cancelAndResetClearThePreview() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    QVERIFY(dialog.Preview()->ShownLines().isEmpty());
    const Action* repeat = FindAction(u"Image32"_s, ActiveVersion());
    dialog.Configure(*repeat);
    dialog.Edit(1)->setText(u"3"_s);
    QCOMPARE(dialog.Preview()->ShownLines(),
             (Lines{u"repeat(3){"_s, u"//код для повторения"_s, u"}"_s}));
    dialog.reject();
    QVERIFY(dialog.Preview()->ShownLines().isEmpty());

    dialog.Configure(*repeat);
    QVERIFY(!dialog.Preview()->ShownLines().isEmpty());
    dialog.ResetActionDialog();
    QVERIFY(dialog.Preview()->ShownLines().isEmpty());
    QVERIFY(editor.toPlainText().isEmpty());
  }

  // Under the preview, what Game Maker would say about the lines, checked as
  // they would be inserted; OK still inserts them.
  void previewSaysWhatWouldNotCompile_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a value left empty")
        << u"Image40"_s << QStringList{QString()}
        << u"Ошибка в строке 1: Неожиданный символ «;» в выражении"_s;
    QTest::newRow("all there") << u"Image40"_s << QStringList{u"spr_hero"_s} << QString();
    QTest::newRow("a condition, its body to come")
        << u"Image25"_s << QStringList{u"a>b"_s} << QString();
    QTest::newRow("one line: no line number")
        << u"Image29"_s << QStringList{u"hp"_s, u"(1"_s} << u"Ошибка: Ожидается символ «)»"_s;
    QTest::newRow("a text with quote marks compiles")
        << u"Image56"_s << QStringList{u"say \"hi\", it's"_s} << QString();
  }
  void previewSaysWhatWouldNotCompile() {
    QFETCH(QString, id);
    QFETCH(QStringList, edits);
    QFETCH(QString, problem);
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    dialog.Configure(*FindAction(id, ActiveVersion()));
    for (int n = 1; n <= edits.size(); ++n) dialog.Edit(n)->setText(edits[n - 1]);
    QCOMPARE(dialog.Preview()->ProblemText()->accessibleName(), problem);
    QVERIFY(dialog.Preview()->ProblemText()->text().startsWith(problem.left(20)));
    QVERIFY(dialog.OkButton()->isEnabled());
  }

  // The preview speaks the editor's colours: the keyword, the comment and the
  // plain number each have the colour of their kind.
  void previewIsColoured() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    dialog.Configure(*FindAction(u"Image32"_s, ActiveVersion()));
    dialog.Edit(1)->setText(u"3"_s);
    const QTextDocument* document = dialog.Preview()->View()->document();
    auto colour_at = [&](int line, int column) {
      const QTextBlock block = document->findBlockByNumber(line);
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = fragment.position() - block.position();
        if (column >= start && column < start + fragment.length())
          return fragment.charFormat().foreground().color();
      }
      return QColor();
    };
    const int three = int(document->firstBlock().text().indexOf(u'3'));
    QCOMPARE(colour_at(0, 0), TokenColour(TokenKind::Keyword, false));     // repeat
    QCOMPARE(colour_at(0, three), TokenColour(TokenKind::Number, false));  // 3
    QCOMPARE(colour_at(1, 0), TokenColour(TokenKind::Comment, false));     // //код
    dialog.reject();
  }

  // A line too long for the view wraps between tokens: at a space or after
  // an operator, a comma or a bracket, never inside a name or a number, and
  // no row starts with a closing bracket, a comma or a semicolon. What the
  // view gives back, and what a copy from it takes, is the lines as given.
  void longLinesWrapBetweenTokens() {
    if (UnderWine())
      QSKIP(
          "Wine has no Courier New; its stand-in fixed font is wider, so names meant to fit are "
          "cut");
    ActionPreview preview;
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const Lines lines{
        u"move_towards_point(instance_nearest_enemy_x+12345,instance_nearest_enemy_y-67890,"
        u"speed+0.125);"_s,
        u"draw_text(x+10,y+-4,string(health_points_of_the_player)+\" очков осталось\");"_s,
        u"if(not variable_with_a_long_name<other_variable_with_a_long_name){"_s,
        u"//код на выполнение, и ещё немало слов, чтобы строка не поместилась"_s,
        u"draw_set_color($00ff8040);draw_rectangle(view_xview[0],view_yview[0],32,32,0);"_s,
    };
    preview.SetLines(lines);
    QCOMPARE(preview.ShownLines(), lines);
    // The view holds the lines and nothing else: no invisible marks of where
    // a line may wrap, for a copy or a screen reader to pick up.
    QCOMPARE(preview.View()->toPlainText(), lines.join(u'\n'));
    const QStringList rows = Rows(preview);
    QVERIFY2(rows.size() == lines.size(), qPrintable(rows.join(u'\n')));
    for (const QString& row : rows) QVERIFY2(row.contains(u'|'), qPrintable(row));  // all wrap
    QVERIFY2(BadBreaks(rows).isEmpty(), qPrintable(BadBreaks(rows).join(u'\n')));
    // A click on a continuation row finds the character under it, a row
    // further in than the line's first.
    const QTextBlock first = preview.View()->document()->firstBlock();
    const QTextLine second = first.layout()->lineAt(1);
    QVERIFY(second.x() > first.layout()->lineAt(0).x());
    const QPoint at(int(second.x()) + 2, int(first.layout()->position().y() + second.y() + 2));
    QCOMPARE(preview.View()->cursorForPosition(at).position(),
             first.position() + second.textStart());
    // The sign stays with its number, "+=" and the like stay whole.
    preview.SetLines({u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa=bbbbbbbbbbb+-4;"_s,
                      u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa+=bbbbbbbbbbbb;"_s});
    const QStringList signs = Rows(preview);
    QVERIFY2(!signs[0].contains(u"+|"_s) && !signs[0].contains(u"-|"_s), qPrintable(signs[0]));
    QVERIFY2(!signs[1].contains(u"+|="_s), qPrintable(signs[1]));

    // Copied, the lines are as they were given.
    preview.SetLines(lines);
    preview.View()->selectAll();
    preview.View()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(u'\n'));
    QTextCursor part(preview.View()->document()->firstBlock());
    part.setPosition(part.block().text().indexOf(u"instance"_s));
    part.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    preview.View()->setTextCursor(part);
    preview.View()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), lines[0].mid(lines[0].indexOf(u"instance"_s)));

    // As many rows as the view is high show whole, with no scroll bar.
    preview.SetLines(Lines(ActionPreview::kVisibleLines, u"x=1;"_s));
    QCOMPARE(preview.View()->verticalScrollBar()->maximum(), 0);

    // A line with zero-width spaces of its own keeps them.
    const Lines own{u"a\u200Bb=1;"_s};
    preview.SetLines(own);
    QCOMPARE(preview.ShownLines(), own);
  }

  // Every action, its edits filled with long names and numbers: its preview
  // wraps between tokens only.
  void everyActionWrapsBetweenTokens() {
    if (UnderWine())
      QSKIP(
          "Wine has no Courier New; its stand-in fixed font is wider, so names meant to fit are "
          "cut");
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList faults;
    int wrapped = 0;
    for (const Action& action : AllActions(ActiveVersion())) {
      if (!action.dialog) continue;
      dialog.Configure(action);
      for (int n = 1; n <= 6; ++n) {
        QLineEdit* edit = dialog.Edit(n);
        if (edit->isVisible() && !edit->isReadOnly())
          edit->setText(n % 2 ? u"instance_number_%1_of_many"_s.arg(n) : u"1234567890.25"_s);
      }
      const QStringList rows = Rows(*dialog.Preview());
      for (const QString& row : rows) wrapped += row.contains(u'|');
      for (const QString& bad : BadBreaks(rows)) faults << action.id + u": "_s + bad;
      dialog.reject();
      dialog.show();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(wrapped > 20);
  }

  // The dialog only grows downward: every control keeps its place and size.
  void controlsKeepTheirGeometry() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    constexpr int kTop[] = {10, 40, 70, 100, 130, 160};
    for (int n = 1; n <= 6; ++n) {
      const int top = kTop[n - 1];
      const int button_left = n == 1 ? 335 : 336;
      QCOMPARE(dialog.Label(n)->geometry(), QRect(0, top, 181, 21));
      QCOMPARE(dialog.Edit(n)->geometry(), QRect(185, top, 145, 21));
      QCOMPARE(dialog.ComboBox(n)->geometry(), QRect(185, top, 145, 21));
      QCOMPARE(dialog.SpeedButton(n)->geometry(), QRect(button_left, top, 23, 21));
      QCOMPARE(dialog.SpeedButton(n + 6)->geometry(), QRect(button_left, top, 23, 21));
    }
    QCOMPARE(dialog.NotBox()->geometry(), QRect(5, 190, 97, 17));
    QCOMPARE(dialog.RelativeBox()->geometry(), QRect(105, 189, 116, 17));
    QCOMPARE(dialog.OkButton()->geometry(), QRect(5, 215, 75, 25));
    QCOMPARE(dialog.CancelButton()->geometry(), QRect(85, 215, 75, 25));

    const QRect preview = dialog.Preview()->geometry();
    QCOMPARE(preview, QRect(0, 242, 385, preview.height()));
    QVERIFY(preview.height() >= 60);
    const QSize size(385, 242 + preview.height());
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    QVERIFY(QRect(QPoint(0, 0), size)
                .contains(dialog.Preview()->View()->geometry().translated(preview.topLeft())));
  }

  // Tab passes the preview by; clicked into, it still leaves Enter to OK and
  // Esc to Cancel.
  void previewLeavesTheKeysToTheDialog() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    QTextEdit* view = dialog.Preview()->View();
    QVERIFY(view->isReadOnly());
    QVERIFY(!(view->focusPolicy() & Qt::TabFocus));

    QList<Qt::Key> stuck;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(dialog.focusWidget(), u"hp"_s);
        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, key);
        if (dialog.isVisible()) {  // the key did not reach the dialog
          stuck << key;
          dialog.reject();
        }
      });
      dialog.Open(*FindAction(u"Image1"_s, ActiveVersion()));
    }
    QVERIFY(stuck.isEmpty());
    QCOMPARE(editor.toPlainText(), u"#define hp\n"_s);
    QVERIFY(!dialog.PendingAction());
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::PreviewTest)
#include "test_preview.moc"
