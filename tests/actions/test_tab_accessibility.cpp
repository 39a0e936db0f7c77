// The palette's tab strip as assistive technology sees it: a list of page
// tabs, the current one selected; and the keys that turn its pages.

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "actions/TabbedNotebook.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The expected tab order. Each caption is also the text of its page's label.
const QStringList kCaptions{u"Движение"_s, u"Главные"_s, u"Контроллеры"_s,
                            u"Очки"_s,     u"Экстра"_s,  u"Рисование"_s};

// The interfaces below `root` with `role`, depth first.
QList<QAccessibleInterface*> WithRole(QAccessibleInterface* root, QAccessible::Role role) {
  // A match is still searched below, so nested roles are found as well. Each parent comes before
  // its descendants.
  QList<QAccessibleInterface*> found;
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child->role() == role) found << child;
    found << WithRole(child, role);
  }
  return found;
}

// Which tabs say they are selected, as "1" and "0" in tab order.
QString Selected(const QList<QAccessibleInterface*>& tabs) {
  QString marks;
  // The result has one character per tab, so it can be compared against strings such as "100000".
  for (QAccessibleInterface* tab : tabs) marks += tab->state().selected ? u'1' : u'0';
  return marks;
}

}  // namespace

class TabAccessibilityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A fresh, shown notebook for each test, and cleanup destroys it, so page changes never carry
  // over between tests.
  void init() {
    notebook_ = std::make_unique<TabbedNotebook>(3);
    for (const QString& caption : kCaptions) notebook_->AddPage(new QLabel(caption), caption);
    notebook_->show();
  }
  void cleanup() { notebook_.reset(); }

  void stripIsAListOfPageTabs() {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(notebook_.get());
    QVERIFY(root);
    // The tabs must not be exposed as check boxes or radio buttons, only as page tabs under one
    // page tab list.
    QVERIFY(WithRole(root, QAccessible::CheckBox).isEmpty());
    QVERIFY(WithRole(root, QAccessible::RadioButton).isEmpty());
    const QList<QAccessibleInterface*> lists = WithRole(root, QAccessible::PageTabList);
    QCOMPARE(lists.size(), 1);
    const QList<QAccessibleInterface*> tabs = WithRole(lists.first(), QAccessible::PageTab);
    QCOMPARE(tabs.size(), kCaptions.size());
    // Comparing the direct child count checks that the tabs sit directly under the list, with
    // nothing between them.
    QCOMPARE(lists.first()->childCount(), kCaptions.size());
    QStringList names;
    for (QAccessibleInterface* tab : tabs) {
      names << tab->text(QAccessible::Name);
      QCOMPARE(tab->parent(), lists.first());
      QVERIFY(tab->state().selectable);
      QVERIFY(tab->state().focusable);
    }
    QCOMPARE(names, kCaptions);
    // The first page starts selected. Setting index 4 must move the mark to the fifth tab alone.
    QCOMPARE(Selected(tabs), u"100000"_s);

    notebook_->setCurrentIndex(4);
    QCOMPARE(Selected(tabs), u"000010"_s);

    // Pressing a tab through its accessible action shows its page.
    QAccessibleActionInterface* press = tabs.at(2)->actionInterface();
    QVERIFY(press);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing tab 2 from index 4 must make it current and the only selected tab.
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(notebook_->currentIndex(), 2);
    QCOMPARE(Selected(tabs), u"001000"_s);
  }

  void keysTurnThePages() {
    const QList<QAccessibleInterface*> tabs =
        WithRole(QAccessible::queryAccessibleInterface(notebook_.get()), QAccessible::PageTab);
    auto* tab = static_cast<QWidget*>(tabs.at(1)->object());
    // Space on tab 1 selects it, and Ctrl+Tab moves on to 2. Three Ctrl+Shift+Backtab presses then
    // go 2, 1, 0 and wrap to 5, the last page.
    QTest::keyClick(tab, Qt::Key_Space);
    QCOMPARE(notebook_->currentIndex(), 1);
    QTest::keyClick(tab, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(notebook_->currentIndex(), 2);
    QTest::keyClick(tab, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(tab, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(tab, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(notebook_->currentIndex(), 5);
    QCOMPARE(Selected(tabs), u"000001"_s);
  }

 private:
  // Owned here, created in init and released in cleanup.
  std::unique_ptr<TabbedNotebook> notebook_;
};

}  // namespace vestrel

// QTEST_MAIN supplies main. The moc include is needed for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(vestrel::TabAccessibilityTest)
#include "test_tab_accessibility.moc"
