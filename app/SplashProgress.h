#pragma once

#include <QString>

namespace vestrel {

// What the splash screen's bar and stage label show. The numbers are
// cosmetic: nothing is loaded while they move.
struct SplashProgress {
  double step = 0.0;  // SplashStep: grows by a hundredth at every tick
  int position = 0;   // the bar, kept within 0..100
  QString stage;      // what is said to load, in Russian; empty until the first tick
};

// The line under the picture (Label3) in the chosen language: "Идёт
// загрузка…", then with the stage, e.g. "Идёт загрузка кнопок…".
QString LoadingLine(const SplashProgress& progress);

// Rounds to the nearest integer, a half going to the even neighbour,
// whatever rounding mode the floating-point unit happens to be in.
double RoundHalfToEven(double value);

// One tick of the splash screen's fast timer.
SplashProgress NextSplashProgress(const SplashProgress& progress);

}  // namespace vestrel
