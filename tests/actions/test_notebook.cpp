// Notebook pages made when first needed, by a turn to them, by asking for
// them or once the notebook is on screen: they stand where pages made at once
// stand, in the stack and in the tab order. The palette's notebook from the
// keyboard: F6's FocusPage, the keys that turn the pages, Esc; its logos
// hidden and shown; its size in a scroll area.

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "actions/Palette.h"
#include "actions/PalettePage.h"
#include "actions/TabButton.h"
#include "actions/TabbedNotebook.h"
#include "ui/SvgArt.h"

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

// A window as the main window has it: an editor beside the palette's
// notebook, the first page made at once, the others later.
struct PaletteWindow {
  QWidget window;
  QLineEdit* editor;
  TabbedNotebook* notebook;

  PaletteWindow() {
    auto* layout = new QVBoxLayout(&window);
    editor = new QLineEdit(&window);
    editor->setObjectName(u"editor"_s);
    layout->addWidget(editor);
    notebook = new TabbedNotebook(3, &window);
    layout->addWidget(notebook);
    for (const Tab& tab : PaletteTabs()) {
      auto make = [this, &tab] { return new PalettePage(tab, u"https://example.org"_s, notebook); };
      if (notebook->count() == 0)
        notebook->AddPage(make(), tab.caption);
      else
        notebook->AddPage(make, tab.caption);
    }
  }

  // Shown, active, the focus in the editor.
  bool Show() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    editor->setFocus();
    return QApplication::focusWidget() == editor;
  }

  PalettePage* Page(int index) const { return qobject_cast<PalettePage*>(notebook->widget(index)); }
  PaletteIcon* Icon(int page, int place) const {
    return Page(page)->IconsInReadingOrder().at(place);
  }
};

// The focus widget's name, or "-".
QString Focused() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : u"-"_s;
}

