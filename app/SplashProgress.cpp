#include "app/SplashProgress.h"

#include <algorithm>
#include <cmath>

#include "i18n/Tr.h"

namespace vestrel {
namespace {

constexpr double kStepGrowth = 0.01;
constexpr double kBarMinimum = 0;
constexpr double kBarMaximum = 100;
constexpr int kStageTurn = 50;  // the bar position at which the stage text changes

}  // namespace

double RoundHalfToEven(double value) {
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

QString LoadingLine(const SplashProgress& progress) {
  if (progress.stage.isEmpty()) return Tr("Идёт загрузка…");
  return Tr("Идёт загрузка %1…").arg(Shown(progress.stage));
}

SplashProgress NextSplashProgress(const SplashProgress& progress) {
  SplashProgress next = progress;
  // Plain double addition on purpose: its rounding error decides at which
  // tick the bar starts to move, and the splash should move as it always has.
  next.step += kStepGrowth;
  // Clamped in floating point first, so that a step grown huge cannot
  // overflow the integer position.
  next.position = static_cast<int>(
      std::clamp(progress.position + RoundHalfToEven(next.step), kBarMinimum, kBarMaximum));
  if (next.position < kStageTurn) {
    next.stage = Ui("списка функций");
  } else if (next.position > kStageTurn) {
    next.stage = Ui("кнопок");
  }
  return next;
}

}  // namespace vestrel
