// A window started on Game Maker's script keeps that script: "Новый",
// "Открыть...", a recent file and a recovery copy of another text go to
// another Vestrel, and closing writes back the script's own text, nothing
// else. A window bound to nothing takes a restored copy as its new text,
// named after the copy's file.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "recovery/Recovery.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/RecoveryKeeper.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Typing.h"
#include "ui/AnotherWindow.h"
#include "ui/ErrorBox.h"
#include "ui/Questions.h"
#include "window/FileDialogs.h"
#include "window/MainWindow.h"
#include "window/RecentFiles.h"
#include "window/ScriptSession.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Text(const MainWindow& form) {
  return form.Editor()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString LeaveCopy(const QString& folder, const QString& script, const QString& text,
                  const QString& name) {
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(name + QLatin1StringView(kRecoverySuffix));
  WriteAll(path, EncodeRecoveryRecord(
                     {script, QByteArray(), QDateTime::currentDateTimeUtc(), text, std::nullopt}));
  return path;
}

}  // namespace

class BoundScriptTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    started_.clear();
    questions_ = 0;
    errors_.Start();
    SetAnotherVestrelForTesting([this](const QStringList& arguments) {
      started_ << arguments;
      return true;
    });
    SetMessageBoxRunnerForTesting([this](QMessageBox& box) {
      ++questions_;
      return box.button(QMessageBox::Discard);
    });
    QVERIFY(dir_.isValid());
    folder_ = dir_.filePath(u"recovery-%1"_s.arg(++folder_number_));
    SetRecoveryFolderForTesting(folder_);
  }
  void cleanup() {
    errors_.Stop();
    SetAnotherVestrelForTesting({});
    SetMessageBoxRunnerForTesting({});
    SetRecoveryFolderForTesting({});
  }

  // Each command, with and without typing first: the window's text, title
  // and mark stay, another Vestrel is asked to show the other text, nothing
  // is asked, and closing writes back exactly the window's text.
  void otherTextsGoToAnotherWindow_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("typed");
    for (const QString& command :
         {u"Новый"_s, u"Открыть..."_s, u"Недавние файлы"_s, u"Восстановить..."_s}) {
      QTest::newRow(qPrintable(command + u", unchanged"_s)) << command << false;
      QTest::newRow(qPrintable(command + u", typed"_s)) << command << true;
    }
  }
  void otherTextsGoToAnotherWindow() {
    QFETCH(QString, command);
    QFETCH(bool, typed);
    const QString script = dir_.filePath(u"script.gml"_s);
    const QString other = dir_.filePath(u"other.gml"_s);
    const QByteArray original = "if argument0 = \"\xcf\xf0\xe8\xe2\xe5\xf2\" exit\r\n";
    WriteAll(script, original);
    WriteAll(other, "other\r\n");
    const QString copy = LeaveCopy(folder_, other, u"other, unsaved"_s, u"left"_s);

    auto form = std::make_unique<MainWindow>(script);
    form->show();
    QVERIFY(form->Session()->Bound());
    form->Dialogs()->SetRunner([&](QFileDialog& dialog) {
      dialog.selectFile(other);
      return true;
    });
    form->Recent()->SetPaths({other});
    form->Recoverer()->SetDialogRunner([](RecoveryDialog& dialog) {
      QCOMPARE(dialog.RestoreButton()->text(), u"Восстановить в другом окне"_s);
      dialog.RestoreButton()->click();
    });
    if (typed) Type(*form->Editor(), u"// kept"_s);
    const QString text = Text(*form);
    const QString title = form->windowTitle();

    if (command == u"Новый") form->Session()->NewScript();
    if (command == u"Открыть...") form->Session()->OpenScriptDialog();
    if (command == u"Недавние файлы") form->Recent()->Menu()->actions().constFirst()->trigger();
    if (command == u"Восстановить...") form->Session()->ShowLeftCopies();

    QCOMPARE(Text(*form), text);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->isWindowModified(), typed);
    QCOMPARE(form->Session()->CurrentFile(), script);
    QCOMPARE(questions_, 0);
    QStringList expected{u"--no-splash"_s, u"--beside"_s};
    if (command == u"Открыть..." || command == u"Недавние файлы")
      expected << u"--open="_s + QFileInfo(other).absoluteFilePath();
    if (command == u"Восстановить...") {
      expected << u"--restore=left.recovery"_s;
      // Let go, for the other window to claim.
      QVERIFY(ClaimLeftCopy(folder_, u"left.recovery"_s).has_value());
      QVERIFY(QFile::exists(copy));
    }
    QCOMPARE(started_, QList<QStringList>{expected});

    QVERIFY(form->close());
    QCOMPARE(ReadAll(script), typed ? original + "// kept\r\n" : original);
    QCOMPARE(ReadAll(other), QByteArray("other\r\n"));
    QVERIFY(errors_.isEmpty());
  }

  // The menu says where the commands go, and so does the keys list.
  void menuSaysWhereTheTextGoes() {
    const QString script = dir_.filePath(u"script.gml"_s);
    WriteAll(script, "a\r\n");
    MainWindow bare;
    MainWindow bound(script);
    for (const auto& [name, plain, elsewhere] :
         {std::tuple{u"N2"_s, u"&Новый"_s, u"&Новый — в другом окне"_s},
          std::tuple{u"N3"_s, u"&Открыть..."_s, u"&Открыть в другом окне..."_s}}) {
      QCOMPARE(bare.findChild<QAction*>(name)->text(), plain);
      QCOMPARE(bound.findChild<QAction*>(name)->text(), elsewhere);
    }
    QCOMPARE(bound.Recent()->Menu()->title(), u"Недавние &файлы — в другом окне"_s);
  }

  // Saving elsewhere writes a copy: the window stays the script's, marked
  // until the script itself is written.
  void savingElsewhereKeepsTheMark() {
    const QString script = dir_.filePath(u"script.gml"_s);
    const QString elsewhere = dir_.filePath(u"elsewhere.gml"_s);
    WriteAll(script, "a\r\n");
    MainWindow form(script);
    Type(*form.Editor(), u"b"_s);
    QVERIFY(form.Session()->SaveScript(elsewhere));
    QCOMPARE(ReadAll(elsewhere), QByteArray("a\r\nb\r\n"));
    QVERIFY(form.isWindowModified());
    QVERIFY(form.windowTitle().startsWith(u"script.gml[*]"_s));
    QCOMPARE(ReadAll(script), QByteArray("a\r\n"));
    QVERIFY(form.Session()->SaveScript(script));  // Сохранить
    QVERIFY(!form.isWindowModified());
    QCOMPARE(ReadAll(script), QByteArray("a\r\nb\r\n"));
  }

  // The write-back takes the script's own document, whatever the editor
  // has been made to show.
  void writeBackWritesOnlyTheScriptsOwnText() {
    const QString script = dir_.filePath(u"script.gml"_s);
    WriteAll(script, "own\r\n");
    {
      MainWindow form(script);
      Type(*form.Editor(), u" text"_s);
      QTextDocument* own = form.Editor()->document();
      auto* stranger = new QTextDocument(u"another text"_s, form.Editor());
      form.Editor()->setDocument(stranger);
      QVERIFY(form.Session()->WriteBack());
      QCOMPARE(ReadAll(script), QByteArray("own\r\n text\r\n"));
      form.Editor()->setDocument(own);
    }
    QCOMPARE(ReadAll(script), QByteArray("own\r\n text\r\n"));
  }

  // In a window bound to nothing, a copy of another file replaces the text
  // once the old one may go; it is then that file's unsaved text, with no
  // way back into the old text's history.
  void restoredCopyTakesItsFilesName() {
    const QString mine = dir_.filePath(u"mine.gml"_s);
    const QString theirs = dir_.filePath(u"theirs.gml"_s);
    WriteAll(mine, "mine\r\n");
    WriteAll(theirs, "theirs\r\n");
    const QString copy = LeaveCopy(folder_, theirs, u"theirs, unsaved"_s, u"c"_s);
    MainWindow form;
    QVERIFY(form.Session()->OpenScript(mine));
    Type(*form.Editor(), u"x"_s);
    form.Session()->RestoreLeftCopy(u"c.recovery"_s);  // as a window started with --restore
    QCOMPARE(questions_, 1);                           // "Не сохранять" for mine.gml
    QCOMPARE(Text(form), u"theirs, unsaved"_s);
    QCOMPARE(form.Session()->CurrentFile(), theirs);
    QVERIFY(form.windowTitle().startsWith(u"theirs.gml[*]"_s));
    QVERIFY(form.isWindowModified());
    QVERIFY(!form.Editor()->document()->isUndoAvailable());
    QVERIFY(!QFile::exists(copy));
    form.Session()->SaveCurrentScript();
    QCOMPARE(ReadAll(theirs), QByteArray("theirs, unsaved\r\n"));
    QCOMPARE(ReadAll(mine), QByteArray("mine\r\n"));
    QVERIFY(errors_.isEmpty());
  }

  // --restore names a copy in the recovery folder and nothing else.
  void restoreTakesOnlyACopyOfTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << u"gone.recovery"_s;
    QTest::newRow("a path") << u"../outside.recovery"_s;
    QTest::newRow("not a copy") << u"outside.gml"_s;
  }
  void restoreTakesOnlyACopyOfTheFolder() {
    QFETCH(QString, name);
    const QString outside = dir_.filePath(u"outside.recovery"_s);
    WriteAll(outside,
             EncodeRecoveryRecord(
                 {QString(), QByteArray(), QDateTime::currentDateTimeUtc(), u"x"_s, std::nullopt}));
    MainWindow form;
    form.Session()->RestoreLeftCopy(name);
    QCOMPARE(errors_.size(), 1);
    QVERIFY(Text(form).isEmpty());
    QVERIFY(QFile::exists(outside));
  }

 private:
  QTemporaryDir dir_;
  int folder_number_ = 0;
  QString folder_;
  ErrorSink errors_;
  QList<QStringList> started_;
  int questions_ = 0;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::BoundScriptTest)
#include "test_bound_script.moc"
