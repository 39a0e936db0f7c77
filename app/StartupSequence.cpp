#include "app/StartupSequence.h"

#include <QEventLoop>
#include <QScreen>

#include "ui/FirstPaint.h"
#include "actions/ParameterDialog.h"
#include "app/AboutBox.h"
#include "app/SplashScreen.h"
#include "window/MainWindow.h"
#include "window/SettingsKeeper.h"
#include "window/UserSettings.h"

namespace vestrel {

namespace {

// A step right and down, where the screen has room for it, else up and left.
void PlaceBeside(QWidget& window) {
  constexpr QPoint kStep(32, 32);
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect placed = window.geometry();
  if (area.contains(placed.translated(kStep)))
    window.move(window.pos() + kStep);
  else if (area.contains(placed.translated(-kStep)))
    window.move(window.pos() - kStep);
}

}  // namespace

bool ShowsSplash(bool asked, const QString& settings_file) {
  if (!asked || settings_file.isEmpty()) return asked;
  return UserSettings(settings_file).Flag(UserSettings::kShowSplash).value_or(true);
}

std::unique_ptr<MainWindow> OpenWindows(const StartupPlan& plan, const StartupTrace& trace) {
  auto step = [trace](StartupStep done, QWidget* window) {
    if (trace) trace(done, window);
  };
  auto on_screen = [&plan](QWidget* window) {
    if (plan.on_screen) AfterFirstPaint(window, plan.on_screen);
  };

  std::unique_ptr<SplashScreen> splash;
  if (ShowsSplash(plan.splash, plan.settings_file)) {
    splash = std::make_unique<SplashScreen>(plan.splash_hold);
    on_screen(splash.get());
    splash->show();
    step(StartupStep::kSplashShown, splash.get());
    // Events keep flowing so that the splash paints and its bar moves; the
    // loop waits without spinning until the hold time is over.
    QEventLoop hold;
    QObject::connect(splash.get(), &SplashScreen::Finished, &hold, &QEventLoop::quit);
    hold.exec();
  }

  auto form = std::make_unique<MainWindow>(plan.script_path);
  if (!plan.settings_file.isEmpty()) new SettingsKeeper(*form, plan.settings_file);
  if (plan.beside) PlaceBeside(*form);
  if (!splash) on_screen(form.get());
  // The dialogs wait until the main window is on screen: nobody can ask for
  // them before, and making them first would keep the window from showing.
  AfterFirstPaint(form.get(), [step, window = form.get()] {
    auto* about = new AboutBox(window);
    window->SetAboutBox(about);
    step(StartupStep::kAboutCreated, about);
    step(StartupStep::kForm5Created, window->ParameterDialog());
  });
  form->show();
  step(StartupStep::kMainWindowShown, form.get());

  if (splash) {
    step(StartupStep::kSplashClosing, splash.get());
    splash->hide();
    splash.reset();
  }
  return form;
}

}  // namespace vestrel
