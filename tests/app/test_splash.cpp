// The splash screen: the arithmetic of its progress bar, its form, and that it
// stops ticking once it hides; and the outline that flies to and from it.

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/SplashProgress.h"
#include "app/SplashScreen.h"
#include "app/ZoomOutline.h"
#include "i18n/Language.h"
#include "ui/ProductSite.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vestrel {
namespace {

// Stage names the expected loading lines put after "Идёт загрузка": the function list is shown up
// to position 50 and the buttons after it.
const QString kFunctions = u"списка функций"_s;
const QString kButtons = u"кнопок"_s;

// The test platform cannot cut windows to shape, and says so at every step of
// a flight.
QtMessageHandler previous_handler = nullptr;
// Passes every message except the window-mask warning on to the handler that was installed before,
// so previous_handler must already be set when this is installed.
void DropMaskWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.contains(u"does not support setting window masks"_s))
    previous_handler(type, context, message);
}

// Starts from a default SplashProgress (position 0, no stage) and applies NextSplashProgress
// `ticks` times, so AfterTicks(0) is the bare "Идёт загрузка…" state.
SplashProgress AfterTicks(int ticks) {
  SplashProgress progress;
  for (int i = 0; i < ticks; ++i) progress = NextSplashProgress(progress);
  return progress;
}

}  // namespace

class SplashTest : public QObject {
  Q_OBJECT

