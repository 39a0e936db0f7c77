// The window without the mouse and on any screen: mnemonics and F10, F6
// round the window's parts, the "Вид" menu, the splitters, and a window that
// fits the screen.

#include <QAction>
#include <QApplication>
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
#include "editor/EditorFrame.h"
#include "editor/FindBar.h"
#include "editor/MainWindow.h"
#include "editor/SettingsKeeper.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The part of the window the focus is in.
QString FocusedPane(MainWindow& form) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == form.RichEdit1()) return u"editor"_s;
  if (focus && form.WorkArea()->Search()->isAncestorOf(focus)) return u"find"_s;
  if (focus && form.PaletteArea()->isAncestorOf(focus)) return u"palette"_s;
  if (focus == form.WorkArea()->ListBox2()) return u"hints"_s;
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

  // Every menu and item has a mnemonic, none taken twice on one level.
  void everyMenuItemHasItsOwnMnemonic() {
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
    form.RichEdit1()->setPlainText(u"dr"_s);
    form.RichEdit1()->moveCursor(QTextCursor::End);
    form.RichEdit1()->setFocus();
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
    form.RichEdit1()->setFocus();
    QCOMPARE(round(Qt::NoModifier, 4),
             (QStringList{u"find"_s, u"palette"_s, u"hints"_s, u"editor"_s}));

    form.findChild<QAction*>(u"ViewPalette1"_s)->trigger();
    form.findChild<QAction*>(u"ViewHints1"_s)->trigger();
    QCOMPARE(round(Qt::NoModifier, 2), (QStringList{u"find"_s, u"editor"_s}));

    // In the hint list, Enter does what a double click does.
    form.findChild<QAction*>(u"ViewHints1"_s)->trigger();
    QCOMPARE(round(Qt::ShiftModifier, 1), QStringList{u"hints"_s});
    QTest::keyClick(form.WorkArea()->ListBox2(), Qt::Key_Return);
    QVERIFY(form.RichEdit1()->toPlainText().startsWith(u"draw_"_s));
    QCOMPARE(FocusedPane(form), u"editor"_s);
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
      form.MainSplitter()->setSizes({300, 200});
      main_sizes = form.MainSplitter()->sizes();
      form.findChild<QAction*>(u"ViewHints1"_s)->trigger();
      form.findChild<QAction*>(u"ViewStatusBar1"_s)->trigger();
      QVERIFY(!form.WorkArea()->ListBox2()->isVisible());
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
    QVERIFY(!form.WorkArea()->ListBox2()->isVisible());
    QVERIFY(!form.statusBar()->isVisible());
    QCOMPARE(form.MainSplitter()->sizes(), main_sizes);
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
    QTRY_VERIFY(form.PaletteArea()->verticalScrollBar()->maximum() > 0);
  }

  // The line numbers' gutter grows with the script: the largest number, in
  // the caret's bold, fits beside a problem's mark.
  void gutterFitsTheLargestLineNumber() {
    MainWindow form;
    QPlainTextEdit& editor = *form.RichEdit1();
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
    QVERIFY(editor.viewport()->geometry().left() < QFontMetrics(bold).horizontalAdvance(u"100000"_s));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::LayoutTest)
#include "test_layout.moc"