// Presses `key` where the focus is.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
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

  // F6: the first icon of the page shown, or the one last focused on it; the
  // page keys carry the focus along, each page keeping its own last icon.
  void focusPageRemembersTheLastIconOfEachPage() {
    PaletteWindow w;
    QVERIFY(w.Show());
    w.notebook->FocusPage();
    QCOMPARE(Focused(), w.Icon(0, 0)->objectName());
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Right);
    QCOMPARE(Focused(), w.Icon(0, 3)->objectName());

    // Away to the editor and back.
    w.editor->setFocus();
    QCOMPARE(Focused(), u"editor"_s);
    w.notebook->FocusPage();
    QCOMPARE(Focused(), w.Icon(0, 3)->objectName());

    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), 1);
    QCOMPARE(Focused(), w.Icon(1, 0)->objectName());
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(Focused(), w.Icon(1, 2)->objectName());

    Press(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), 0);
    QCOMPARE(Focused(), w.Icon(0, 3)->objectName());
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), 1);
    QCOMPARE(Focused(), w.Icon(1, 2)->objectName());
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.notebook->currentIndex(), 0);
    QCOMPARE(Focused(), w.Icon(0, 3)->objectName());

    // A page turned to from elsewhere, then F6.
    w.editor->setFocus();
    w.notebook->setCurrentIndex(1);
    QCOMPARE(Focused(), u"editor"_s);  // the editor keeps the focus
    w.notebook->FocusPage();
    QCOMPARE(Focused(), w.Icon(1, 2)->objectName());
    w.notebook->setCurrentIndex(4);  // never focused: its first icon
    w.notebook->FocusPage();
    QCOMPARE(Focused(), w.Icon(4, 0)->objectName());
  }

  // The page keys wrap around both ways, and bring the focus from a tab to
  // the new page's icon; without the focus in the palette they only turn.
  void pageKeysTurnAndWrap() {
    PaletteWindow w;
    QVERIFY(w.Show());
    const int last = w.notebook->count() - 1;
    w.notebook->FocusPage();
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), last);
    QCOMPARE(Focused(), w.Icon(last, 0)->objectName());
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), 0);
    QCOMPARE(Focused(), w.Icon(0, 0)->objectName());

    // From a tab of the strip.
    TabButton* tab = w.notebook->findChildren<TabButton*>().at(1);
    QCOMPARE(tab->text(), w.notebook->tabText(1));
    tab->setFocus();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), 1);
    QCOMPARE(Focused(), w.Icon(1, 0)->objectName());

    // Plain Page Down, or with Shift as well, is not a page key.
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.notebook->currentIndex(), 1);

    // Keys sent while the editor has the focus leave it there.
    w.editor->setFocus();
    QTest::keyClick(w.notebook, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(w.notebook->currentIndex(), 2);
    QCOMPARE(Focused(), u"editor"_s);
  }

  // A page turned with the mouse while an icon had the focus: the focus goes
  // to the new page rather than to whatever follows in the window.
  void focusFollowsAPageTurnedByTheMouse() {
    PaletteWindow w;
    QVERIFY(w.Show());
    w.notebook->FocusPage();
    Press(Qt::Key_End);
    const QString last_on_first = Focused();
    auto* tab = w.notebook->findChildren<TabButton*>().at(2);
    QTest::mouseClick(tab, Qt::LeftButton);
    QCOMPARE(w.notebook->currentIndex(), 2);
    QCOMPARE(Focused(), w.Icon(2, 0)->objectName());
    QTest::mouseClick(w.notebook->findChildren<TabButton*>().at(0), Qt::LeftButton);
    QCOMPARE(Focused(), last_on_first);
  }

  void escapeAsksToLeave() {
    PaletteWindow w;
    QVERIFY(w.Show());
    QSignalSpy leave(w.notebook, &TabbedNotebook::LeaveRequested);
    w.notebook->FocusPage();
    Press(Qt::Key_Right);
    Press(Qt::Key_Escape);
    QCOMPARE(leave.count(), 1);
    // From a tab as well; Shift+Esc is not the key.
    w.notebook->findChildren<TabButton*>().at(0)->setFocus();
    Press(Qt::Key_Escape);
    QCOMPARE(leave.count(), 2);
    Press(Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(leave.count(), 2);
  }

  // Hidden logos: on the pages there are and on those made later, the
  // background down to the page's bottom; shown again, the strip is back.
  void logosHideAndShowOnEveryPage() {
    PaletteWindow w;
    w.window.resize(320, 700);
    QVERIFY(w.Show());
    QVERIFY(w.notebook->LogosVisible());
    w.notebook->setCurrentIndex(1);  // made now; 2 to 5 are still to come
    w.notebook->SetLogosVisible(false);
    QVERIFY(!w.notebook->LogosVisible());

    auto check = [&](int index, bool shown) {
      PalettePage* page = w.Page(index);
      QVERIFY(page);
      w.notebook->setCurrentIndex(index);
      QCOMPARE(page->LogoVisible(), shown);
      QCOMPARE(page->Logo()->isVisible(), shown);
      const Tab& tab = PaletteTabs()[std::size_t(index)];
      // Below the lowest group, the page is its background stretched over
      // what the logo leaves, and then the logo.
      const QSize size = page->size();
      const int background = size.height() - (shown ? kLogoHeight : 0);
      QImage expected(size, QImage::Format_ARGB32_Premultiplied);
      expected.fill(page->palette().window().color());
      {
        QPainter painter(&expected);
        PaintSvgStretched(painter, tab.background, QSizeF(kPageWidth, kBackgroundHeight),
                          QRectF(0, 0, size.width(), background));
        if (shown) PaintSvg(painter, tab.logo, QRectF(0, background, size.width(), kLogoHeight));
      }
      const QImage grabbed =
          page->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const int content = page->minimumSizeHint().height() - (shown ? kLogoHeight : 0);
      QVERIFY2(size.height() > content + 40, qPrintable(QString::number(size.height())));
      const QRect below(0, content, size.width(), size.height() - content);
      QCOMPARE(grabbed.copy(below), expected.copy(below));
    };
    for (int i = 0; i < w.notebook->count(); ++i) check(i, false);
    w.notebook->SetLogosVisible(true);
    for (int i = 0; i < w.notebook->count(); ++i) check(i, true);

    // A page made after the logos were hidden is made without its strip.
    PaletteWindow later;
    later.notebook->SetLogosVisible(false);
    QVERIFY(!later.Page(3)->LogoVisible());
    QVERIFY(!later.Page(3)->Logo()->isVisibleTo(later.Page(3)));
  }

  // Its natural size: every group and the whole logo fit, so that in a
  // scroll area that resizes it the palette scrolls instead of squeezing;
  // without the logos it needs that much less.
  void naturalSizeInAScrollArea() {
    PaletteWindow w;
    int content = 0;  // the deepest page, down to its lowest group
    for (int i = 0; i < w.notebook->count(); ++i) {
      const PalettePage* page = w.Page(i);
      int bottom = 0;
      for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != page->Logo()) bottom = std::max(bottom, child->geometry().bottom() + 1);
      content = std::max(content, bottom);
      QCOMPARE(page->minimumSizeHint().width(), kPageWidth);
      QVERIFY(page->minimumSizeHint().height() >= bottom + kLogoHeight);
      QCOMPARE(page->sizeHint(), page->minimumSizeHint());
    }
    const QSize natural = w.notebook->minimumSizeHint();
    QVERIFY(natural.height() >= content + kLogoHeight);
    QVERIFY(natural.height() < content + kLogoHeight + 100);  // and not much more
    QVERIFY(w.notebook->sizeHint().height() >= natural.height());

    QScrollArea area;
    area.setWidgetResizable(true);
    auto* notebook = new TabbedNotebook(3);
    for (const Tab& tab : PaletteTabs())
      notebook->AddPage(new PalettePage(tab, u"https://example.org"_s), tab.caption);
    notebook->setFixedWidth(300);
    area.setWidget(notebook);
    area.resize(320, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTRY_COMPARE(notebook->height(), notebook->minimumSizeHint().height());
    QVERIFY(area.verticalScrollBar()->maximum() > 0);
    auto* first = qobject_cast<PalettePage*>(notebook->widget(0));
    QVERIFY(first->Logo()->geometry().top() >= first->minimumSizeHint().height() - kLogoHeight);

    // Without logos it is that much shorter; in a tall area it fills it.
    const int with_logos = notebook->minimumSizeHint().height();
    notebook->SetLogosVisible(false);
    QTRY_COMPARE(notebook->height(), with_logos - kLogoHeight);
    area.resize(320, 900);
    QTRY_COMPARE(notebook->height(), area.viewport()->height());
    QCOMPARE(area.verticalScrollBar()->maximum(), 0);
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::NotebookTest)
#include "test_notebook.moc"