 private slots:
  // Only exact halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2, and -2.5 gives
  // -2. 0.49 and 0.51 round as usual.
  void roundsHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("0.49") << 0.49 << 0.0;
    QTest::newRow("0.51") << 0.51 << 1.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
  }
  void roundsHalvesToEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundHalfToEven(value), rounded);
  }

  // Position stays 0 through tick 49 and reaches 50 at tick 99. The stage turns to buttons only
  // once position passes 50, as at tick 100 with position 51. From tick 149 on, the bar stays at
  // 100.
  void barFollowsTheTicks_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("line");
    QTest::newRow("before any tick") << 0 << 0 << QString() << u"Идёт загрузка…"_s;
    QTest::newRow("49: the step still rounds to 0")
        << 49 << 0 << kFunctions << u"Идёт загрузка списка функций…"_s;
    QTest::newRow("50: the step just above a half")
        << 50 << 1 << kFunctions << u"Идёт загрузка списка функций…"_s;
    QTest::newRow("99: exactly 50 keeps the stage")
        << 99 << 50 << kFunctions << u"Идёт загрузка списка функций…"_s;
    QTest::newRow("100: past 50") << 100 << 51 << kButtons << u"Идёт загрузка кнопок…"_s;
    QTest::newRow("149: full") << 149 << 100 << kButtons << u"Идёт загрузка кнопок…"_s;
    QTest::newRow("far beyond: stays full")
        << 100000 << 100 << kButtons << u"Идёт загрузка кнопок…"_s;
  }
  void barFollowsTheTicks() {
    QFETCH(int, ticks);
    QFETCH(int, position);
    QFETCH(QString, stage);
    QFETCH(QString, line);
    const SplashProgress progress = AfterTicks(ticks);
    QCOMPARE(progress.position, position);
    QCOMPARE(progress.stage, stage);
    QCOMPARE(LoadingLine(progress), line);
  }

  // Reaching exactly 50 from 49 keeps whatever stage came in, even kButtons, so the stage depends
  // on passing 50, not on reaching it.
  void stageStaysAsItWasAtExactlyFifty() {
    const SplashProgress next =
        NextSplashProgress({.step = 0.99, .position = 49, .stage = kButtons});
    QCOMPARE(next.position, 50);
    QCOMPARE(next.stage, kButtons);
  }

  void formHasItsShape() {
    SplashScreen splash;
    QCOMPARE(splash.size(), QSize(315, 269));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.isWindow());
    QCOMPARE(splash.cursor().shape(), Qt::BusyCursor);
    QCOMPARE(splash.windowTitle(), QString::fromUtf8(ApplicationTitle));

    // With no hold given, the hold is a single 4000 ms shot, and the bar is stepped every 1 ms by
    // a precise timer.
    QVERIFY(splash.HoldTimer()->isActive());
    QVERIFY(splash.HoldTimer()->isSingleShot());
    QCOMPARE(splash.HoldTimer()->interval(), 4000);
    QVERIFY(splash.StepTimer()->isActive());
    QCOMPARE(splash.StepTimer()->interval(), 1);
    QCOMPARE(splash.StepTimer()->timerType(), Qt::PreciseTimer);

    QCOMPARE(splash.ProgressBar()->geometry(), QRect(0, 250, 316, 19));
    QCOMPARE(splash.ProgressBar()->minimum(), 0);
    QCOMPARE(splash.ProgressBar()->maximum(), 100);
    QCOMPARE(splash.ProgressBar()->value(), 0);
    // One loading line, whole from the start: no dots and no gap before the stage.
    QCOMPARE(splash.StageText()->geometry(), QRect(5, 235, 305, 15));
    QCOMPARE(splash.StageText()->alignment(), Qt::AlignCenter);
    QCOMPARE(splash.StageText()->text(), u"Идёт загрузка…"_s);
    QVERIFY(!splash.findChild<QLabel*>(u"Label1"_s));
  }

  // The loading line is made in the chosen language at every tick; the line
  // above follows a change of language.
  void followsTheLanguage() {
    // The language choice is global. This test leaves it on Russian, and
    // barMovesUntilTheSplashHides expects the Russian line.
    ActiveLanguage::Instance().SetChoice(Language::English);
    QCOMPARE(LoadingLine({}), u"Loading…"_s);
    QCOMPARE(LoadingLine(AfterTicks(99)), u"Loading the function list…"_s);
    QCOMPARE(LoadingLine(AfterTicks(100)), u"Loading buttons…"_s);
    SplashScreen splash(10s);
    const auto* label2 = splash.findChild<QLabel*>(u"Label2"_s);
    QVERIFY(label2);
    QCOMPARE(label2->text(), u"Author: the Vestrel team"_s);
    QCOMPARE(splash.StageText()->text(), u"Loading…"_s);

    ActiveLanguage::Instance().SetChoice(Language::Russian);
    // The language change reaches the labels only after events run, so the checks that follow need
    // this first.
    QCoreApplication::processEvents();
    QCOMPARE(label2->text(), u"Автор программы: команда Vestrel"_s);
    // The label is resized to its new text, so the longer Russian line is not cut off.
    QCOMPARE(label2->size(), label2->sizeHint());
    QVERIFY(splash.StageText()->text().startsWith(u"Идёт загрузка"_s));
  }

  void barMovesUntilTheSplashHides() {
    SplashScreen splash(10s);
    splash.show();
    QTRY_VERIFY(splash.ProgressBar()->value() > 0);
    QCOMPARE(splash.StageText()->text(), u"Идёт загрузка списка функций…"_s);

    // Hiding stops the step timer. The bar is read and read again 30 ms later, which is about
    // thirty step intervals, to show that it no longer moves.
    splash.hide();
    QVERIFY(!splash.StepTimer()->isActive());
    const int stopped_at = splash.ProgressBar()->value();
    QTest::qWait(30);
    QCOMPARE(splash.ProgressBar()->value(), stopped_at);
  }

  void finishesOnceItsHoldIsOver() {
    SplashScreen splash(20ms);
    QSignalSpy finished(&splash, &SplashScreen::Finished);
    // The hold is 20 ms, and the 50 ms wait afterwards shows that Finished comes once, not again.
    QVERIFY(finished.wait());
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
  }

  void outlineFliesAndCleansUp() {
    // The handler goes in before Fly, because the flight warns about masks at each step, and it is
    // restored at the end.
    previous_handler = qInstallMessageHandler(DropMaskWarnings);
    const QRect from(100, 80, 315, 269);
    QPointer<ZoomOutline> outline = ZoomOutline::Fly(from, QRect(0, 0, 0, 0), 60ms);
    QVERIFY(outline);
    QVERIFY(outline->isVisible());
    QVERIFY(outline->windowFlags().testFlag(Qt::WindowTransparentForInput));
    QCOMPARE(outline->geometry(), from);
    // Only the frame is drawn: the middle of the rectangle stays see-through.
    QVERIFY(outline->mask().contains(QPoint(0, 0)));
    // The mask holds the corner but not the centre, so only the outline's edge takes part.
    QVERIFY(!outline->mask().contains(QRect(QPoint(0, 0), from.size()).center()));
    // After its 60 ms flight the outline deletes itself, which nulls the QPointer.
    QTRY_VERIFY(outline.isNull());
    qInstallMessageHandler(previous_handler);
  }
};

}  // namespace vestrel

// Widgets are built here, so the test needs a full QApplication rather than the guiless main.
QTEST_MAIN(vestrel::SplashTest)
#include "test_splash.moc"
