#include "app/SplashScreen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "ui/SvgPicture.h"
#include "app/ZoomOutline.h"
#include "ui/ProductSite.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vestrel {
namespace {

constexpr QSize kClientSize(315, 269);

QFont LabelFont() {
  const QString family = u"Comic Sans MS"_s;
  // Where Comic Sans is missing, font matching tends to pick a calligraphic
  // face in its place; the plain default font reads better. Asking the font
  // list, rather than a font, spares loading the face that would stand in.
  QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QFont();
  font.setPixelSize(11);
  return font;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QPoint& place, const QFont& font,
                  QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->move(place);
  label->adjustSize();
  return label;
}

// The program's version under its name, drawn as the name is: orange with a
// dark edge, right-aligned to the end of the name.
class VersionMark : public QWidget {
 public:
  explicit VersionMark(QWidget* parent) : QWidget(parent) {
    setObjectName(u"VersionMark"_s);
    setAccessibleName(QString::fromUtf8(ProgramVersion));
    font_.setBold(true);
    font_.setPixelSize(21);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainterPath path;
    path.addText(0, 0, font_, QString::fromUtf8(ProgramVersion));
    const QRectF bounds = path.boundingRect();
    path.translate(width() - 3 - bounds.right(), (height() - bounds.height()) / 2 - bounds.top());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(QColor(0x16, 0x3A, 0x73), 4, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
    painter.fillPath(path, QColor(0xF0, 0x8A, 0x22));
  }

 private:
  QFont font_;
};

}  // namespace

SplashScreen::SplashScreen(std::chrono::milliseconds hold)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(u"Zastavka"_s);
  // No title bar shows it, but task switchers list the window under it.
  setWindowTitle(QString::fromUtf8(ApplicationTitle));
  setFixedSize(kClientSize);
  setCursor(Qt::BusyCursor);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed(QPoint(0, 0), kClientSize);
    placed.moveCenter(screen->geometry().center());
    move(placed.topLeft());
  }

  auto* image1 = new SvgPicture(u":/pictures/splash.svg"_s, SvgPicture::Fit::kStretch, this);
  image1->setObjectName(u"Image1"_s);
  image1->setGeometry(0, 0, 316, 271);
  (new VersionMark(this))->setGeometry(196, 186, 100, 30);

  const QFont font = LabelFont();
  label2_ = MakeLabel(u"Label2"_s, QString(), QPoint(85, 5), font, this);
  SetShown(label2_, "text", Ui("Автор программы: команда Vestrel"));
  label2_->adjustSize();
  // One line with the stage in it, so that no font leaves a gap before it.
  label3_ = MakeLabel(u"Label3"_s, LoadingLine(progress_), QPoint(5, 235), font, this);
  label3_->setFixedSize(305, 15);
  label3_->setAlignment(Qt::AlignCenter);

  progress_bar1_ = new QProgressBar(this);
  progress_bar1_->setObjectName(u"ProgressBar1"_s);
  progress_bar1_->setGeometry(0, 250, 316, 19);
  progress_bar1_->setRange(0, 100);
  progress_bar1_->setValue(0);
  progress_bar1_->setTextVisible(false);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(u"Timer1"_s);
  timer1_->setSingleShot(true);
  timer1_->setInterval(hold);
  connect(timer1_, &QTimer::timeout, this, &SplashScreen::EndHold);
  timer1_->start();

  // The bar is meant to move as fast as the system's timers allow; a coarse
  // timer would make it crawl.
  timer2_ = new QTimer(this);
  timer2_->setObjectName(u"Timer2"_s);
  timer2_->setTimerType(Qt::PreciseTimer);
  timer2_->setInterval(1ms);
  connect(timer2_, &QTimer::timeout, this, &SplashScreen::AdvanceProgress);
  timer2_->start();
}

void SplashScreen::EndHold() { emit Finished(); }

void SplashScreen::AdvanceProgress() {
  progress_ = NextSplashProgress(progress_);
  progress_bar1_->setValue(progress_.position);
  label3_->setText(LoadingLine(progress_));
}

void SplashScreen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  label2_->adjustSize();
  label3_->setText(LoadingLine(progress_));
}

QRect SplashScreen::CornerDot() const {
  const QScreen* shown_on = screen();
  return QRect(shown_on ? shown_on->geometry().topLeft() : QPoint(0, 0), QSize(0, 0));
}

void SplashScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous() && ZoomOutline::Supported())
    ZoomOutline::Fly(CornerDot(), frameGeometry());
}

void SplashScreen::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous()) return;
  // Once the splash is gone the bar must stop ticking: an idle program uses no CPU.
  timer2_->stop();
  if (ZoomOutline::Supported()) ZoomOutline::Fly(frameGeometry(), CornerDot());
}

}  // namespace vestrel
