// The Game Maker version: what reads the dictionary takes the version it is
// given or the active one, the two actions that Game Maker 8.1 declares
// otherwise, and the switch in a real window, which takes effect at once.

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "actions/PalettePage.h"
#include "actions/TabbedNotebook.h"
#include "assist/HintListModel.h"
#include "dictionary/CallSignature.h"
#include "dictionary/HintWords.h"
#include "editor/ActiveGameMaker.h"
#include "editor/HighlightStyle.h"
#include "gml/GmlLexer.h"
#include "tests/support/ActionHarness.h"
#include "tests/support/PaletteLookup.h"
#include "window/EditorFrame.h"
#include "window/MainMenus.h"
#include "window/MainWindow.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

// Checks that the dictionary readers, the actions and the window follow the Game Maker version.
// Hints, function look-up, name kinds and the lexer are compared for an explicit version, and for
// the active one right after a switch. Under 8.1 the harness drives the two replace actions'
// dialogs and scripts, and every action is compared across both versions. A real MainWindow then
// switches versions from its menu while a call is typed, and the status text, hint list, call tip,
// colouring and dialog rows are checked. init and cleanup set version 7, so no slot's switch leaks
// into the next one.
Q_DECLARE_METATYPE(vestrel::GameMakerVersion)

namespace vestrel {
namespace {

constexpr auto kGm7 = GameMakerVersion::Gm7;
constexpr auto kGm81 = GameMakerVersion::Gm81;

// Game Maker 8.1's sprite_add drops precise, transparent and preload, and takes removeback
// instead.
const QString kSpriteAdd7 =
    u"sprite_add(fname,imgnumb,precise,transparent,smooth,preload,xorig,yorig)"_s;
const QString kSpriteAdd81 = u"sprite_add(fname,imgnumb,removeback,smooth,xorig,yorig)"_s;

// Sets the singleton, which every reader called without an explicit version consults.
void SetActive(GameMakerVersion version) { ActiveGameMaker::Instance().SetVersion(version); }

// The texts of the entries FillFunctionHints collects for a prefix, kept in the order it fills
// them.
QStringList Hints(const QString& word, GameMakerVersion version) {
  std::vector<const DictionaryEntry*> found;
  FillFunctionHints(word, found, version);
  QStringList hints;
  for (const DictionaryEntry* entry : found) hints << QLatin1StringView(entry->text);
  return hints;
}

// Empty when the version has no function of that name.
QString Entry(const QString& name, GameMakerVersion version) {
  const DictionaryEntry* entry = FindFunctionEntry(name, version);
  return entry ? QString(QLatin1StringView(entry->text)) : QString();
}

// With no version given, the line is lexed with ActiveVersion(), read at the moment of the call.
QList<Token> Tokens(const QString& line, std::optional<GameMakerVersion> version) {
  std::vector<Token> tokens;
  if (version)
    LexLine(line, LineState::Code, &tokens, *version);
  else
    LexLine(line, LineState::Code, &tokens, ActiveVersion());
  return QList<Token>(tokens.begin(), tokens.end());
}

// The captions of the rows the parameter dialog shows when `id` is clicked;
// the dialog is then cancelled.
QStringList DialogRows(MainWindow& form, const QString& id) {
  QStringList rows;
  // The callback is queued before the click, so it runs once the click's dialog is up and an event
  // loop turns. It reads the visible captions of labels 1 to 6 and rejects the dialog so the click
  // can return.
  QTimer::singleShot(0, &form, [&] {
    ParameterDialog* dialog = form.ParameterDialog();
    for (int n = 1; n <= 6; ++n) {
      if (dialog->Label(n)->isVisible()) rows << dialog->Label(n)->text();
    }
    dialog->reject();
  });
  FindPaletteIcon(form, id)->click();
  return rows;
}

}  // namespace

class GameMakerVersionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every slot starts under version 7 and leaves it set, whatever it switched to.
  void init() { SetActive(kGm7); }
  void cleanup() { SetActive(kGm7); }

