// The game's project in the window: chosen, followed from a script inside it,
// named in the status bar, read again when it changes on disk, and used by
// the check; a project that cannot be read is told and changes nothing.

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "assist/HintListModel.h"
#include "check/SyntaxCheck.h"
#include "gml/Messages.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/ExtensionWriter.h"
#include "tests/support/FileHelpers.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainWindow.h"
#include "window/ProjectKeeper.h"
#include "window/ScriptSession.h"
#include "window/SettingsKeeper.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QStringList Messages(MainWindow& form) {
  form.Checker()->CheckNow();
  QStringList out;
  for (const gml::Diagnostic& d : form.Checker()->Diagnostics()) out << gml::MessageText(d);
  return out;
}

}  // namespace

class ProjectWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    errors_.Start();
    QVERIFY(dir_.isValid());
    const QString root = dir_.path();
    QDir(root).mkpath(u"game/scripts"_s);
    WriteAll(root + u"/game/Game.gm82"_s, "");
    WriteAll(root + u"/game/scripts/index.yyd"_s, "scr_jump\n");
    WriteAll(root + u"/game/scripts/scr_jump.gml"_s, "scr_fall();\n");
  }
  void cleanup() {
    errors_.Stop();
  }

  void aScriptOfTheProjectBringsIt() {
    MainWindow form;
    QSignalSpy read(form.Projects(), &ProjectKeeper::ReadEnded);
    QVERIFY(form.Session()->OpenScript(dir_.filePath(u"game/scripts/scr_jump.gml"_s)));
    QVERIFY(read.wait(5000));
    QCOMPARE(form.Projects()->Name(), u"Game"_s);
    QVERIFY(!form.Status()->ProjectButton()->isHidden());
    QCOMPARE(form.Status()->ProjectButton()->text(), u"Проект: Game"_s);
    QCOMPARE(Messages(form), QStringList{u"Неизвестная функция или скрипт: scr_fall"_s});
    // The hint list offers the game's names after Game Maker's, with their
    // kind, and inserts them as it inserts Game Maker's.
    form.Editor()->setPlainText(u"scr_"_s);
    form.Editor()->moveCursor(QTextCursor::End);
    HintListModel& hints = *form.WorkArea()->Hints();
    QCOMPARE(hints.rowCount(), 1);
    QCOMPARE(hints.data(hints.index(0), Qt::DisplayRole).toString(), u"scr_jump"_s);
    QCOMPARE(hints.data(hints.index(0), Qt::ToolTipRole).toString(), u"scr_jump — скрипт игры"_s);
    form.WorkArea()->HintList()->setCurrentIndex(hints.index(0));
    form.WorkArea()->InsertHint();
    QCOMPARE(form.Editor()->toPlainText(), u"scr_jump\nscr_"_s);
    form.Editor()->setPlainText(u"scr_jump();\nscr_fall();\n"_s);

    // A script added on disk is known once the project is read again.
    WriteAll(dir_.filePath(u"game/scripts/index.yyd"_s), "scr_jump\nscr_fall\n");
    QVERIFY(read.wait(5000));
    QCOMPARE(Messages(form), QStringList());

    form.Projects()->Close();
    QVERIFY(form.Status()->ProjectButton()->isHidden());
    form.Editor()->setPlainText(u"scr_anything()"_s);
    QCOMPARE(Messages(form), QStringList());  // without the game's names, nothing is known
    QVERIFY(errors_.isEmpty());
  }

  // The game uses a package: its calls are only a warning until Game Maker's
  // extensions folder, chosen in its dialog, gives the package's functions;
  // then a call with too few arguments is the error. The folder is kept.
  void theExtensionFolderGivesThePackagesFunctions() {
    QDir(dir_.path()).mkpath(u"game/settings"_s);
    WriteAll(dir_.filePath(u"game/settings/extensions.txt"_s), "Net\n");
    testing::ExtensionWriter net;
    net.name = u"Net"_s;
    net.files = {{u"net.dll"_s, {{u"net_send"_s, 2}}, {}}};
    QDir(dir_.path()).mkpath(u"extensions"_s);
    WriteAll(dir_.filePath(u"extensions/Net.ged"_s), net.Write());

    MainWindow form;
    QSignalSpy read(form.Projects(), &ProjectKeeper::ReadEnded);
    form.Projects()->Open(dir_.filePath(u"game"_s));
    QVERIFY(read.wait(5000));
    form.Editor()->setPlainText(u"net_send(1);\n"_s);
    const QStringList unlisted = Messages(form);
    QCOMPARE(unlisted.size(), 1);
    QVERIFY2(unlisted[0].contains(u"Net"_s), qPrintable(unlisted[0]));
    QCOMPARE(form.Checker()->Diagnostics()[0].severity, gml::Severity::kWarning);

    QString asked_in;
    form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
      asked_in = dialog.objectName();
      dialog.setDirectory(dir_.filePath(u"extensions"_s));
      dialog.selectFile(dir_.filePath(u"extensions"_s));
      return true;
    });
    form.ChooseExtensionFolder();
    QCOMPARE(asked_in, u"ExtensionFolderDialog1"_s);
    QCOMPARE(QFileInfo(form.Projects()->ExtensionFolder()),
             QFileInfo(dir_.filePath(u"extensions"_s)));
    QVERIFY(read.wait(5000));
    const QStringList counted = Messages(form);
    QCOMPARE(counted.size(), 1);
    QCOMPARE(form.Checker()->Diagnostics()[0].severity, gml::Severity::kError);
    QVERIFY2(counted[0].contains(u"net_send"_s), qPrintable(counted[0]));
    form.Editor()->setPlainText(u"net_send(1, 2);\n"_s);
    QCOMPARE(Messages(form), QStringList());
    QVERIFY(errors_.isEmpty());
  }

  // Game Maker's temporary scripts say nothing of their game: the next run
  // reads the project and the extensions folder chosen last.
  void theProjectAndTheExtensionFolderAreRemembered() {
    const QString settings = dir_.filePath(u"vestrel.ini"_s);
    QDir(dir_.path()).mkpath(u"extensions"_s);
    const QString extensions = QFileInfo(dir_.filePath(u"extensions"_s)).absoluteFilePath();
    {
      MainWindow form;
      new SettingsKeeper(form, settings);
      QSignalSpy read(form.Projects(), &ProjectKeeper::ReadEnded);
      form.Projects()->SetExtensionFolder(extensions);
      form.Projects()->Open(dir_.filePath(u"game"_s));
      QVERIFY(read.wait(5000));
    }
    MainWindow form;
    QSignalSpy read(form.Projects(), &ProjectKeeper::ReadEnded);
    new SettingsKeeper(form, settings);
    QVERIFY(read.wait(5000));
    QCOMPARE(form.Projects()->Name(), u"Game"_s);
    QCOMPARE(form.Projects()->ExtensionFolder(), extensions);
  }

  void anUnreadableProjectIsTold() {
    MainWindow form;
    QSignalSpy read(form.Projects(), &ProjectKeeper::ReadEnded);
    form.Projects()->Open(dir_.filePath(u"game"_s));
    QVERIFY(read.wait(5000));
    WriteAll(dir_.filePath(u"broken.gmk"_s), QByteArray::fromHex("91d5120020030000") + " cut");
    form.Projects()->Open(dir_.filePath(u"broken.gmk"_s));
    QVERIFY(read.wait(5000));
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_[0].contains(u"повреждён или обрезан"_s), qPrintable(errors_[0]));
    QCOMPARE(form.Projects()->Name(), u"Game"_s);  // the one it had stays
  }

 private:
  QTemporaryDir dir_;
  ErrorSink errors_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::ProjectWindowTest)
#include "test_project_window.moc"
