// The palette pages as a whole: every icon wired to an action, drawn with
// its own artwork, inside its group's frame and clear of every other icon.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTest>

#include "actions/Action.h"
#include "actions/Palette.h"
#include "actions/PalettePage.h"
#include "actions/ScriptActions.h"
#include "actions/SvgArt.h"

using namespace Qt::StringLiterals;

namespace vestrel {

// Tests of the palette data returned by PaletteTabs, and of the PalettePage widgets built from it.
class PaletteTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void iconsSitInTheirFramesWithoutOverlap() {
    QSet<QString> names;
    for (const Tab& tab : PaletteTabs()) {
      // placed is reset for each tab, so icons on different tabs may share coordinates, while
      // names spans every tab, so an icon name may appear only once in the whole palette.
      QList<QRect> placed;
      for (const Group& group : tab.groups) {
        QVERIFY2(!group.captions.empty(), qPrintable(tab.caption));
        for (const IconPlace& icon : group.icons) {
          const QString where = tab.caption + u' ' + icon.name;
          QVERIFY2(FindAction(icon.action), qPrintable(where + u" runs no action"_s));
          QVERIFY2(!names.contains(icon.name), qPrintable(where + u" is named twice"_s));
          names.insert(icon.name);
          // Only these two sizes pass; a 24×26 icon, for example, fails.
          QVERIFY2(icon.size == QSize(24, 24) || icon.size == QSize(24, 25), qPrintable(where));
          const QRect rect(icon.pos, icon.size);
          // QRect::contains(QRect) requires the whole icon inside the frame, so an icon sticking
          // out by a single pixel fails.
          QVERIFY2(group.frame.contains(rect), qPrintable(where + u" leaves its frame"_s));
          // QRect(pos, 24×24) ends at pos+23, so icons at x=0 and x=24 only touch and do not
          // intersect; both pass.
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
    // icons_of counts, for each action id, how many icons on all tabs run it.
    QHash<QString, int> icons_of;
    for (const Tab& tab : PaletteTabs())
      for (const Group& group : tab.groups)
        for (const IconPlace& icon : group.icons) ++icons_of[icon.action];

    // Six pages offer 124 actions between them.
    QCOMPARE(PaletteTabs().size(), std::size_t(6));
    QCOMPARE(AllActions().size(), std::size_t(124));
    QHash<QString, QString> artwork_of;
    for (const Action& action : AllActions()) {
      QVERIFY2(!action.description.isEmpty(), qPrintable(action.id));
      // A page's own action has exactly one icon; the script group stands on five pages.
      QCOMPARE(icons_of.value(action.id), script_ids.contains(action.id) ? 5 : 1);
      // The artwork must exist on disk and parse as SVG before it is checked for uniqueness.
      QVERIFY2(QFile::exists(action.icon), qPrintable(action.id + u' ' + action.icon));
      QSvgRenderer renderer(action.icon);
      QVERIFY2(renderer.isValid(), qPrintable(action.icon));
      // artwork_of remembers the first action that used each picture, so the failure message names
      // both actions that share one.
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
    // TabPictures of the first tab starts with its background, ends with its logo, and must
    // include the artwork of every icon on that tab.
    const QStringList page = TabPictures(first);
    QCOMPARE(page.front(), first.background);
    QCOMPARE(page.back(), first.logo);
    for (const Group& group : first.groups)
      for (const IconPlace& icon : group.icons)
        QVERIFY(page.contains(FindAction(icon.action)->icon));

    // Each image starts fully transparent in a premultiplied format, so two drawings compare equal
    // only when every pixel matches.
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
    // The guard stops the preload even when a failed comparison returns from the test early.
    const auto stop = qScopeGuard([&preload] { preload.Stop(); });
    for (const int side : {16, 32}) DrawSvgAhead(icon, QSize(side, side));
    // Drawing is requested at both icon sides and at 48×40 for every page picture, the sizes
    // compared below.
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
    // The origin sits at half and quarter pixels, so the shared drawing must match a fresh
    // renderer even when the target does not line up with whole pixels.
    const QRectF between(0.5, 0.25, 30.5, 20);
    const QImage shared =
        draw(QSize(48, 40), [&](QPainter& p, const QRectF&) { PaintSvg(p, icon, between); });
    const QImage fresh = draw(
        QSize(48, 40), [&](QPainter& p, const QRectF&) { QSvgRenderer(icon).render(&p, between); });
    QCOMPARE(shared, fresh);
  }

  void pagesBuildTheirIcons() {
    for (const Tab& tab : PaletteTabs()) {
      // A page is built for each tab in turn, with the same URL string for all of them.
      PalettePage page(tab, u"https://example.org"_s);
      QHash<QString, PaletteIcon*> built;
      // Built icons are keyed by objectName, so each IconPlace is looked up by its name.
      for (PaletteIcon* icon : page.Icons()) built[icon->objectName()] = icon;
      int count = 0;
      for (const Group& group : tab.groups) {
        for (const IconPlace& place : group.icons) {
          ++count;
          PaletteIcon* icon = built.value(place.name);
          QVERIFY2(icon, qPrintable(place.name));
          QCOMPARE(icon->geometry(), QRect(place.pos, place.size));
          QCOMPARE(icon->toolTip(), FindAction(place.action)->description);
          QCOMPARE(icon->accessibleName(), icon->toolTip());
        }
      }
      // Every place was found above, so an equal count means the page built no icons beyond those
      // places.
      QCOMPARE(built.size(), count);
    }
  }
};

}  // namespace vestrel

// QTEST_MAIN runs each private slot above, in order, as a separate test function.
QTEST_MAIN(vestrel::PaletteTest)
#include "test_palette.moc"
