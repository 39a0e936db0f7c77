#include "app/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "ui/PixelFont.h"
#include "ui/SvgPicture.h"
#include "ui/LinkLabel.h"
#include "ui/ProductSite.h"
#include "ui/ShellOpen.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr QSize kClientSize(501, 251);

QFont BoldFont() {
  QFont font = PixelFont(13);
  font.setBold(true);
  return font;
}

QString SiteAddress() { return QString::fromLatin1(ProductSiteAddress); }

}  // namespace

QStringList AboutBox::Credits() {
  return {
      u"Vestrel"_s,
      QString::fromLatin1(ProgramVersion),
      Tr("Автор программы:"),
      Tr("команда Vestrel"),
      u"URL:  "_s + SiteAddress(),
      u"E-mail:vestrel@example.org"_s,
      QString(),
      Tr("Спасибо за помощь:"),
      Tr("Анне, Борису, Вере, Глебу"),
  };
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(u"About"_s);
  SetShown(this, "windowTitle", Ui("О программе..."));
  setFont(PixelFont(12));
  setFixedSize(kClientSize);

  auto* bevel1 = new QFrame(this);
  bevel1->setObjectName(u"Bevel1"_s);
  bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel1->setGeometry(5, 5, 191, 166);

  auto* icon1 = new SvgPicture(u":/pictures/splash.svg"_s, SvgPicture::Fit::kKeepAspect, this);
  icon1->setObjectName(u"Icon1"_s);
  icon1->setGeometry(10, 10, 181, 156);

  label1_ = new QLabel(this);
  label1_->setObjectName(u"Label1"_s);
  label1_->setFont(BoldFont());
  SetShown(label1_, "text", Ui("Новые версии программы вы всегда найдёте на сайте:"));
  label1_->move(45, 175);
  label1_->adjustSize();

  label2_ = new LinkLabel(SiteAddress(), this);
  label2_->setObjectName(u"Label2"_s);
  label2_->setFont(BoldFont());
  QPalette link_colours = label2_->palette();
  link_colours.setColor(QPalette::WindowText, Qt::blue);
  label2_->setPalette(link_colours);
  // The given width suits the classic font; a wider substitute font must not
  // cut the address off.
  QFont underlined = label2_->font();
  underlined.setUnderline(true);
  const int text_width = QFontMetrics(underlined).horizontalAdvance(label2_->text()) + 2;
  label2_->setGeometry(140, 195, std::max(196, text_width), 16);
  label2_->setFixedSize(label2_->size());
  connect(label2_, &LinkLabel::Clicked, this, &AboutBox::OpenProductSite);

  memo1_ = new QPlainTextEdit(this);
  memo1_->setObjectName(u"Memo1"_s);
  memo1_->setGeometry(200, 5, 295, 166);
  memo1_->setFont(BoldFont());
  memo1_->setPlainText(Credits().join(u'\n'));
  memo1_->setReadOnly(true);
  memo1_->setEnabled(false);
  // Disabled so that it never takes the focus, yet the credits stay readable
  // on the menu-coloured background.
  QPalette memo_colours = memo1_->palette();
  memo_colours.setColor(QPalette::Disabled, QPalette::Base,
                        memo_colours.color(QPalette::Active, QPalette::Window));
  memo_colours.setColor(QPalette::Disabled, QPalette::Text,
                        memo_colours.color(QPalette::Active, QPalette::WindowText));
  memo1_->setPalette(memo_colours);

  bit_btn1_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"OK"_s, this);
  bit_btn1_->setObjectName(u"BitBtn1"_s);
  bit_btn1_->setGeometry(201, 222, 75, 25);
  bit_btn1_->setDefault(true);
  connect(bit_btn1_, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(bit_btn1_, label2_);
  bit_btn1_->setFocus();
}

void AboutBox::OpenProductSite() { ShellOpen(SiteAddress(), this); }

void AboutBox::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  label1_->adjustSize();
  memo1_->setPlainText(Credits().join(u'\n'));
}

void AboutBox::showEvent(QShowEvent* event) {
  // Every opening starts at the same place, even after the user moved the box.
  if (!event->spontaneous()) move(kPlace);
  QDialog::showEvent(event);
}

}  // namespace vestrel
