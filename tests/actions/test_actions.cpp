// The script group's actions through the real parameter dialog, the dialog's
// own behaviour, and how the palette pages wire icons to actions.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "actions/ScriptActions.h"
#include "editor/ActiveGameMaker.h"
#include "tests/support/ActionHarness.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

using harness::Above;
using harness::Appended;
using harness::Run;

// A dialog action made up for the tests: colour, font and list rows whose
// values come out as one line.
Action Probe(std::vector<Row> rows) {
  // The line joins five values with "|", from rows 1, 2, 3 (twice) and 4, so one comparison checks
  // every row of the probe at once.
  return Dialog(u"Probe"_s, QString(), QString(), std::move(rows), Checks::None,
                [](const Fields& f) -> Lines {
                  return {u"%1|%2|%3|%4|%5"_s.arg(f.K(1), f.K(2), f.F(3)).arg(f.P(3)).arg(f.I(4))};
                });
}

}  // namespace

// Each slot that needs a dialog builds its own editor and dialog, so none depends on state another
// left behind.
class ActionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row names an action by id, the dialog input, and the editor's whole text expected after
  // the action runs; `body` is the placeholder line the block actions write between their braces.
  void scriptGroup_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");

    const QString body = u"//код на выполнение"_s;
    QTest::newRow("new script") << u"Image1"_s << Input{.edits = {u"scr_move"_s}}
                                << Above({u"#define scr_move"_s});
    // An empty name is written as it is, leaving "#define " with its trailing space.
    QTest::newRow("new script without a name")
        << u"Image1"_s << Input{.edits = {u""_s}} << Above({u"#define "_s});
    QTest::newRow("if") << u"Image25"_s << Input{.edits = {u"a>b"_s}}
                        << Above({u"if(a>b){"_s, body, u"}"_s});
    QTest::newRow("if not") << u"Image25"_s << Input{.edits = {u"x"_s}, .not_checked = true}
                            << Above({u"if(not x){"_s, body, u"}"_s});
    QTest::newRow("begin block") << u"Image26"_s << Input{} << Appended({u"{"_s});
    QTest::newRow("end block") << u"Image27"_s << Input{} << Appended({u"}"_s});
    QTest::newRow("else") << u"Image28"_s << Input{} << Appended({u"}else{"_s});
    QTest::newRow("set variable") << u"Image29"_s << Input{.edits = {u"a"_s, u"1"_s}}
                                  << Above({u"a=1;"_s});
    QTest::newRow("set variable relative")
        << u"Image29"_s << Input{.edits = {u"a"_s, u"1"_s}, .relative_checked = true}
        << Above({u"a+=1;"_s});
    // Edits go into the line untrimmed: the spaces around " s " survive and the quoted text keeps
    // its quotes.
    QTest::newRow("set variable, text as typed")
        << u"Image29"_s << Input{.edits = {u" s "_s, u"\"да\""_s}} << Above({u" s =\"да\";"_s});
    // Only the value edit is given; the expected 0,0 shows the coordinate rows left at what the
    // dialog opens with.
    QTest::newRow("draw value at the initial place") << u"Image30"_s << Input{.edits = {u"score"_s}}
                                                     << Above({u"draw_text(0,0,string(score));"_s});
    // Relative prefixes each coordinate with x+ or y+ even for a negative value, giving y+-4.
    QTest::newRow("draw value relative")
        << u"Image30"_s << Input{.edits = {u"hp"_s, u"10"_s, u"-4"_s}, .relative_checked = true}
        << Above({u"draw_text(x+10,y+-4,string(hp));"_s});
    // Edits are indexed by row, and row 1 of this action is its comparison list, so its edit slot
    // is left empty.
    QTest::newRow("test variable =") << u"Image31"_s << Input{.edits = {QString(), u"hp"_s, u"0"_s}}
                                     << Above({u"if(hp=0){"_s, body, u"}"_s});
    // `lists` maps row 1 to item 1, which writes ">"; item 0 is "=", the default, and item 2
    // writes "<".
    QTest::newRow("test variable >")
        << u"Image31"_s << Input{.edits = {QString(), u"hp"_s, u"0"_s}, .lists = {{1, 1}}}
        << Above({u"if(hp>0){"_s, body, u"}"_s});
    QTest::newRow("test variable not <")
        << u"Image31"_s
        << Input{.edits = {QString(), u"hp"_s, u"0"_s}, .lists = {{1, 2}}, .not_checked = true}
        << Above({u"if(not hp<0){"_s, body, u"}"_s});
    QTest::newRow("repeat") << u"Image32"_s << Input{.edits = {u"5"_s}}
                            << Above({u"repeat(5){"_s, u"//код для повторения"_s, u"}"_s});
    QTest::newRow("exit") << u"Image33"_s << Input{} << Appended({u"exit;"_s});
  }

  void scriptGroup() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QCOMPARE(Run(id, input), expected);
  }

  // Row 1 is a list with no caption, so its label and edit stay hidden while its combo box shows
  // three items starting at "="; row 4 is unused, and of the checkboxes only НЕ is shown.
  void dialogShowsWhatTheActionNeeds() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    dialog.Configure(*FindAction(u"Image31"_s, ActiveVersion()));
    QVERIFY(dialog.ComboBox(1)->isVisibleTo(&dialog));
    QVERIFY(!dialog.Label(1)->isVisibleTo(&dialog));
    QCOMPARE(dialog.ComboBox(1)->currentText(), u"="_s);
    QCOMPARE(dialog.ComboBox(1)->count(), 3);
    QVERIFY(!dialog.Edit(1)->isVisibleTo(&dialog));
    QCOMPARE(dialog.Label(2)->text(), u"Выражение:"_s);
    QCOMPARE(dialog.Label(3)->text(), u"Значение:"_s);
    QVERIFY(dialog.NotBox()->isVisibleTo(&dialog));
    QVERIFY(!dialog.RelativeBox()->isVisibleTo(&dialog));
    QVERIFY(!dialog.Edit(4)->isVisibleTo(&dialog));

    // The keyboard goes through the rows, then the checkboxes, then the
    // buttons, skipping hidden ones.
    QList<QWidget*> chain;
    // Starts at the first row and follows the focus chain, keeping visible widgets that take Tab
    // focus, until six are collected.
    for (QWidget* w = dialog.ComboBox(1); chain.size() < 6; w = w->nextInFocusChain()) {
      if (w->isVisibleTo(&dialog) && (w->focusPolicy() & Qt::TabFocus)) chain << w;
    }
    QCOMPARE(chain, (QList<QWidget*>{dialog.ComboBox(1), dialog.Edit(2), dialog.Edit(3),
                                     dialog.NotBox(), dialog.OkButton(), dialog.CancelButton()}));
  }

  // The title is the description of the icon clicked; the buttons speak Russian.
  void dialogTitleAndButtons() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    QCOMPARE(dialog.OkButton()->text(), u"ОК"_s);
    QCOMPARE(dialog.CancelButton()->text(), u"Отмена"_s);
    // Every dialog action's title is checked in turn; reject must clear the title before the next
    // Configure.
    for (const Action& action : AllActions(ActiveVersion())) {
      if (!action.dialog) continue;
      dialog.Configure(action);
      QCOMPARE(dialog.windowTitle(), action.description);
      dialog.reject();
      QVERIFY(dialog.windowTitle().isEmpty());
    }
    dialog.Configure(*FindAction(u"Image32"_s, ActiveVersion()));
    // Accepting clears the title just as rejecting does.
    dialog.AcceptParameters();
    QVERIFY(dialog.windowTitle().isEmpty());
  }

  // Tab, key by key on the shown dialog: the rows top to bottom (a colour or
  // font row's button after its field), the checkboxes, ОК, Отмена, and
  // round again; Shift+Tab the other way. Rows an action leaves out and
  // hidden checkboxes are passed over.
  void tabGoesThroughRowsThenCheckboxesThenButtons() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    // Stub pickers that choose nothing, so no real colour or font dialog can open during the walk.
    dialog.SetPickers({[](const QColor&, QWidget*) { return std::optional<QColor>(); },
                       [](const QFont&, QWidget*) { return std::optional<QFont>(); }});
    // Keys need a shown, active dialog. The zero-delay timer runs once Open has shown it and is
    // waiting, clicks through and rejects, so `visited` is complete when Open returns. Its first
    // entry is the focus before any key.
    auto walk = [&](const Action& action, Qt::Key key, int presses) {
      QStringList visited;
      QTimer::singleShot(0, &dialog, [&] {
        dialog.activateWindow();
        // A dialog that never becomes active is recorded in `visited`, so the comparison fails and
        // shows it.
        if (!QTest::qWaitForWindowActive(&dialog)) visited << u"not active"_s;
        visited << dialog.focusWidget()->objectName();
        for (int i = 0; i < presses; ++i) {
          QTest::keyClick(dialog.focusWidget(), key,
                          key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
          visited << dialog.focusWidget()->objectName();
        }
        dialog.reject();
      });
      dialog.Open(action);
      return visited;
    };
    // The last edit is placed at row 6, leaving row 5 empty for the walk to pass over;
    // Checks::Both shows both checkboxes.
    const Action all_kinds =
        Dialog(u"AllKinds"_s, QString(), u"Всё сразу"_s,
               {Edit(u"Имя:"_s, u"a"_s), List(u"Список:"_s, {u"x"_s, u"y"_s}), Colour(u"Цвет:"_s),
                Font(u"Шрифт:"_s), Edit(u"Последнее:"_s).At(6)},
               Checks::Both, [](const Fields&) -> Lines { return {u"a"_s}; });
    // Eleven presses give twelve names: the first focus and one per press, the last back at Edit1
    // to show the wrap. The colour row's button is SpeedButton3 and the font row's is
    // SpeedButton10.
    const QStringList forward{u"Edit1"_s,        u"ComboBox2"_s, u"Edit3"_s,
                              u"SpeedButton3"_s, u"Edit4"_s,     u"SpeedButton10"_s,
                              u"Edit6"_s,        u"Not2Btn"_s,   u"Relative2Btn"_s,
                              u"BitBtn1"_s,      u"BitBtn2"_s,   u"Edit1"_s};
    QCOMPARE(walk(all_kinds, Qt::Key_Tab, 11), forward);
    // Shift+Tab from Edit1 must visit the same widgets in reverse order, wrapping the other way.
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(walk(all_kinds, Qt::Key_Backtab, 11), backward);

    // A real action: a list without caption, two edits, НЕ.
    QCOMPARE(walk(*FindAction(u"Image31"_s, ActiveVersion()), Qt::Key_Tab, 6),
             (QStringList{u"ComboBox1"_s, u"Edit2"_s, u"Edit3"_s, u"Not2Btn"_s, u"BitBtn1"_s,
                          u"BitBtn2"_s, u"ComboBox1"_s}));
  }

  // After reject nothing may be pending and the field must be hidden and emptied, so the next
  // action accepted writes only its own text.
  void cancelLeavesNothingPending() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    dialog.Configure(*FindAction(u"Image25"_s, ActiveVersion()));
    dialog.Edit(1)->setText(u"x"_s);
    dialog.reject();
    QVERIFY(!dialog.PendingAction());
    QVERIFY(!dialog.Edit(1)->isVisibleTo(&dialog));
    QVERIFY(dialog.Edit(1)->text().isEmpty());
    QVERIFY(editor.toPlainText().isEmpty());

    dialog.Configure(*FindAction(u"Image32"_s, ActiveVersion()));
    dialog.Edit(1)->setText(u"3"_s);
    dialog.AcceptParameters();
    QCOMPARE(editor.toPlainText(), u"repeat(3){\n//код для повторения\n}\n"_s);
  }

  // Typed into the first field, "hp" is accepted by Return; the second opening's "q" is thrown
  // away by Escape, leaving the editor as it was.
  void enterIsOkAndEscapeIsCancel() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    QTimer::singleShot(0, &dialog, [&] {
      QTest::keyClicks(dialog.focusWidget(), u"hp"_s);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    dialog.Open(*FindAction(u"Image1"_s, ActiveVersion()));
    QCOMPARE(editor.toPlainText(), u"#define hp\n"_s);

    QTimer::singleShot(0, &dialog, [&] {
      QTest::keyClicks(dialog.focusWidget(), u"q"_s);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    dialog.Open(*FindAction(u"Image1"_s, ActiveVersion()));
    QCOMPARE(editor.toPlainText(), u"#define hp\n"_s);
    QVERIFY(!dialog.PendingAction());
  }

  // The initial "0" is selected when the dialog opens, so typing "90" replaces it. The window is
  // activated before Tab so that the key moves focus, as in the walk test.
  void firstFieldHasTheFocusWithItsTextSelected() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    QTimer::singleShot(0, &dialog, [&] {
      QTest::keyClicks(dialog.focusWidget(), u"90"_s);  // replaces the initial "0"
      QCOMPARE(dialog.focusWidget(), dialog.Edit(1));
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
      QTest::keyClicks(dialog.focusWidget(), u"4"_s);
      dialog.OkButton()->click();
    });
    // A made-up two-edit action whose output shows both values, so the test checks which field
    // each keystroke reached.
    const Action action =
        Dialog(u"Pair"_s, QString(), QString(),
               {Edit(u"Направление:"_s, u"0"_s), Edit(u"Скорость:"_s, u"0"_s)}, Checks::Relative,
               [](const Fields& f) -> Lines {
                 return {u"direction="_s + f.E(1) + u";"_s, u"speed="_s + f.E(2) + u";"_s};
               });
    dialog.Open(action);
    QCOMPARE(editor.toPlainText(), u"direction=90;\nspeed=4;\n"_s);
  }

  void coloursFontsAndLists() {
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    std::optional<QColor> next_colour;
    std::optional<QFont> next_font;
    QColor offered_colour;
    // The colour stub records the colour it was offered and returns next_colour; the font stub
    // returns next_font. An empty optional stands for a cancelled picker.
    dialog.SetPickers({[&](const QColor& initial, QWidget*) {
                         offered_colour = initial;
                         return next_colour;
                       },
                       [&](const QFont&, QWidget*) { return next_font; }});
    const Action probe = Probe(
        {Colour(u"Цвет 1"_s), LastColour(u"Цвет 2"_s), Font(u"Шрифт"_s), List(u"Пусто"_s, {})});
    // Each run configures the probe afresh and interacts, then clears the editor before accepting,
    // so only this run's line is compared.
    auto run = [&](auto&& interact) {
      dialog.Configure(probe);
      interact();
      editor.clear();
      dialog.AcceptParameters();
      return editor.toPlainText().trimmed();
    };

    // Read before any font is picked, while row 3 still shows the dialog's own font.
    const QString default_font = dialog.Edit(3)->font().family();
    // Untouched rows: white, the dialog's own font, and no list item.
    QCOMPARE(run([] {}), u"c_white|c_black|%1|8|-1"_s.arg(default_font));

    // Colours come from the picker, which starts black and then offers the last choice.
    next_colour = QColor(255, 0, 0);
    QCOMPARE(run([&] {
               dialog.SpeedButton(1)->click();
               QCOMPARE(offered_colour, QColor(Qt::black));
             }),
             u"c_red|c_black|%1|8|-1"_s.arg(default_font));
    // The expected "$00ff8040" holds 255, 128 and 64 as ff, 80 and 40: blue, green and red in that
    // order after "$00".
    next_colour = QColor(64, 128, 255);
    QCOMPARE(run([&] {
               dialog.SpeedButton(2)->click();
               QCOMPARE(offered_colour, QColor(255, 0, 0));
             }),
             u"c_white|$00ff8040|%1|8|-1"_s.arg(default_font));
    // A cancelled picker changes nothing; the last-colour row still offers the last pick.
    next_colour.reset();
    QCOMPARE(run([&] { dialog.SpeedButton(1)->click(); }),
             u"c_white|$00ff8040|%1|8|-1"_s.arg(default_font));

    // A chosen font stays on its edit through later openings.
    QFont courier(u"Courier New"_s);
    courier.setPointSize(14);
    next_font = courier;
    QCOMPARE(run([&] { dialog.SpeedButton(9)->click(); }),
             u"c_white|$00ff8040|Courier New|14|-1"_s);
    next_font.reset();
    // The text is cleared and the picker cancelled, yet the output still reads Courier New 14, so
    // the output does not come from the edit's text; the edit shows kFontSample again.
    QCOMPARE(run([&] {
               dialog.Edit(3)->clear();
               dialog.SpeedButton(9)->click();  // cancelled
               QCOMPARE(dialog.Edit(3)->text(), ParameterDialog::kFontSample);
               QCOMPARE(dialog.Edit(3)->cursorPosition(), 0);  // shown from its start
             }),
             u"c_white|$00ff8040|Courier New|14|-1"_s);
  }

  // Icon names must be unique across all tabs, and every icon must name an existing action. Every
  // tab but "Рисование" must carry exactly the script actions, compared as a set, and no action
  // may lack a description.
  void everyScriptIconRunsItsSharedAction() {
    const QSet<QString> script_ids = [] {
      QSet<QString> ids;
      for (const Action& action : ScriptActions()) ids.insert(action.id);
      return ids;
    }();
    QSet<QString> icon_names;
    for (const Tab& tab : PaletteTabs()) {
      QSet<QString> on_tab;
      for (const Group& group : tab.groups) {
        for (const IconPlace& icon : group.icons) {
          QVERIFY2(FindAction(icon.action, ActiveVersion()), qPrintable(icon.name));
          QVERIFY2(!icon_names.contains(icon.name), qPrintable(icon.name));
          icon_names.insert(icon.name);
          if (script_ids.contains(icon.action)) on_tab.insert(icon.action);
        }
      }
      QCOMPARE(on_tab, tab.caption == u"Рисование"_s ? QSet<QString>() : script_ids);
    }
    for (const Action& action : AllActions(ActiveVersion())) QVERIFY(!action.description.isEmpty());
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::ActionsTest)
#include "test_actions.moc"
