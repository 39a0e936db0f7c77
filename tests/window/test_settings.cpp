// The user's settings: what is chosen in one run comes back in the next, and a
// missing or damaged settings file gives the defaults, never an error.

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/StartupSequence.h"
#include "check/SyntaxCheck.h"
#include "editor/ActiveGameMaker.h"
#include "editor/CodeEditor.h"
#include "tests/support/ErrorSink.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/UnderWine.h"
#include "ui/ErrorBox.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainMenus.h"
#include "window/MainWindow.h"
#include "window/ScriptSession.h"
#include "window/SettingsKeeper.h"
#include "window/StatusLine.h"
#include "window/UserSettings.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vestrel {
namespace {

// Answers the modal dialog that `open` brings up with `answer`.
template <typename Dialog>
void Answer(MainWindow& form, void (MainWindow::*open)(),
            const std::function<void(Dialog&)>& answer) {
  QTimer::singleShot(0, &form, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    answer(*dialog);
    dialog->accept();
  });
  (form.*open)();
}

// The steps of a start with `settings_file`, the splash on by the command line,
// up to the main window shown.
std::vector<StartupStep> StartWith(const QString& settings_file,
                                   std::unique_ptr<MainWindow>* form = nullptr) {
  // The last steps come later from the event loop, so the list outlives this call.
  auto steps = std::make_shared<std::vector<StartupStep>>();
  StartupPlan plan;
  plan.splash_hold = 10ms;
  plan.settings_file = settings_file;
  auto opened = OpenWindows(plan, [steps](StartupStep step, QWidget*) { steps->push_back(step); });
  if (form) *form = std::move(opened);
  return *steps;
}

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { errors_.Start(); }
  void cleanup() {
    errors_.Stop();
    ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm7);
  }

  void choicesComeBackAtTheNextStart() {
    if (UnderWine())
      QSKIP("Wine's font dialog hands back the font in pixels, not the points chosen");
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"scripts"_s));
    const QString script = dir.filePath(u"scripts/a.gml"_s);
    WriteAll(script, "x = 1;\r\n");
    const QRect placement(10, 10, 700, 585);
    QFont kept_font;
    {
      MainWindow form;
      new SettingsKeeper(form, file);
      form.show();
      Answer<QFontDialog>(form, &MainWindow::ChooseFont, [](QFontDialog& dialog) {
        // A family this system has (the font dialog keeps only those).
        QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), 13);
        font.setItalic(true);
        dialog.setCurrentFont(font);
      });
      kept_font = form.Editor()->font();
      QCOMPARE(kept_font.pointSize(), 13);
      Answer<QColorDialog>(form, &MainWindow::ChooseBackColour, [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(10, 20, 30));
      });
      form.Items().word_wrap->trigger();
      form.Items().show_splash->trigger();
      form.Menus()->GameMakerItem(GameMakerVersion::Gm81)->trigger();
      form.Dialogs()->SetRunner([&](QFileDialog& dialog) {
        dialog.selectFile(script);
        return true;
      });
      form.Session()->OpenScriptDialog();
      form.setGeometry(placement);
      QVERIFY(form.close());
    }
    // A new run starts with Game Maker 7 until the settings say otherwise.
    ActiveGameMaker::Instance().SetVersion(GameMakerVersion::Gm7);

    MainWindow form;
    new SettingsKeeper(form, file);
    QCOMPARE(ActiveVersion(), GameMakerVersion::Gm81);
    QVERIFY(form.Menus()->GameMakerItem(GameMakerVersion::Gm81)->isChecked());
    QCOMPARE(form.Status()->VersionText()->text(), u"GM 8.1"_s);
    const QFont font = form.Editor()->font();
    QCOMPARE(font.family(), kept_font.family());
    QCOMPARE(font.pointSize(), 13);
    QVERIFY(font.italic());
    QCOMPARE(form.Editor()->palette().color(QPalette::Base), QColor(10, 20, 30));
    QCOMPARE(form.Editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(form.Items().word_wrap->isChecked());
    QVERIFY(!form.Items().show_splash->isChecked());
    QCOMPARE(form.geometry(), placement);
    QCOMPARE(form.Dialogs()->OpenDialog()->directory().absolutePath(),
             QDir(dir.filePath(u"scripts"_s)).absolutePath());
    QCOMPARE(form.Dialogs()->OpenDialog()->selectedFiles().value(0).section(u'/', -1), u"*.gml"_s);
    QVERIFY(errors_.isEmpty());

    // With the splash item unchecked the next start goes straight to the window.
    QCOMPARE(StartWith(file).front(), StartupStep::kMainWindowShown);
  }

  void lineNumbersItemIsKept() {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    {
      MainWindow form;
      new SettingsKeeper(form, file);
      // Nothing stored yet: the item keeps its default.
      QVERIFY(form.Items().line_numbers->isChecked());
      QVERIFY(form.WorkArea()->Editor()->LineNumbersVisible());
      form.Items().line_numbers->trigger();
    }
    MainWindow form;
    new SettingsKeeper(form, file);
    QVERIFY(!form.WorkArea()->Editor()->LineNumbersVisible());
    QVERIFY(!form.Items().line_numbers->isChecked());
  }

  // The check items of "Установки ввода" that came later: their default, and
  // the other state kept once chosen, with its effect.
  void laterCheckItemsAreKept_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("by_default");
    QTest::newRow("syntax check") << u"CheckSyntax1"_s << true;
    QTest::newRow("indent with tabs") << u"IndentWithTabs1"_s << false;
  }
  void laterCheckItemsAreKept() {
    QFETCH(QString, item);
    QFETCH(bool, by_default);
    auto effect = [&item](MainWindow& form) {
      return item == u"CheckSyntax1"_s ? form.Checker()->Enabled()
                                       : form.WorkArea()->Editor()->IndentWithTabs();
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    {
      MainWindow form;
      new SettingsKeeper(form, file);
      QAction* action = form.findChild<QAction*>(item);
      QCOMPARE(action->isChecked(), by_default);
      QCOMPARE(effect(form), by_default);
      action->trigger();
    }
    MainWindow form;
    new SettingsKeeper(form, file);
    QCOMPARE(form.findChild<QAction*>(item)->isChecked(), !by_default);
    QCOMPARE(effect(form), !by_default);
  }

  void damagedSettingsGiveTheDefaults_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("a folder in its place") << QByteArray("<folder>");
    QByteArray garbage("\x00\xff\xfe[editor\n=\n[[]]\nfont_size\x01=\n\x89PNG\r\n\x1a\n=====", 43);
    for (int i = 0; i < 512; ++i) garbage += char((i * 7919 + 13) % 256);
    QTest::newRow("garbage") << garbage;
    QTest::newRow("wrong types and ranges") << QByteArray(
        "[editor]\nfont_family=Serif\nfont_size=-5\nbackground=not a colour\n"
        "word_wrap=banana\n[start]\nshow_splash=maybe\n[language]\ngame_maker=8\n"
        "[window]\ngeometry=@Rect(-50000 -50000 700 560)\n"
        "[files]\nlast_folder=/no/such/folder\n");
    QTest::newRow("font too large, window too wide") << QByteArray(
        "[editor]\nfont_family=Serif\nfont_size=100000\n"
        "[window]\ngeometry=@Rect(0 0 100000 560)\n");
    QTest::newRow("font without a size, geometry and version as other types") << QByteArray(
        "[editor]\nfont_family=Serif\n[window]\ngeometry=wide\nmaximized=true\n"
        "[language]\ngame_maker=@Rect(0 0 8 1)\n");
  }
  void damagedSettingsGiveTheDefaults() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"vestrel.ini"_s);
    if (contents == "<folder>")
      QVERIFY(QDir(dir.path()).mkdir(u"vestrel.ini"_s));
    else if (!contents.isEmpty())
      WriteAll(file, contents);

    std::unique_ptr<MainWindow> form;
    QCOMPARE(StartWith(file, &form).front(), StartupStep::kSplashShown);
    MainWindow plain;
    plain.show();
    QCOMPARE(form->Editor()->font(), plain.Editor()->font());
    QCOMPARE(form->Editor()->palette().color(QPalette::Base),
             plain.Editor()->palette().color(QPalette::Base));
    QCOMPARE(form->Editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!form->Items().word_wrap->isChecked());
    QVERIFY(form->Items().show_splash->isChecked());
    QCOMPARE(ActiveVersion(), GameMakerVersion::Gm7);
    QVERIFY(form->Menus()->GameMakerItem(GameMakerVersion::Gm7)->isChecked());
    QCOMPARE(form->geometry(), plain.geometry());
    QVERIFY(!form->isMaximized());
    QCOMPARE(form->Dialogs()->OpenDialog()->directory().absolutePath(),
             plain.Dialogs()->OpenDialog()->directory().absolutePath());
    QVERIFY(errors_.isEmpty());
    // The program goes on working with it: a change is kept where possible.
    form->Items().word_wrap->trigger();
    QVERIFY(form->close());
  }

  void placementMustBeReachable_data() {
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("fits");
    QTest::newRow("on the first screen") << QRect(10, 10, 700, 560) << true;
    QTest::newRow("on the second screen") << QRect(1300, 100, 700, 560) << true;
    QTest::newRow("across both") << QRect(1000, 100, 700, 560) << true;
    QTest::newRow("mostly off, a corner on") << QRect(3100, 1000, 700, 560) << true;
    QTest::newRow("a sliver on the screen") << QRect(-690, 100, 700, 560) << false;
    QTest::newRow("title bar above the screens") << QRect(100, -200, 700, 560) << false;
    QTest::newRow("off every screen") << QRect(-50000, -50000, 700, 560) << false;
    QTest::newRow("wider than the desktop") << QRect(0, 0, 5000, 560) << false;
    QTest::newRow("empty") << QRect(10, 10, 0, 0) << false;
  }
  void placementMustBeReachable() {
    QFETCH(QRect, rect);
    QFETCH(bool, fits);
    const QList<QRect> screens{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    QCOMPARE(PlacementFitsScreens(rect, screens), fits);
  }

 private:
  ErrorSink errors_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::SettingsTest)
#include "test_settings.moc"
