// Start-up: the order in which the windows come up, with and without the
// splash screen, and the About box reached from the main window's menu.

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "actions/ParameterDialog.h"
#include "app/AboutBox.h"
#include "app/SplashScreen.h"
#include "app/StartupSequence.h"
#include "window/MainWindow.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vestrel {
namespace {

using Steps = std::vector<StartupStep>;

// Follows start-up, noting each step and what was on screen at that moment.
struct Recorder {
  Steps steps;
  QWidget* main_window = nullptr;
  QWidget* about = nullptr;
  QWidget* form5 = nullptr;
  bool main_window_shown_with_splash = false;
  bool main_window_on_screen_for_about = false;
  QString text_when_shown;
  std::vector<Steps> on_screen;  // the steps taken when the first window was on screen

  std::function<void()> OnScreen() {
    return [this] { on_screen.push_back(steps); };
  }

  StartupTrace Trace() {
    return [this](StartupStep step, QWidget* window) {
      steps.push_back(step);
      switch (step) {
        case StartupStep::kSplashShown:
          break;
        case StartupStep::kMainWindowShown:
          main_window = window;
          text_when_shown = static_cast<MainWindow*>(window)->Editor()->toPlainText();
          break;
        case StartupStep::kSplashClosing:
          main_window_shown_with_splash = window->isVisible() && main_window->isVisible();
          break;
        case StartupStep::kAboutCreated:
          about = window;
          main_window_on_screen_for_about =
              main_window->windowHandle() && main_window->windowHandle()->isExposed();
          break;
        case StartupStep::kForm5Created:
          form5 = window;
          break;
      }
    };
  }
};

int SplashesAlive() {
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<SplashScreen*>(window)) ++count;
  return count;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's own dialogs keep their state in settings of their own; those go to
  // a test area, away from the user's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void windowsComeUpInOrder() {
    QTemporaryDir dir;
    const QString script = dir.filePath(u"start.gml"_s);
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x = 1;");
    file.close();

    Recorder recorder;
    const auto form = OpenWindows({.script_path = script,
                                   .splash = true,
                                   .splash_hold = 30ms,
                                   .on_screen = recorder.OnScreen()},
                                  recorder.Trace());

    // The dialogs follow from the event loop, once the main window is on screen.
    QTRY_COMPARE(recorder.steps, Steps({StartupStep::kSplashShown, StartupStep::kMainWindowShown,
                                        StartupStep::kSplashClosing, StartupStep::kAboutCreated,
                                        StartupStep::kForm5Created}));
    QVERIFY(recorder.main_window_shown_with_splash);
    QVERIFY(recorder.main_window_on_screen_for_about);
    // The splash was the first window on screen, and said so once.
    QCOMPARE(recorder.on_screen, std::vector<Steps>{Steps{StartupStep::kSplashShown}});
    QCOMPARE(recorder.text_when_shown, u"x = 1;"_s);
    QCOMPARE(recorder.main_window, form.get());
    QVERIFY(form->isVisible());
    QCOMPARE(SplashesAlive(), 0);
    // The dialogs live as long as the main window, and hidden until asked for.
    QCOMPARE(recorder.about->parent(), form.get());
    QVERIFY(qobject_cast<AboutBox*>(recorder.about));
    QVERIFY(!recorder.about->isVisible());
    QCOMPARE(recorder.form5, form->ParameterDialog());
  }

  void noSplashGoesStraightToTheMainWindow() {
    Recorder recorder;
    StartupPlan plan;
    plan.splash = false;
    plan.on_screen = recorder.OnScreen();
    const auto form = OpenWindows(plan, recorder.Trace());
    QTRY_COMPARE(recorder.steps, Steps({StartupStep::kMainWindowShown, StartupStep::kAboutCreated,
                                        StartupStep::kForm5Created}));
    QCOMPARE(recorder.on_screen.size(), 1u);
    QCOMPARE(recorder.on_screen.front().front(), StartupStep::kMainWindowShown);
    QVERIFY(form->isVisible());
    QCOMPARE(SplashesAlive(), 0);
  }

  void aboutOpensFromTheMenuAgainAndAgain() {
    StartupPlan plan;
    plan.splash = false;
    const auto form = OpenWindows(plan);
    AboutBox* about = nullptr;
    QTRY_VERIFY((about = form->findChild<AboutBox*>(u"About"_s)));
    for (int opening = 0; opening < 2; ++opening) {
      QWidget* shown = nullptr;
      QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        if (shown) shown->close();
      });
      form->ShowAbout();
      QCOMPARE(shown, about);
      QVERIFY(!about->isVisible());
    }
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::StartupTest)
#include "test_startup.moc"
