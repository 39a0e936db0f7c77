#pragma once

#include <QWidget>
#include <chrono>

#include "app/SplashProgress.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace vestrel {

// The splash screen (form TZastavka, object Zastavka) shown for a few seconds while the program
// starts.
class SplashScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kHold{4000};

  // The splash stays up for `hold`, counted from its creation.
  explicit SplashScreen(std::chrono::milliseconds hold = kHold);

  QLabel* StageText() const { return label3_; }
  QProgressBar* ProgressBar() const { return progress_bar1_; }
  QTimer* HoldTimer() const { return timer1_; }
  QTimer* StepTimer() const { return timer2_; }

 signals:
  // The hold time is over.
  void Finished();

 protected:
  void changeEvent(QEvent* event) override;    // the labels in another language
  void showEvent(QShowEvent* event) override;  // FormShow: the opening flight
  void hideEvent(QHideEvent* event) override;  // FormHide: the closing flight

 private:
  void EndHold();          // Timer1Timer: the hold time is over
  void AdvanceProgress();  // Timer2Timer: the bar's next step and stage
  QRect CornerDot() const;

  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QProgressBar* progress_bar1_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
  SplashProgress progress_;
};

}  // namespace vestrel
