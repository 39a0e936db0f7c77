#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include "actions/Palette.h"
#include "ui/SvgPicture.h"

class QLabel;

namespace vestrel {

// One icon of the palette: draws its action's picture, shows the action's
// description (Russian, shown in the chosen language) as tooltip and
// accessible name, and reacts to the mouse and the keyboard. A click
// leaves the keyboard focus where it was; Tab, F6 (the notebook's FocusPage)
// and the arrow keys bring it here. Enter and Space run the icon as a click
// does; the arrow keys, Home and End go to another icon of its page.
class PaletteIcon : public QAbstractButton {
  Q_OBJECT

 public:
  PaletteIcon(const IconPlace& place, const QString& picture, const QString& description,
              QWidget* parent);

  const QString& ActionId() const { return action_; }
  QSize sizeHint() const override { return size(); }

  // Where the page draws the frame of the focused icon: around the icon, on
  // the page's picture, in the page's coordinates.
  QRect FocusFrame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString action_;
  QIcon icon_;
};

// The clickable logo strip at the bottom of a page.
class PaletteLogo : public SvgPicture {
  Q_OBJECT

 public:
  PaletteLogo(const QString& picture, const QString& address, QWidget* parent);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Asks for a page's background and logo at the sizes it draws them, so that
// they are ready when it is first painted (see DrawSvgAhead).
void DrawPageAhead(const QString& background, const QString& logo, qreal pixel_ratio);

// One page of the palette, built from its description: background, logo,
// group captions, bevelled frames and icons.
class PalettePage : public QWidget {
  Q_OBJECT

 public:
  PalettePage(const Tab& tab, const QString& site_address, QWidget* parent = nullptr);

  PaletteLogo* Logo() const { return logo_; }
  QList<PaletteIcon*> Icons() const;

  // The icons in the order the keyboard goes through them: group by group as
  // the groups stand on the page (left to right, then top to bottom), and in
  // each group left to right, then top to bottom.
  const QList<PaletteIcon*>& IconsInReadingOrder() const { return reading_order_; }
  // The icon `key` (an arrow key, Home or End) goes to from `icon`: Right and
  // Down the next one, Left and Up the previous one, Home the first, End the
  // last. At either end it stays on `icon` (no wrap).
  PaletteIcon* Neighbour(const PaletteIcon* icon, int key) const;

  // Shows or hides the logo strip; hidden, the background fills the page.
  void SetLogoVisible(bool visible);
  bool LogoVisible() const { return logo_visible_; }

  // The page's natural size: its full width, and the height that shows every
  // group and, when shown, the whole logo strip. The page never asks for
  // less, so that in a scroll area it scrolls instead of squeezing the logo
  // over the icons.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  void ActionClicked(const QString& action_id);
  void LogoClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect BackgroundRect() const;
  void PlaceLogo();

  QString background_;
  PaletteLogo* logo_;
  QList<PaletteIcon*> reading_order_;
  QList<QLabel*> captions_;  // the groups' captions
  int content_height_ = 0;   // down to the lowest caption, frame or icon
  bool logo_visible_ = true;
  bool painted_ = false;
};

}  // namespace vestrel
