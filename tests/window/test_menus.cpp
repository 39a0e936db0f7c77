// The main window's added commands: standard keys in the menus that act
// once, "Сохранить" with and without a known file, and the window title
// naming the file and marking unsaved changes.

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "search/FindBar.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/PaletteLookup.h"
#include "tests/support/Typing.h"
#include "ui/ErrorBox.h"
#include "ui/Questions.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainMenus.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QString kTitle = u"\"Vestrel\" v1.0.1  —  команда Vestrel, vestrel@example.org"_s;

}  // namespace

class MenusTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The file dialogs made here keep Qt's own state in a test area.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { errors_.Start(); }
  void cleanup() {
    errors_.Stop();
    SetMessageBoxRunnerForTesting({});
  }

  // Every row of the command table becomes its item: found under its name,
  // with the keys the row gives, the platform's standard ones among them, and
  // no key claimed by two commands (Qt would run neither).
  void itemsFollowTheCommandTable() {
    MainWindow form;
    // What a user can reach: the menus, their submenus, the window's keys.
    QList<QAction*> reachable = form.menuBar()->actions() + form.actions();
    for (qsizetype i = 0; i < reachable.size(); ++i) {
      if (const QMenu* menu = reachable[i]->menu()) reachable += menu->actions();
    }
    QHash<QKeySequence, QString> owners;
    for (const MenuRow& row : form.Menus()->Rows()) {
      QVERIFY2(row.action && row.action->objectName() == row.name, qPrintable(row.name));
      QVERIFY2(reachable.contains(row.action), qPrintable(row.name));
      const QList<QKeySequence> keys = row.action->shortcuts();
      const QList<QKeySequence> platform = QKeySequence::keyBindings(row.keys.standard);
      switch (row.keys.way) {
        case CommandKeys::Way::kNone:
          QVERIFY2(keys.isEmpty(), qPrintable(row.name));
          break;
        case CommandKeys::Way::kOwn:
          QCOMPARE(keys, QList<QKeySequence>{row.keys.usual});
          break;
        case CommandKeys::Way::kPlatform:
          QCOMPARE(keys, platform);
          break;
        case CommandKeys::Way::kUsualFirst:
        case CommandKeys::Way::kPlatformAlso:
          QVERIFY2(keys.contains(row.keys.usual), qPrintable(row.name));
          for (const QKeySequence& key : platform)
            QVERIFY2(keys.contains(key), qPrintable(row.name));
          break;
      }
      for (const QKeySequence& key : keys) {
        QVERIFY2(!owners.contains(key),
                 qPrintable(key.toString() + u" "_s + row.name + u" "_s + owners.value(key)));
        owners.insert(key, row.name);
      }
    }
    // The keys people know, whatever the platform has: Ctrl+H replaces,
    // Ctrl+Shift+S saves as and Ctrl+Q quits (Windows has no key to quit).
    const QList<std::pair<QString, QString>> known = {
        {u"Save1"_s, u"Ctrl+S"_s},           {u"Replace1"_s, u"Ctrl+H"_s},
        {u"N4"_s, u"Ctrl+Shift+S"_s},        {u"N6"_s, u"Ctrl+Q"_s},
        {u"GoToLine1"_s, u"Ctrl+G"_s},       {u"FindNext1"_s, u"F3"_s},
        {u"FindPrevious1"_s, u"Shift+F3"_s}, {u"NextProblem1"_s, u"F8"_s}};
    for (const auto& [name, key] : known)
      QVERIFY2(MenuItem(form, name)->shortcut() == QKeySequence(key), qPrintable(name));
    QVERIFY(MenuItem(form, u"Redo1"_s)->shortcuts().contains(QKeySequence(u"Ctrl+Y"_s)));
  }

  // Keys the editor handles itself act once: in the editor by the editor, and
  // through the menu item when the focus is elsewhere.
  void editingKeysActOnce_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("after");  // the text after the key, typed "a" then "b"
    QTest::newRow("undo") << QKeySequence(QKeySequence::Undo) << u"N15"_s << u"a"_s;
    QTest::newRow("redo after two undos")
        << QKeySequence(QKeySequence::Redo) << u"Redo1"_s << u"a"_s;
    QTest::newRow("cut everything") << QKeySequence(QKeySequence::Cut) << u"N18"_s << QString();
    QTest::newRow("paste it back twice")
        << QKeySequence(QKeySequence::Paste) << u"N20"_s << u"abab"_s;
  }
  void editingKeysActOnce() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(QString, after);
    for (const bool in_editor : {true, false}) {
      MainWindow form;
      form.show();
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      QPlainTextEdit& editor = *form.Editor();
      Type(editor, u"a"_s);
      Type(editor, u"b"_s);
      if (item == u"Redo1"_s) {
        editor.undo();
        editor.undo();
      }
      if (item == u"N18"_s || item == u"N20"_s) {
        editor.selectAll();
        editor.copy();
      }
      if (item == u"N20"_s) editor.moveCursor(QTextCursor::End);
      QWidget* focus = in_editor ? static_cast<QWidget*>(&editor) : form.WorkArea()->HintList();
      focus->setFocus();
      QSignalSpy triggered(MenuItem(form, item), &QAction::triggered);
      QTest::keySequence(focus, key);
      QCOMPARE(editor.toPlainText(), after);
      QCOMPARE(triggered.size(), in_editor ? 0 : 1);
    }
  }

  // Keys the editor leaves alone reach their item once.
  void commandKeysReachTheirItems() {
    MainWindow form;
    int dialogs = 0;
    form.Dialogs()->SetRunner([&](QFileDialog&) {
      ++dialogs;
      return false;
    });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Editor()->setPlainText(u"one\ntwo"_s);
    const QList<std::pair<QString, QKeySequence>> keys = {
        {u"Save1"_s, QKeySequence(u"Ctrl+S"_s)},
        {u"N3"_s, QKeySequence::Open},
        {u"Find1"_s, QKeySequence(u"Ctrl+F"_s)},
        {u"Replace1"_s, QKeySequence(u"Ctrl+H"_s)},
        {u"FindNext1"_s, QKeySequence(u"F3"_s)},
        {u"FindPrevious1"_s, QKeySequence(u"Shift+F3"_s)},
        {u"GoToLine1"_s, QKeySequence(u"Ctrl+G"_s)},
        {u"N2"_s, QKeySequence::New}};
    for (const auto& [name, key] : keys) {
      form.activateWindow();  // again after the dialogs
      QVERIFY(QTest::qWaitForWindowActive(&form));
      form.Editor()->setFocus();
      QSignalSpy triggered(MenuItem(form, name), &QAction::triggered);
      if (name == u"GoToLine1"_s)
        QTimer::singleShot(0, &form, [] { QApplication::activeModalWidget()->close(); });
      QTest::keySequence(form.Editor(), key);
      QVERIFY2(triggered.size() == 1, qPrintable(name));
    }
    QCOMPARE(dialogs, 2);  // Сохранить without a file, then Открыть...
    QVERIFY(form.WorkArea()->Search()->isVisible());
    QCOMPARE(form.Editor()->toPlainText(), QString());  // Новый
  }

  void goToLineMovesTheCaret() {
    MainWindow form;
    form.Editor()->setPlainText(u"a\nb\nc\nd"_s);
    QTimer::singleShot(0, &form, [] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->setIntValue(3);
      dialog->accept();
    });
    form.PromptGoToLine();
    QCOMPARE(form.Editor()->textCursor().blockNumber(), 2);
    QCOMPARE(form.Editor()->textCursor().positionInBlock(), 0);
    QTimer::singleShot(0, &form, [] { QApplication::activeModalWidget()->close(); });
    form.PromptGoToLine();  // cancelled: the caret stays
    QCOMPARE(form.Editor()->textCursor().blockNumber(), 2);
  }

  void saveWritesTheOpenFileOrAsks() {
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.gml"_s);
    const QString b = dir.filePath(u"b.gml"_s);
    WriteAll(a, "old\r\n");
    MainWindow form;
    QString answer;
    int dialogs = 0;
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      ++dialogs;
      if (answer.isEmpty()) return false;
      dialog.selectFile(answer);
      return true;
    });
    QCOMPARE(form.Session()->CurrentFile(), QString());

    // No file yet: Сохранить asks, like Сохранить...; a cancel writes nothing.
    form.Editor()->setPlainText(u"new"_s);
    form.Session()->SaveCurrentScript();
    QCOMPARE(dialogs, 1);
    answer = b;
    form.Session()->SaveCurrentScript();
    QCOMPARE(dialogs, 2);
    QCOMPARE(ReadAll(b), QByteArray("new\r\n"));
    QCOMPARE(form.Session()->CurrentFile(), b);

    // From now on it writes that file without asking.
    Type(*form.Editor(), u"er"_s);
    form.Session()->SaveCurrentScript();
    QCOMPARE(dialogs, 2);
    QCOMPARE(ReadAll(b), QByteArray("newer\r\n"));

    // The file last opened is the one written.
    answer = a;
    form.Session()->OpenScriptDialog();
    Type(*form.Editor(), u"x"_s);
    form.Session()->SaveCurrentScript();
    QCOMPARE(ReadAll(a), QByteArray("old\r\nx\r\n"));
    QCOMPARE(ReadAll(b), QByteArray("newer\r\n"));

    // Новый leaves no file to write: Сохранить asks again.
    answer.clear();
    form.Session()->NewScript();
    form.Session()->SaveCurrentScript();
    QCOMPARE(dialogs, 4);
    QCOMPARE(ReadAll(a), QByteArray("old\r\nx\r\n"));
    QVERIFY(errors_.isEmpty());
  }

  void saveInACommandLineSessionWritesItsScript() {
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.gml"_s);
    const QString other = dir.filePath(u"other.gml"_s);
    WriteAll(script, "a\r\n");
    MainWindow form(script);
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      dialog.selectFile(other);
      return true;
    });
    Type(*form.Editor(), u"b"_s);
    form.Session()->SaveScriptAs();  // Сохранить... elsewhere leaves the script the open file
    QCOMPARE(ReadAll(other), QByteArray("a\r\nb\r\n"));
    QCOMPARE(form.Session()->CurrentFile(), script);
    QVERIFY(form.isWindowModified());  // not yet written back
    Type(*form.Editor(), u"c"_s);
    form.Session()->SaveCurrentScript();
    QCOMPARE(ReadAll(script), QByteArray("a\r\nbc\r\n"));
    QVERIFY(!form.isWindowModified());

    // A text that code page 1251 cannot hold: UTF-8 is offered. Declined, the
    // text keeps its mark and the file stays; taken, the file is UTF-8, its
    // line ends as they were.
    Type(*form.Editor(), u"中"_s);
    int offers = 0;
    bool take = false;
    SetMessageBoxRunnerForTesting([&](QMessageBox& box) {
      ++offers;
      return take ? static_cast<QAbstractButton*>(box.defaultButton()) : box.escapeButton();
    });
    form.Session()->SaveCurrentScript();
    QCOMPARE(offers, 1);
    QCOMPARE(errors_.size(), 1);
    QCOMPARE(ReadAll(script), QByteArray("a\r\nbc\r\n"));
    QVERIFY(form.isWindowModified());
    take = true;
    form.Session()->SaveCurrentScript();
    QCOMPARE(offers, 2);
    QCOMPARE(ReadAll(script), QByteArray("a\r\nbc\xe4\xb8\xad\r\n"));
    QVERIFY(!form.isWindowModified());
    QCOMPARE(form.Session()->Form().encoding, Encoding::kUtf8);
    QCOMPARE(errors_.size(), 1);
  }

  void titleNamesTheFileAndMarksChanges() {
    QTemporaryDir dir;
    const QString script = dir.filePath(u"script.gml"_s);
    WriteAll(script, "a\r\n");

    MainWindow bare;
    QCOMPARE(bare.windowTitle(), u"[*]"_s + kTitle);
    QVERIFY(!bare.isWindowModified());
    Type(*bare.Editor(), u"x"_s);
    QVERIFY(bare.isWindowModified());

    MainWindow form(script);
    QCOMPARE(form.windowTitle(), u"script.gml[*]  —  "_s + kTitle);
    QVERIFY(!form.isWindowModified());  // loading is no change
    QPlainTextEdit& editor = *form.Editor();
    Type(editor, u"b"_s);
    QVERIFY(form.isWindowModified());
    editor.undo();  // back to the text on disk
    QVERIFY(!form.isWindowModified());
    editor.redo();
    QVERIFY(form.isWindowModified());
    QVERIFY(form.Session()->SaveScript(script));
    QVERIFY(!form.isWindowModified());

    // Opening another file, RTF included, names it and starts unmarked; the
    // typed text is given up when asked.
    int questions = 0;
    SetMessageBoxRunnerForTesting([&questions](QMessageBox& box) {
      ++questions;
      return box.button(QMessageBox::Discard);
    });
    bare.Dialogs()->SetRunner([](QFileDialog& dialog) {
      dialog.selectFile(QStringLiteral(VESTREL_TEST_DATA "/formatted.rtf"));
      return true;
    });
    bare.Session()->OpenScriptDialog();
    QCOMPARE(questions, 1);
    QCOMPARE(bare.windowTitle(), u"formatted.rtf[*]  —  "_s + kTitle);
    QVERIFY(!bare.isWindowModified());
    bare.Session()->NewScript();
    QCOMPARE(bare.windowTitle(), u"[*]"_s + kTitle);
    QVERIFY(!bare.isWindowModified());
    QVERIFY(errors_.isEmpty());
  }

 private:
  ErrorSink errors_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::MenusTest)
#include "test_menus.moc"
