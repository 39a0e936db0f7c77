// The palette pages as a whole: every icon wired to an action, drawn with
// its own artwork, inside its group's frame and clear of every other icon;
// and a page from the keyboard: the icons' reading order, the arrow keys,
// Enter and Space, the focus frame; the palette's and the parameter dialog's
// texts in the chosen language.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cmath>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/PalettePage.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "actions/ScriptActions.h"
#include "actions/TabbedNotebook.h"
#include "editor/ActiveGameMaker.h"
#include "i18n/Language.h"
#include "ui/RenderedArt.h"
#include "ui/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QStringList Names(const QList<PaletteIcon*>& icons) {
  QStringList names;
  for (const PaletteIcon* icon : icons) names << icon->objectName();
  return names;
}

QString Focused() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : u"-"_s;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A page beside an editor, wired as the main window wires it: a click runs
// the icon's action into the editor, through the parameter dialog if need be.
struct PageWindow {
  QWidget window;
  QPlainTextEdit* editor;
  PalettePage* page;
  ParameterDialog* dialog;

  explicit PageWindow(const Tab& tab) {
    auto* layout = new QHBoxLayout(&window);
    editor = new QPlainTextEdit(&window);
    editor->setObjectName(u"editor"_s);
    layout->addWidget(editor);
    page = new PalettePage(tab, u"https://example.org"_s, &window);
    layout->addWidget(page);
    dialog = new ParameterDialog(editor, &window);
    QObject::connect(page, &PalettePage::ActionClicked, &window, [this](const QString& id) {
      RunAction(*FindAction(id, ActiveVersion()), *dialog, *editor);
    });
  }

  bool Show() {
    window.resize(700, 600);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    editor->setFocus();
    return QApplication::focusWidget() == editor;
  }

  PaletteIcon* Icon(const QString& name) const { return page->findChild<PaletteIcon*>(name); }
};

}  // namespace

class PaletteTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void iconsSitInTheirFramesWithoutOverlap() {
    QSet<QString> names;
    for (const Tab& tab : PaletteTabs()) {
      QList<QRect> placed;
      for (const Group& group : tab.groups) {
        QVERIFY2(!group.captions.empty(), qPrintable(tab.caption));
        for (const IconPlace& icon : group.icons) {
          const QString where = tab.caption + u' ' + icon.name;
          QVERIFY2(FindAction(icon.action, ActiveVersion()),
                   qPrintable(where + u" runs no action"_s));
          QVERIFY2(!names.contains(icon.name), qPrintable(where + u" is named twice"_s));
          names.insert(icon.name);
          QVERIFY2(icon.size == QSize(24, 24) || icon.size == QSize(24, 25), qPrintable(where));
          const QRect rect(icon.pos, icon.size);
          QVERIFY2(group.frame.contains(rect), qPrintable(where + u" leaves its frame"_s));
          for (const QRect& other : placed)
            QVERIFY2(!rect.intersects(other), qPrintable(where + u" overlaps another icon"_s));
          placed << rect;
        }
      }
    }
  }

  void everyActionHasOneHomeAndItsOwnArtwork() {
    QSet<QString> script_ids;
    for (const Action& action : ScriptActions()) script_ids.insert(action.id);
    QHash<QString, int> icons_of;
    for (const Tab& tab : PaletteTabs())
      for (const Group& group : tab.groups)
        for (const IconPlace& icon : group.icons) ++icons_of[icon.action];

    // Six pages offer 124 actions between them.
    QCOMPARE(PaletteTabs().size(), std::size_t(6));
    QCOMPARE(AllActions(ActiveVersion()).size(), std::size_t(124));
    QHash<QString, QString> artwork_of;
    for (const Action& action : AllActions(ActiveVersion())) {
      QVERIFY2(!action.description.isEmpty(), qPrintable(action.id));
      // A page's own action has exactly one icon; the script group stands on five pages.
      QCOMPARE(icons_of.value(action.id), script_ids.contains(action.id) ? 5 : 1);
      QVERIFY2(QFile::exists(action.icon), qPrintable(action.id + u' ' + action.icon));
      QSvgRenderer renderer(action.icon);
      QVERIFY2(renderer.isValid(), qPrintable(action.icon));
      QVERIFY2(!artwork_of.contains(action.icon),
               qPrintable(action.id + u" shares its picture with "_s + artwork_of[action.icon]));
      artwork_of[action.icon] = action.id;
    }
  }

  // The start reads the pictures on a worker thread while the window is
  // built, and draws there what the first window shows; showing them at once,
  // racing the worker, gives what a renderer of their own gives, and so does
  // a picture drawn where it covers no whole pixels.
  void preloadedPicturesDrawLikeFreshOnes() {
    const Tab& first = PaletteTabs().front();
    const QStringList page = TabPictures(first);
    QCOMPARE(page.front(), first.background);
    QCOMPARE(page.back(), first.logo);
    for (const Group& group : first.groups)
      for (const IconPlace& icon : group.icons)
        QVERIFY(page.contains(FindAction(icon.action, ActiveVersion())->icon));

    auto draw = [](const QSize& size, const std::function<void(QPainter&, const QRectF&)>& paint) {
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      paint(painter, QRectF(QPointF(0, 0), size));
      return image;
    };
    const QString icon = u":/pictures/vestrel.svg"_s;
    SvgPreload preload({icon}, page);
    preload.ApplicationStarted();
    const auto stop = qScopeGuard([&preload] { preload.Stop(); });
    for (const int side : {16, 32}) DrawSvgAhead(icon, QSize(side, side));
    for (const QString& path : page) DrawSvgAhead(path, QSize(48, 40));
    for (const int side : {16, 32}) {
      const QImage fresh = draw(QSize(side, side), [&](QPainter& p, const QRectF& r) {
        QSvgRenderer(icon).render(&p, r);
      });
      QCOMPARE(SvgIcon(icon).pixmap(side, side).toImage(), fresh);
    }
    preload.Resume();
    for (const QString& path : page) {
      const QImage shared =
          draw(QSize(48, 40), [&](QPainter& p, const QRectF& r) { PaintSvg(p, path, r); });
      const QImage fresh = draw(
          QSize(48, 40), [&](QPainter& p, const QRectF& r) { QSvgRenderer(path).render(&p, r); });
      QVERIFY2(shared == fresh, qPrintable(path));
    }
    const QRectF between(0.5, 0.25, 30.5, 20);
    const QImage shared =
        draw(QSize(48, 40), [&](QPainter& p, const QRectF&) { PaintSvg(p, icon, between); });
    const QImage fresh = draw(
        QSize(48, 40), [&](QPainter& p, const QRectF&) { QSvgRenderer(icon).render(&p, between); });
    QCOMPARE(shared, fresh);
  }

  // The first window's pictures are decoded from the files rendered at build
  // time, at the sizes it shows them: the logo as wide as the page is shown
  // in the palette, and the pixels those a renderer of their own gives.
  void firstPicturesComeRenderedAhead() {
    const Tab& first = PaletteTabs().front();
    QMainWindow window;
    auto* notebook = new TabbedNotebook(3);
    notebook->setFixedWidth(kNotebookWidth);
    notebook->AddPage(new PalettePage(first, u"https://example.org"_s), first.caption);
    window.setCentralWidget(notebook);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(notebook->widget(0)->width(), kShownPageWidth);

    const QString icon = FindAction(first.groups.front().icons.front().action, ActiveVersion())->icon;
    const std::pair<QString, QSize> shown[] = {
        {first.logo, QSize(kShownPageWidth, kLogoHeight)},
        {first.background, QSize(kPageWidth, kBackgroundHeight)},
        {icon, QSize(24, 24)},
        {icon, QSize(48, 48)},
    };
    for (const auto& [path, size] : shown) {
      QVERIFY2(!RenderedFileAt(path, size).isEmpty(), qPrintable(path));
      QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
      drawn.fill(Qt::transparent);
      QImage fresh = drawn;
      {
        QPainter painter(&drawn);
        PaintSvg(painter, path, QRectF(QPointF(0, 0), size));
        QPainter own(&fresh);
        QSvgRenderer(path).render(&own, QRectF(QPointF(0, 0), size));
      }
      QVERIFY2(drawn == fresh, qPrintable(path));
    }
  }

  void pagesBuildTheirIcons() {
    for (const Tab& tab : PaletteTabs()) {
      PalettePage page(tab, u"https://example.org"_s);
      QHash<QString, PaletteIcon*> built;
      for (PaletteIcon* icon : page.Icons()) built[icon->objectName()] = icon;
      int count = 0;
      for (const Group& group : tab.groups) {
        for (const IconPlace& place : group.icons) {
          ++count;
          PaletteIcon* icon = built.value(place.name);
          QVERIFY2(icon, qPrintable(place.name));
          QCOMPARE(icon->geometry(), QRect(place.pos, place.size));
          QCOMPARE(icon->toolTip(), FindAction(place.action, ActiveVersion())->description);
          QCOMPARE(icon->accessibleName(), icon->toolTip());
        }
      }
      QCOMPARE(built.size(), count);
    }
  }

  // Group by group as the groups stand (left to right, then top to bottom),
  // in each group row by row; an icon a pixel lower stays in its row.
  void iconsInReadingOrder() {
    PalettePage move(PaletteTabs()[0], u"https://example.org"_s);
    QCOMPARE(Names(move.IconsInReadingOrder()),
             (QStringList{// Движение, Image2 one pixel lower than its row
                          u"Image12"_s, u"Image11"_s, u"Image2"_s, u"Image3"_s, u"Image13"_s,
                          u"Image10"_s, u"Image5"_s, u"Image4"_s,
                          // Прыжок
                          u"Image15"_s, u"Image14"_s, u"Image16"_s, u"Image19"_s, u"Image20"_s,
                          u"Image17"_s, u"Image18"_s,
                          // Скрипт: two columns of five
                          u"Image1"_s, u"Image29"_s, u"Image25"_s, u"Image30"_s, u"Image26"_s,
                          u"Image31"_s, u"Image27"_s, u"Image32"_s, u"Image28"_s, u"Image33"_s,
                          // Пути, then Планированное движение beside it
                          u"Image24"_s, u"Image6"_s, u"Image7"_s, u"Image8"_s, u"Image9"_s,
                          u"Image21"_s}));

    // On every page each icon comes once, and a group's icons together.
    for (const Tab& tab : PaletteTabs()) {
      PalettePage page(tab, u"https://example.org"_s);
      const QStringList order = Names(page.IconsInReadingOrder());
      QCOMPARE(order.size(), page.Icons().size());
      QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), order.size());
      QList<int> groups;
      for (const QString& name : order) {
        for (std::size_t g = 0; g < tab.groups.size(); ++g)
          for (const IconPlace& place : tab.groups[g].icons)
            if (place.name == name) groups << int(g);
      }
      for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i] != groups[i - 1])
          QVERIFY2(!groups.mid(0, i).contains(groups[i]),
                   qPrintable(tab.caption + u' ' + order[i]));
    }
  }

  // Right goes to the next icon, Left to the one before, in reading order;
  // Down and Up to the icon below and above, as in any grid of icons; Home
  // and End to the first and the last; at either end the focus stays.
  void arrowKeysWalkThePage() {
    PageWindow w(PaletteTabs()[1]);
    QVERIFY(w.Show());
    const QStringList order = Names(w.page->IconsInReadingOrder());
    w.page->IconsInReadingOrder().first()->setFocus();
    QStringList visited{Focused()};
    for (qsizetype i = 1; i < order.size(); ++i) {
      Press(Qt::Key_Right);
      visited << Focused();
    }
    QCOMPARE(visited, order);
    Press(Qt::Key_Right);
    QCOMPARE(Focused(), order.last());  // no wrap
    QStringList back{Focused()};
    for (qsizetype i = 1; i < order.size(); ++i) {
      Press(Qt::Key_Left);
      back << Focused();
    }
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, order);

    // Down from the first icon: the one straight below it, and Up back.
    PaletteIcon* first = w.page->IconsInReadingOrder().first();
    Press(Qt::Key_Down);
    auto* below = qobject_cast<PaletteIcon*>(QApplication::focusWidget());
    QVERIFY(below && below != first);
    QCOMPARE(below->geometry().center().x(), first->geometry().center().x());
    QVERIFY(below->geometry().top() >= first->geometry().bottom());
    Press(Qt::Key_Up);
    QCOMPARE(Focused(), order.first());
    Press(Qt::Key_Up);  // nothing above
    QCOMPARE(Focused(), order.first());
    // Down as far as it goes ends on the page's lowest row, and stays there.
    for (qsizetype i = 0; i < order.size(); ++i) Press(Qt::Key_Down);
    const int lowest =
        std::max_element(w.page->IconsInReadingOrder().cbegin(),
                         w.page->IconsInReadingOrder().cend(),
                         [](const PaletteIcon* a, const PaletteIcon* b) {
                           return a->geometry().center().y() < b->geometry().center().y();
                         })
            .
            operator*()
            ->geometry()
            .center()
            .y();
    const auto* bottom = qobject_cast<PaletteIcon*>(QApplication::focusWidget());
    QVERIFY(qAbs(bottom->geometry().center().y() - lowest) <= bottom->height() / 2);

    Press(Qt::Key_End);
    QCOMPARE(Focused(), order.last());
    Press(Qt::Key_Home);
    QCOMPARE(Focused(), order.first());
    // Keypad arrows too; with Ctrl or Alt the arrows are not the page's.
    Press(Qt::Key_Right, Qt::KeypadModifier);
    QCOMPARE(Focused(), order.at(1));
    Press(Qt::Key_Right, Qt::ControlModifier);
    Press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Focused(), order.at(1));
  }

  // An icon reached by the keyboard says what it does: in a tooltip under it
  // and in the status bar, as the mouse would learn.
  void focusedIconSaysWhatItDoes() {
    QMainWindow window;
    auto* page = new PalettePage(PaletteTabs()[0], u"https://example.org"_s);
    window.setCentralWidget(page);
    window.statusBar();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (PaletteIcon* icon : page->IconsInReadingOrder().mid(1, 2)) {  // not the one focused first
      icon->setFocus(Qt::TabFocusReason);
      QVERIFY(!icon->toolTip().isEmpty());
      QCOMPARE(window.statusBar()->currentMessage(), icon->toolTip());
      QTRY_VERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), icon->toolTip());
    }
  }

  // Enter and Space run the focused icon through the signal a click sends:
  // the same lines reach the editor, the same dialog opens, titled with the
  // icon's description. The focus stays on the icon.
  void enterAndSpaceRunTheIconAsAClickDoes() {
    PageWindow w(PaletteTabs()[0]);
    QVERIFY(w.Show());
    QSignalSpy clicked(w.page, &PalettePage::ActionClicked);
    PaletteIcon* reverse = w.Icon(u"Image12"_s);  // vspeed=-vspeed;
    QTest::mouseClick(reverse, Qt::LeftButton);
    QCOMPARE(Focused(), u"editor"_s);  // a click leaves the focus in the editor
    const QString once = w.editor->toPlainText();
    QCOMPARE(once.count(u"vspeed=-vspeed;"_s), 1);

    reverse->setFocus();
    Press(Qt::Key_Space);
    QCOMPARE(w.editor->toPlainText().count(u"vspeed=-vspeed;"_s), 2);
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.editor->toPlainText().count(u"vspeed=-vspeed;"_s), 4);
    QCOMPARE(clicked.count(), 4);
    for (const QList<QVariant>& args : clicked) QCOMPARE(args.at(0).toString(), u"Image12"_s);
    QCOMPARE(Focused(), u"Image12"_s);

    // A dialog action: Enter opens the dialog, Enter in it is OK.
    PaletteIcon* set = w.Icon(u"Image2"_s);
    set->setFocus();
    QString title;
    QString first_field;
    QTimer::singleShot(0, w.dialog, [&] {
      title = w.dialog->windowTitle();
      first_field = w.dialog->focusWidget() ? w.dialog->focusWidget()->objectName() : QString();
      QTest::keyClicks(w.dialog->focusWidget(), u"90"_s);
      QTest::keyClick(w.dialog->focusWidget(), Qt::Key_Return);
    });
    Press(Qt::Key_Return);
    QCOMPARE(title, set->toolTip());
    QCOMPARE(title, u"Задать направление и скорость"_s);
    QCOMPARE(first_field, u"Edit1"_s);
    QVERIFY(w.editor->toPlainText().contains(u"direction=90;\nspeed=0;"_s));
    QVERIFY(!w.dialog->isVisible());
    // The window's focus is back on the icon (the offscreen platform does not
    // make the window active again by itself, as a window manager does).
    QCOMPARE(w.window.focusWidget(), set);
    w.window.windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), w.window.windowHandle());
    QCOMPARE(Focused(), u"Image2"_s);

    // Space opens it as well; Esc in it cancels.
    const QString before = w.editor->toPlainText();
    bool opened = false;
    QTimer::singleShot(0, w.dialog, [&] {
      opened = w.dialog->isVisible();
      QTest::keyClick(w.dialog->focusWidget(), Qt::Key_Escape);
    });
    Press(Qt::Key_Space);
    QVERIFY(opened);
    QCOMPARE(w.editor->toPlainText(), before);
  }

  // The focused icon's frame: two pixels of the palette's highlight colour
  // around the icon, on the page's picture, at whole device pixels at any
  // scale; none without the focus.
  void focusFrameIsVisibleAndCrisp() {
    PageWindow w(PaletteTabs()[1]);
    QVERIFY(w.Show());
    PaletteIcon* icon = w.Icon(u"Image38"_s);
    const QRgb highlight = w.page->palette().color(QPalette::Highlight).rgb();
    const QRect frame = icon->FocusFrame();
    QCOMPARE(frame, icon->geometry().adjusted(-3, -3, 3, 3));

    auto render = [&](qreal ratio) {
      QImage image((QSizeF(w.page->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::black);
      w.page->render(&image);
      return image;
    };
    // The pixels of highlight along a line through one side of the frame,
    // from just outside it to the icon's edge: one run of them, its length.
    auto runs = [&](const QImage& image, qreal ratio, QPoint from, QPoint step) {
      QList<int> found;
      int run = 0;
      const int count = int(std::ceil(4 * ratio)) + 1;
      QPointF at = (QPointF(from) + QPointF(0.5, 0.5)) * ratio;
      at = QPointF(std::floor(at.x()), std::floor(at.y()));
      for (int i = 0; i < count; ++i, at += QPointF(step)) {
        if (image.pixel(at.toPoint()) == highlight) {
          ++run;
        } else if (run) {
          found << run;
          run = 0;
        }
      }
      if (run) found << run;
      return found;
    };
    const int middle_x = frame.center().x();
    const int middle_y = frame.center().y();
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
      const QString at = u"at %1"_s.arg(ratio);
      icon->setFocus();
      QVERIFY(icon->hasFocus());
      const QImage focused = render(ratio);
      const QList<int> expected_lengths{int(std::floor(2 * ratio)), int(std::ceil(2 * ratio))};
      const QList<QList<int>> sides{runs(focused, ratio, {middle_x, frame.top() - 1}, {0, 1}),
                                    runs(focused, ratio, {middle_x, frame.bottom() + 1}, {0, -1}),
                                    runs(focused, ratio, {frame.left() - 1, middle_y}, {1, 0}),
                                    runs(focused, ratio, {frame.right() + 1, middle_y}, {-1, 0})};
      for (const QList<int>& side : sides) {
        QVERIFY2(side.size() == 1, qPrintable(at));
        QVERIFY2(expected_lengths.contains(side.first()),
                 qPrintable(at + u": "_s + QString::number(side.first())));
      }
      // It stands out from the picture under it.
      w.editor->setFocus();
      const QImage plain = render(ratio);
      QVERIFY(runs(plain, ratio, {middle_x, frame.top() - 1}, {0, 1}).isEmpty());
      const QColor under = plain.pixelColor((QPointF(middle_x, frame.top()) * ratio).toPoint());
      const QColor mark = QColor(highlight);
      const int distance = std::abs(under.red() - mark.red()) +
                           std::abs(under.green() - mark.green()) +
                           std::abs(under.blue() - mark.blue());
      QVERIFY2(distance > 150, qPrintable(at + u": "_s + under.name()));
    }
  }

  // A change of language reaches the tab caption, the group caption, the
  // icons' tooltips and accessible names and the open dialog's checkboxes at
  // once; the dialog shows a newly chosen action in the language chosen.
  void textsFollowTheLanguage() {
    Tab tab = MakeTab(u"Скрипт"_s, u"move"_s, u"Background1"_s, u"Image23"_s);
    tab.groups.push_back(ScriptGroup({230, 6}, {228, 20},
                                     {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s, u"S7"_s,
                                      u"S8"_s, u"S9"_s, u"S10"_s}));
    TabbedNotebook notebook(3);
    auto* page = new PalettePage(tab, u"https://example.org"_s);
    notebook.AddPage(page, tab.caption);
    PaletteIcon* icon = page->findChild<PaletteIcon*>(u"S6"_s);  // Image29
    QLabel* caption = page->findChild<QLabel*>();
    QPlainTextEdit editor;
    ParameterDialog dialog(&editor);
    dialog.Configure(*FindAction(u"Image29"_s, ActiveVersion()));

    const auto back = qScopeGuard([] { ActiveLanguage::Instance().SetChoice(Language::Russian); });
    // The tab, the group, the icon's tooltip and accessible name, the
    // checkboxes, the dialog's title and its first row.
    auto shown = [&] {
      return QStringList{notebook.tabText(0),     caption->text(),
                         icon->toolTip(),         icon->accessibleName(),
                         dialog.NotBox()->text(), dialog.RelativeBox()->text(),
                         dialog.windowTitle(),    dialog.Label(1)->text()};
    };
    auto reopen = [&] {
      dialog.ResetActionDialog();
      dialog.Configure(*FindAction(u"Image29"_s, ActiveVersion()));
    };

    ActiveLanguage::Instance().SetChoice(Language::English);
    reopen();
    const QString set = u"Set the value of a variable"_s;
    QCOMPARE(shown(), QStringList({u"Script"_s, u"Script"_s, set, set, u"NOT"_s, u"RELATIVE"_s, set,
                                   u"Expression:"_s}));
    // The caption takes the size of its new text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(caption->size(), caption->sizeHint());

    ActiveLanguage::Instance().SetChoice(Language::Russian);
    reopen();
    const QString russian_set = u"Задать значение переменной"_s;
    QCOMPARE(shown(), QStringList({u"Скрипт"_s, u"Скрипт"_s, russian_set, russian_set, u"НЕ"_s,
                                   u"ОТНОСИТЕЛЬНО"_s, russian_set, u"Выражение:"_s}));
  }
};

}  // namespace vestrel

QTEST_MAIN(vestrel::PaletteTest)
#include "test_palette.moc"
