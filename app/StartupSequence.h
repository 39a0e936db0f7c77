#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "app/SplashScreen.h"

class QWidget;

namespace vestrel {

class MainWindow;

// How the windows come up.
struct StartupPlan {
  QString script_path;  // loaded by the main window; empty for none
  bool splash = true;   // the command line's word; the user's settings may turn it off
  bool beside = false;  // the window opens a step right of and below its usual place
  std::chrono::milliseconds splash_hold = SplashScreen::kHold;
  QString settings_file = {};  // the INI file that keeps the user's settings; empty: none kept
  // Called from the event loop once the first window, splash or main, has
  // been painted; may be empty.
  std::function<void()> on_screen = {};
};

// Whether a start shows the splash screen: the command line asks for it and
// the user's settings in `settings_file`, if any, do not turn it off.
bool ShowsSplash(bool asked, const QString& settings_file);

// The moments of start-up, in the order they happen.
enum class StartupStep {
  kSplashShown,      // the window is the splash screen
  kMainWindowShown,  // the main window, its script loaded
  kSplashClosing,    // the splash, about to be hidden and destroyed
  kAboutCreated,     // the About box, once the main window is on screen
  kForm5Created,     // the parameter dialog, right after it
};

// Lets an observer follow start-up; `window` is the one the step concerns.
// The last steps come from the event loop after OpenWindows has returned, so
// the observer must stay valid while the main window lives.
using StartupTrace = std::function<void(StartupStep step, QWidget* window)>;

// Brings the program's windows up in their fixed order and returns the main
// window, which owns the About box and the parameter dialog. The splash
// screen, if any, is held for its time with events being processed, and is
// gone again when this returns. The caller runs the event loop, which makes
// the dialogs once the main window has been painted.
std::unique_ptr<MainWindow> OpenWindows(const StartupPlan& plan, const StartupTrace& trace = {});

}  // namespace vestrel