  void readersTakeTheVersion_data() {
    QTest::addColumn<GameMakerVersion>("version");
    QTest::addColumn<QString>("sprite_add");
    QTest::addColumn<QStringList>("irand");
    QTest::addColumn<bool>("knows_irandom");
    QTest::addColumn<bool>("knows_sprite_get_precise");
    // Under 7 there is no irandom, so "irand" gives no hints, while sprite_get_precise exists; 8.1
    // turns both around.
    QTest::newRow("Game Maker 7") << kGm7 << kSpriteAdd7 << QStringList() << false << true;
    QTest::newRow("Game Maker 8.1")
        << kGm81 << kSpriteAdd81 << QStringList{u"irandom(x)"_s, u"irandom_range(x1,x2)"_s} << true
        << false;
  }
  void readersTakeTheVersion() {
    QFETCH(GameMakerVersion, version);
    QFETCH(QString, sprite_add);
    QFETCH(QStringList, irand);
    QFETCH(bool, knows_irandom);
    QFETCH(bool, knows_sprite_get_precise);

    // value(0) yields an empty string when there is no hint at all.
    QCOMPARE(Hints(u"sprite_ad"_s, version).value(0), sprite_add);
    QCOMPARE(Hints(u"irand"_s, version), irand);
    QCOMPARE(Entry(u"sprite_add"_s, version), sprite_add);
    QCOMPARE(NameKind(u"irandom"_s, version).has_value(), knows_irandom);
    QCOMPARE(NameKind(u"sprite_get_precise"_s, version).has_value(), knows_sprite_get_precise);
    const QString line = u"a = irandom(sprite_get_precise(s)); // sprite_add"_s;

    // Without a version they read the active one, as soon as it is switched.
    const GameMakerVersion other = version == kGm7 ? kGm81 : kGm7;
    // With the other version active, calls that name a version still follow the one they are
    // given. The line mixes irandom, known only to 8.1, with sprite_get_precise, known only to 7,
    // so the tokens differ.
    SetActive(other);
    QCOMPARE_NE(Hints(u"sprite_ad"_s, other), Hints(u"sprite_ad"_s, version));
    QCOMPARE_NE(Tokens(line, other), Tokens(line, version));
    SetActive(version);
    std::vector<const DictionaryEntry*> hints;
    FillFunctionHints(u"sprite_ad", hints, ActiveVersion());
    QCOMPARE(QString(QLatin1StringView(hints.at(0)->text)), sprite_add);
    QCOMPARE(FindFunctionEntry(u"sprite_add", ActiveVersion()),
             FindFunctionEntry(u"sprite_add", version));
    QCOMPARE(NameKind(u"irandom"_s, ActiveVersion()), NameKind(u"irandom"_s, version));
    // nullopt lexes with the active version, which was set to "version" just above.
    QCOMPARE(Tokens(line, std::nullopt), Tokens(line, version));
  }

