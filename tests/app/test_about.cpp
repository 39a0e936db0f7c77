// The About box: its form and credits, the site link under the mouse and the
// keyboard, and the ways it closes.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "app/AboutBox.h"
#include "i18n/Language.h"
#include "ui/LinkLabel.h"
#include "ui/ProductSite.h"
#include "ui/ShellOpen.h"

using namespace Qt::StringLiterals;

namespace vestrel {

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    opened_.clear();
    SetShellOpenForTesting([this](const QUrl& url) {
      opened_ << url.toString();
      return true;
    });
  }
  void cleanup() { SetShellOpenForTesting({}); }

  void hasItsForm() {
    AboutBox about;
    QCOMPARE(about.objectName(), u"About"_s);
    QCOMPARE(about.windowTitle(), u"О программе..."_s);
    QCOMPARE(about.size(), QSize(501, 251));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    const QString site = QString::fromLatin1(ProductSiteAddress);
    QCOMPARE(about.SiteLink()->text(), site);
    QCOMPARE(about.SiteLink()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(about.SiteLink()->font().bold());
    QVERIFY(!about.SiteLink()->font().underline());

    const QStringList credits = about.CreditsView()->toPlainText().split(u'\n');
    QCOMPARE(credits.size(), 9);
    QCOMPARE(credits.mid(0, 3), QStringList({u"Vestrel"_s, u"v1.0.1"_s, u"Автор программы:"_s}));
    QCOMPARE(credits.at(4), u"URL:  "_s + site);
    QVERIFY(credits.at(5).startsWith(u"E-mail:"_s));
    QCOMPARE(credits.mid(6, 2), QStringList({QString(), u"Спасибо за помощь:"_s}));
    QVERIFY(about.CreditsView()->isReadOnly());
    QVERIFY(!about.CreditsView()->isEnabled());

    QCOMPARE(about.OkButton()->text(), u"OK"_s);
    QVERIFY(!about.OkButton()->icon().isNull());
  }

  // A box made before the language changes follows it: its title, the line
  // above the link, sized to its new text, and the credits.
  void followsTheLanguage() {
    AboutBox about;
    const auto* label1 = about.findChild<QLabel*>(u"Label1"_s);
    QVERIFY(label1);
    ActiveLanguage::Instance().SetChoice(Language::English);
    QCoreApplication::processEvents();
    QCOMPARE(about.windowTitle(), u"About..."_s);
    QCOMPARE(label1->text(), u"You can always find new versions of the program at:"_s);
    QCOMPARE(label1->size(), label1->sizeHint());
    QStringList credits = about.CreditsView()->toPlainText().split(u'\n');
    QCOMPARE(credits.at(2), u"Author:"_s);
    QCOMPARE(credits.at(7), u"With thanks to:"_s);

    ActiveLanguage::Instance().SetChoice(Language::Russian);
    QCoreApplication::processEvents();
    QCOMPARE(about.windowTitle(), u"О программе..."_s);
    QCOMPARE(label1->text(), u"Новые версии программы вы всегда найдёте на сайте:"_s);
    QCOMPARE(label1->size(), label1->sizeHint());
    credits = about.CreditsView()->toPlainText().split(u'\n');
    QCOMPARE(credits, AboutBox::Credits());
    QCOMPARE(credits.at(2), u"Автор программы:"_s);
  }

  void opensAtItsPlaceEveryTime() {
    AboutBox about;
    about.show();
    QCOMPARE(about.pos(), AboutBox::kPlace);
    about.move(20, 20);
    about.accept();
    about.show();
    QCOMPARE(about.pos(), AboutBox::kPlace);
  }

  void linkFollowsTheMouseAndOpensTheSite() {
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    LinkLabel* link = about.SiteLink();

    QTest::mouseMove(link);
    QTRY_VERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    QTest::mouseMove(&about, QPoint(5, 240));
    QTRY_VERIFY(!link->font().underline());
    QVERIFY(link->font().bold());

    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened_, QStringList({QString::fromLatin1(ProductSiteAddress)}));
    QVERIFY(about.isVisible());
  }

  void keyboardReachesTheLinkAndClosesTheBox() {
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), about.OkButton());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.SiteLink());
    QTest::keyClick(about.SiteLink(), Qt::Key_Return);
    QTest::keyClick(about.SiteLink(), Qt::Key_Space);
    QCOMPARE(opened_.size(), 2);
    QVERIFY(about.isVisible());

    QTest::keyClick(about.SiteLink(), Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Rejected));

    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    about.OkButton()->setFocus();
    QTest::keyClick(about.OkButton(), Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

 private:
  QStringList opened_;
};

}  // namespace vestrel

QTEST_MAIN(vestrel::AboutTest)
#include "test_about.moc"
