// The window without the mouse and on any screen: mnemonics and F10, F6
// round the window's parts, the "Вид" menu, the splitters, a window that
// fits the screen, and the menus in the language chosen.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "actions/PalettePage.h"
#include "actions/TabbedNotebook.h"
#include "i18n/Language.h"
#include "search/FindBar.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainMenus.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"
#include "window/ProjectPanel.h"
#include "window/RecentFiles.h"
#include "window/SettingsKeeper.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The part of the window the focus is in.
QString FocusedPane(MainWindow& form) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == form.Editor()) return u"editor"_s;
  if (focus && form.WorkArea()->Search()->isAncestorOf(focus)) return u"find"_s;
  if (focus && form.Palette()->isAncestorOf(focus)) return u"palette"_s;
  if (focus == form.WorkArea()->HintList()) return u"hints"_s;
  return focus ? focus->objectName() : u"none"_s;
}

// The mnemonic letter of a caption, or nothing.
QChar Mnemonic(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == u'&' && caption[i + 1] != u'&') return caption[i + 1].toLower();
  }
  return {};
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  // The other tests read the menus in Russian.
  void cleanup() {
    if (ActiveLanguage::Instance().Shown() != Language::Russian)
      ActiveLanguage::Instance().SetChoice(Language::Russian);
  }

  // Every menu and item has a mnemonic, none taken twice on one level, in
  // either language.
  void everyMenuItemHasItsOwnMnemonic_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
  }
  void everyMenuItemHasItsOwnMnemonic() {
    QFETCH(Language, language);
    ActiveLanguage::Instance().SetChoice(language);
    MainWindow form;
    auto check_level = [](const QList<QAction*>& actions, const QString& where) {
      QSet<QChar> taken;
      for (QAction* action : actions) {
        // Placeholders such as an empty list's "(пусто)" cannot be chosen.
        if (action->isSeparator() || action->text().isEmpty() || !action->isEnabled()) continue;
        const QChar letter = Mnemonic(action->text());
        QVERIFY2(!letter.isNull(), qPrintable(where + u": "_s + action->text()));
        QVERIFY2(!taken.contains(letter), qPrintable(where + u": "_s + action->text()));
        taken.insert(letter);
      }
    };
    check_level(form.menuBar()->actions(), u"menu bar"_s);
    for (QAction* menu : form.menuBar()->actions()) {
      check_level(menu->menu()->actions(), menu->text());
      for (QAction* item : menu->menu()->actions()) {
        if (item->menu()) check_level(item->menu()->actions(), item->text());
      }
    }
  }

  void f10OpensTheFirstMenu() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F10);
    QTRY_VERIFY(form.menuBar()->actions().constFirst()->menu()->isVisible());
    QCOMPARE(form.menuBar()->activeAction(), form.menuBar()->actions().constFirst());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  }

  // F6 goes editor → (find bar) → palette → hint list → editor; Shift+F6
  // back; hidden parts are passed over.
  void f6GoesRoundTheParts() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Editor()->setPlainText(u"dr"_s);
    form.Editor()->moveCursor(QTextCursor::End);
    form.Editor()->setFocus();
    auto round = [&](Qt::KeyboardModifiers modifiers, int steps) {
      QStringList panes;
      for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
        panes << FocusedPane(form);
      }
      return panes;
    };
    QCOMPARE(round(Qt::NoModifier, 3), (QStringList{u"palette"_s, u"hints"_s, u"editor"_s}));
    QCOMPARE(round(Qt::ShiftModifier, 3), (QStringList{u"hints"_s, u"palette"_s, u"editor"_s}));

    form.WorkArea()->Search()->OpenFind();
    form.Editor()->setFocus();
    QCOMPARE(round(Qt::NoModifier, 4),
             (QStringList{u"find"_s, u"palette"_s, u"hints"_s, u"editor"_s}));

    form.findChild<QAction*>(u"ViewPalette1"_s)->trigger();
    form.findChild<QAction*>(u"ViewHints1"_s)->trigger();
    QCOMPARE(round(Qt::NoModifier, 2), (QStringList{u"find"_s, u"editor"_s}));

    // In the hint list, Enter does what a double click does.
    form.findChild<QAction*>(u"ViewHints1"_s)->trigger();
    QCOMPARE(round(Qt::ShiftModifier, 1), QStringList{u"hints"_s});
    QTest::keyClick(form.WorkArea()->HintList(), Qt::Key_Return);
    QVERIFY(form.Editor()->toPlainText().startsWith(u"draw_"_s));
    QCOMPARE(FocusedPane(form), u"editor"_s);

    // "Проект", once shown, comes after the hint list: without a project, at
    // its button.
    form.findChild<QAction*>(u"ViewProject1"_s)->trigger();
    QCOMPARE(round(Qt::NoModifier, 4),
             (QStringList{u"find"_s, u"hints"_s, u"ProjectOpenButton"_s, u"editor"_s}));
  }

  // "Вид" shows and hides the parts, and they stay as left, as do the
  // splitters' lines.
  void viewItemsAndSplittersAreKept() {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    const QStringList items{u"ViewPalette1"_s, u"ViewHints1"_s, u"ViewLogo1"_s,
                            u"ViewStatusBar1"_s};
    QList<int> main_sizes;
    {
      MainWindow form;
      auto* keeper = new SettingsKeeper(form, file);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      for (const QString& item : items) QVERIFY(form.findChild<QAction*>(item)->isChecked());
      form.findChild<QAction*>(u"ViewProject1"_s)->trigger();
      form.resizeDocks({form.ProjectView()}, {230}, Qt::Horizontal);
      QTRY_COMPARE(form.ProjectView()->width(), 230);
      form.MainSplitter()->setSizes({300, 200});
      main_sizes = form.MainSplitter()->sizes();
      form.findChild<QAction*>(u"ViewHints1"_s)->trigger();
      form.findChild<QAction*>(u"ViewStatusBar1"_s)->trigger();
      QVERIFY(!form.WorkArea()->HintList()->isVisible());
      QVERIFY(!form.statusBar()->isVisible());
      keeper->StorePlacement();
    }
    MainWindow form;
    new SettingsKeeper(form, file);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.findChild<QAction*>(u"ViewPalette1"_s)->isChecked());
    QVERIFY(!form.findChild<QAction*>(u"ViewHints1"_s)->isChecked());
    QVERIFY(!form.findChild<QAction*>(u"ViewStatusBar1"_s)->isChecked());
    QVERIFY(!form.WorkArea()->HintList()->isVisible());
    QVERIFY(!form.statusBar()->isVisible());
    QVERIFY(form.findChild<QAction*>(u"ViewProject1"_s)->isChecked());
    QVERIFY(form.ProjectView()->isVisible());
    QCOMPARE(form.ProjectView()->width(), 230);
    QCOMPARE(form.MainSplitter()->sizes(), main_sizes);
  }

  // "Проект" is made only when it first shows; a session that never shows it
  // leaves its width as the last one that did.
  void hiddenProjectPanelKeepsItsWidth() {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    {
      MainWindow form;
      auto* keeper = new SettingsKeeper(form, file);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QVERIFY(!form.ProjectViewIfMade());
      form.findChild<QAction*>(u"ViewProject1"_s)->trigger();
      form.resizeDocks({form.ProjectView()}, {230}, Qt::Horizontal);
      QTRY_COMPARE(form.ProjectView()->width(), 230);
      form.findChild<QAction*>(u"ViewProject1"_s)->trigger();
      QVERIFY(!form.ProjectView()->isVisible());
      keeper->StorePlacement();
    }
    {
      MainWindow form;
      auto* keeper = new SettingsKeeper(form, file);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QVERIFY(!form.ProjectViewIfMade());
      keeper->StorePlacement();
    }
    MainWindow form;
    new SettingsKeeper(form, file);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>(u"ViewProject1"_s)->trigger();
    QVERIFY(form.ProjectView()->isVisible());
    QTRY_COMPARE(form.ProjectView()->width(), 230);
  }

  // On a screen smaller than the window's classic size, the window takes
  // the available area, not more, and the palette scrolls.
  void windowFitsTheScreen() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    QVERIFY2(area.contains(form.frameGeometry()),
             qPrintable(u"%1 in %2"_s.arg(QVariant(form.frameGeometry()).toString(),
                                          QVariant(area).toString())));
    QVERIFY(form.minimumSize().height() <= area.height());
    // Shorter than the palette, as on a small screen, it scrolls.
    form.setMinimumSize(1, 1);
    form.resize(form.width(), 300);
    QTRY_VERIFY(form.Palette()->verticalScrollBar()->maximum() > 0);
  }

  // The line numbers' gutter grows with the script: the largest number, in
  // the caret's bold, fits beside a problem's mark.
  void gutterFitsTheLargestLineNumber() {
    MainWindow form;
    QPlainTextEdit& editor = *form.Editor();
    QFont bold = editor.font();
    bold.setBold(true);
    for (const int lines : {9, 999, 100000}) {
      editor.setPlainText(QString(lines - 1, u'\n'));
      editor.moveCursor(QTextCursor::End);
      const int needed = QFontMetrics(bold).horizontalAdvance(QString::number(lines));
      QVERIFY2(editor.viewport()->geometry().left() >= needed + editor.fontMetrics().height() / 3,
               qPrintable(QString::number(lines)));
    }
    editor.setPlainText(u"x"_s);
    QVERIFY(editor.viewport()->geometry().left() <
            QFontMetrics(bold).horizontalAdvance(u"100000"_s));
  }

  // "Язык / Language": three exclusive items that follow the choice however
  // it is made. A choice shows the menus in its language at once, and the
  // texts made from the window's state as soon as the window hears of it;
  // it is kept for the next start.
  void languageChoiceTakesEffectAtOnceAndIsKept() {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    ActiveLanguage& active = ActiveLanguage::Instance();
    active.SetChoice(Language::Russian);
    auto captions = [](MainWindow& form) {
      QStringList texts;
      for (QAction* menu : form.menuBar()->actions()) texts << menu->text();
      for (const char* name :
           {"N2", "N12", "Language1", "LanguageSystem1", "LanguageRussian1", "LanguageEnglish1"})
        texts << form.findChild<QAction*>(QLatin1StringView(name))->text();
      const QMenu* recent = form.Recent()->Menu();
      return texts << recent->title() << recent->actions().constLast()->text();
    };
    const QStringList russian{u"&Файл"_s,      u"&Правка"_s,          u"&Установки ввода"_s,
                              u"&Вид"_s,       u"По&мощь"_s,          u"&Новый"_s,
                              u"&Цвет зада"_s, u"&Язык / Language"_s, u"&Как в системе / System"_s,
                              u"&Русский"_s,   u"&English"_s,         u"Недавние &файлы"_s,
                              u"(пусто)"_s};
    const QStringList english{
        u"&File"_s,   u"&Edit"_s,    u"&Options"_s,          u"&View"_s,
        u"&Help"_s,   u"&New"_s,     u"Background &Color"_s, u"&Language"_s,
        u"&System"_s, u"&Русский"_s, u"&English"_s,          u"Recent &Files"_s,
        u"(empty)"_s};
    {
      MainWindow form;
      new SettingsKeeper(form, file);
      QFileDialog* open = form.Dialogs()->OpenDialog();
      const QList<QAction*> items{form.Menus()->LanguageItem(Language::System),
                                  form.Menus()->LanguageItem(Language::Russian),
                                  form.Menus()->LanguageItem(Language::English)};
      QCOMPARE(form.findChild<QMenu*>(u"Language1"_s)->actions(), items);
      QCOMPARE(items[0]->objectName(), u"LanguageSystem1"_s);
      QCOMPARE(items[1]->objectName(), u"LanguageRussian1"_s);
      QCOMPARE(items[2]->objectName(), u"LanguageEnglish1"_s);
      auto checked = [&items] {
        QList<bool> marks;
        for (QAction* item : items) marks << item->isChecked();
        return marks;
      };
      QVERIFY(items[0]->actionGroup()->isExclusive());
      QCOMPARE(checked(), (QList<bool>{false, true, false}));
      QCOMPARE(captions(form), russian);

      items[2]->trigger();
      QCOMPARE(checked(), (QList<bool>{false, false, true}));
      QCOMPARE(active.Choice(), Language::English);
      QCOMPARE(captions(form), english);
      QTRY_VERIFY(form.windowTitle().endsWith(u"the Vestrel team, vestrel@example.org"_s));
      QCOMPARE(form.Status()->VersionText()->toolTip(), u"Game Maker version: Game Maker 7"_s);
      QCOMPARE(open->windowTitle(), u"Open..."_s);
      QCOMPARE(open->nameFilters().value(3), u"All files (*.*) (*.*)"_s);

      items[1]->trigger();
      QCOMPARE(checked(), (QList<bool>{false, true, false}));
      QCOMPARE(captions(form), russian);
      QTRY_VERIFY(form.windowTitle().endsWith(u"команда Vestrel, vestrel@example.org"_s));
      QCOMPARE(form.Status()->VersionText()->toolTip(), u"Версия Game Maker: Game Maker 7"_s);
      QCOMPARE(open->windowTitle(), u"Открыть..."_s);

      // Chosen elsewhere (as at start), the items follow.
      active.SetChoice(Language::System);
      QCOMPARE(checked(), (QList<bool>{true, false, false}));
      items[2]->trigger();
    }
    // The next start: the window's items and texts are those of the choice kept.
    active.SetChoice(Language::Russian);
    MainWindow form;
    new SettingsKeeper(form, file);
    QCOMPARE(active.Choice(), Language::English);
    QVERIFY(form.Menus()->LanguageItem(Language::English)->isChecked());
    QCOMPARE(captions(form), english);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::LayoutTest)
#include "test_layout.moc"