  void gameMaker81DeclaresTheReplacingActionsAfresh_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("script");
    // Both dialogs end with the two list rows 8.1 adds: remove background and smooth.
    const QString sprite_dialog =
        u"1 Спрайт  [] | 2 Имя файла  [] | 3 Изображения  [1] | 4 Убрать фон  {Нет*|Да} | "
        "5 Сгладить  {Нет*|Да}"_s;
    const QString background_dialog =
        u"1 Бэкграунд : [] | 2 Имя файла : [] | 3 Убрать фон  {Нет*|Да} | 4 Сгладить  {Нет*|Да}"_s;
    QTest::newRow("sprite, as it opens")
        << u"Image63"_s << Input{} << sprite_dialog
        << harness::Above({u"sprite_replace(,,1, 0, 0, sprite_get_xoffset(), "
                           "sprite_get_yoffset());"_s});
    // Edits fill in order, and list row 4 is set to its second item. So removeback,
    // sprite_replace's fourth argument, becomes 1, while smooth keeps 0.
    QTest::newRow("sprite, background removed")
        << u"Image63"_s
        << Input{.edits = {u"spr_hero"_s, u"\"hero.png\""_s, u"4"_s}, .lists = {{4, 1}}}
        << sprite_dialog
        << harness::Above({u"sprite_replace(spr_hero,\"hero.png\",4, 1, 0, "
                           "sprite_get_xoffset(spr_hero), sprite_get_yoffset(spr_hero));"_s});
    // Here list row 4 is smoothing, so only the last argument becomes 1.
    QTest::newRow("background, smoothed")
        << u"Image65"_s << Input{.edits = {u"bg_sky"_s, u"\"sky.png\""_s}, .lists = {{4, 1}}}
        << background_dialog
        << harness::Above({u"background_replace(bg_sky,\"sky.png\", 0, 1);"_s});
    QTest::newRow("background, both")
        << u"Image65"_s << Input{.edits = {u"b"_s, u"f"_s}, .lists = {{3, 1}, {4, 1}}}
        << background_dialog << harness::Above({u"background_replace(b,f, 1, 1);"_s});
  }
  void gameMaker81DeclaresTheReplacingActionsAfresh() {
    QFETCH(QString, id);
    QFETCH(Input, input);
    QFETCH(QString, dialog);
    QFETCH(QString, script);
    // Switched after init, so both the dialog and the script come from the 8.1 declarations.
    SetActive(kGm81);
    QCOMPARE(harness::DescribeDialog(id), dialog);
    QCOMPARE(harness::Run(id, input), script);
  }

  // Every other action is the same in both versions, in the same place.
  void onlyTheReplacingActionsDiffer() {
    // Actions are compared by position, so equal counts and ids at each index also prove the same
    // order.
    const auto gm7 = AllActions(kGm7);
    const auto gm81 = AllActions(kGm81);
    QCOMPARE(gm81.size(), gm7.size());
    QStringList differing;
    for (std::size_t i = 0; i < gm7.size(); ++i) {
      const QString& id = gm7[i].id;
      QCOMPARE(gm81[i].id, id);
      QCOMPARE(gm81[i].description, gm7[i].description);
      QCOMPARE(gm81[i].icon, gm7[i].icon);
      // Each action is described and run with default input under 7, then again under 8.1; any
      // difference lists its id.
      SetActive(kGm7);
      const QString dialog = harness::DescribeDialog(id);
      const QString script = harness::Run(id);
      SetActive(kGm81);
      if (harness::DescribeDialog(id) != dialog || harness::Run(id) != script) differing << id;
    }
    QCOMPARE(differing, (QStringList{u"Image63"_s, u"Image65"_s}));
  }

  void switchTakesEffectAtOnceInTheWindow() {
    // init left version 7 active, so its menu item starts checked and the status reads "GM 7".
    MainWindow form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPlainTextEdit& editor = *form.Editor();
    editor.setFocus();
    QVERIFY(form.Menus()->GameMakerItem(kGm7)->isChecked());
    QCOMPARE(form.Status()->VersionText()->text(), u"GM 7"_s);

    // irandom starts at column 4 of the first line. The typed "sprite_add(" leaves the cursor
    // inside a call on the second line.
    editor.setPlainText(u"a = irandom(3);\n"_s);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, u"sprite_add("_s);
    const HintListModel& hints = *form.WorkArea()->Hints();
    const auto* tip = editor.findChild<QLabel*>(u"CallTip"_s);
    // The colour of irandom in the first line, once the editor has drawn it.
    const QTextBlock first = editor.document()->firstBlock();
    // Looks for the format range that starts at 4. If none exists it returns an invalid QColor,
    // which is what version 7 expects, since there irandom is not a function.
    auto irandom_colour = [&] {
      for (const QTextLayout::FormatRange& range : first.layout()->formats()) {
        if (range.start == 4) return range.format.foreground().color();
      }
      return QColor();
    };
    const QColor function_colour = TokenColour(TokenKind::Function, false);

    struct Expected {
      GameMakerVersion version;
      QString sprite_add;
      QColor irandom;
      QString status;
      QStringList image63_rows;
    };
    const QStringList gm7_rows = {u"Спрайт "_s, u"Имя файла "_s, u"Изображения "_s};
    // 8.1 runs first, then 7; each round starts from the state the previous round left.
    for (const Expected& expected : {
             Expected{kGm81, kSpriteAdd81, function_colour, u"GM 8.1"_s,
                      gm7_rows + QStringList{u"Убрать фон "_s, u"Сгладить "_s}},
             Expected{kGm7, kSpriteAdd7, QColor(), u"GM 7"_s, gm7_rows},
         }) {
      const QByteArray what = expected.status.toLatin1();
      // The dialog of the last round took the focus away.
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      editor.setFocus();
      // Before the switch the tip is showing, but not yet the coming version's sprite_add
      // signature.
      QTRY_VERIFY2(tip->isVisible(), what);
      QCOMPARE_NE(tip->text(),
                  CallTipMarkup(ReadEntry(expected.sprite_add.toLatin1().toStdString()), 0));

      // Triggering the menu item must check it, uncheck the other item and set the active version.
      form.Menus()->GameMakerItem(expected.version)->trigger();
      QVERIFY2(form.Menus()->GameMakerItem(expected.version)->isChecked(), what);
      QVERIFY2(!form.Menus()->GameMakerItem(expected.version == kGm7 ? kGm81 : kGm7)->isChecked(),
               what);
      QCOMPARE(ActiveVersion(), expected.version);
      QCOMPARE(form.Status()->VersionText()->text(), expected.status);
      // No key needed: the hint list and the tip follow at once.
      QCOMPARE(QString(QLatin1StringView(hints.EntryAt(0)->text)), expected.sprite_add);
      QVERIFY2(tip->isVisible(), what);
      QCOMPARE(tip->text(),
               CallTipMarkup(ReadEntry(expected.sprite_add.toLatin1().toStdString()), 0));
      // Retried because the first line is only recoloured after the switch, once the editor
      // redraws it.
      QTRY_COMPARE(irandom_colour(), expected.irandom);
      // The sprite dialog shows 3 rows under 7 and 5 under 8.1.
      QCOMPARE(DialogRows(form, u"Image63"_s), expected.image63_rows);
    }
  }
};

}  // namespace vestrel

// QTEST_MAIN rather than the GUI-less form, because this test creates widgets.
QTEST_MAIN(vestrel::GameMakerVersionTest)
#include "test_game_maker_version.moc"
