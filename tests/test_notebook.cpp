// Notebook pages made when first needed, by a turn to them, by asking for
// them or once the notebook is on screen: they stand where pages made at once
// stand, in the stack and in the tab order.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "actions/TabbedNotebook.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kPages = 4;

// A window with a field above and below a notebook whose pages hold two
// buttons each; `made` hears which pages are made, in order.
std::unique_ptr<QWidget> MakeWindow(bool later, QList<int>* made) {
  auto window = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window.get());
  auto add_field = [&](const QString& name) {
    auto* field = new QLineEdit(window.get());
    field->setObjectName(name);
    layout->addWidget(field);
  };
  add_field(u"above"_s);
  auto* notebook = new TabbedNotebook(3, window.get());
  notebook->setObjectName(u"notebook"_s);
  layout->addWidget(notebook);
  for (int i = 0; i < kPages; ++i) {
    auto make = [notebook, i, made] {
      auto* page = new QWidget(notebook);
      page->setObjectName(u"page%1"_s.arg(i));
      for (int b = 0; b < 2; ++b)
        (new QPushButton(page))->setObjectName(u"button%1.%2"_s.arg(i).arg(b));
      *made << i;
      return page;
    };
    const QString caption = u"tab%1"_s.arg(i);
    if (later)
      notebook->AddPage(make, caption);
    else
      notebook->AddPage(make(), caption);
  }
  add_field(u"below"_s);
  return window;
}

// What the Tab key goes through, all pages counted, shown or not.
QStringList TabOrder(QWidget* window) {
  QStringList order;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    const auto* button = qobject_cast<QAbstractButton*>(w);
    order << (w->objectName().isEmpty() && button ? button->text() : w->objectName());
  }
  return order;
}

}  // namespace

class NotebookTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pagesMadeLaterStandWhereTheyWouldHave() {
    QList<int> made_at_once;
    const auto at_once = MakeWindow(false, &made_at_once);
    QCOMPARE(made_at_once.size(), kPages);

    QList<int> made;
    const auto later = MakeWindow(true, &made);
    auto* notebook = later->findChild<TabbedNotebook*>();
    QCOMPARE(made, QList<int>{0});  // the current page
    QCOMPARE(notebook->count(), kPages);

    notebook->setCurrentIndex(2);
    QCOMPARE(made, (QList<int>{0, 2}));
    QCOMPARE(notebook->widget(1)->objectName(), u"page1"_s);
    QCOMPARE(made, (QList<int>{0, 2, 1}));
    QCOMPARE(notebook->currentIndex(), 2);
    QVERIFY(notebook->widget(2)->isVisibleTo(later.get()));
    QVERIFY(!notebook->widget(1)->isVisibleTo(later.get()));

    // The rest once the notebook has been drawn.
    later->show();
    QTRY_COMPARE(made, (QList<int>{0, 2, 1, 3}));
    for (int i = 0; i < kPages; ++i)
      QCOMPARE(notebook->widget(i)->objectName(), u"page%1"_s.arg(i));
    QCOMPARE(TabOrder(later.get()), TabOrder(at_once.get()));
    QCOMPARE(TabOrder(later.get()).mid(0, 4),
             (QStringList{u"above"_s, u"button0.0"_s, u"button0.1"_s, u"tab0"_s}));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::NotebookTest)
#include "test_notebook.moc"
