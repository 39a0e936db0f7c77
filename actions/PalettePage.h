#pragma once

#include <QAbstractButton>
#include <QWidget>

#include "actions/Palette.h"
#include "actions/SvgPicture.h"

namespace vestrel {

// One icon of the palette: draws its action's picture, shows the action's
// description as tooltip, and reacts to the mouse and the keyboard.
class PaletteIcon : public QAbstractButton {
  Q_OBJECT

 public:
  PaletteIcon(const IconPlace& place, const QString& picture, const QString& description,
              QWidget* parent);

  const QString& ActionId() const { return action_; }
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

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

// One page of the palette, built from its description: background, logo,
// group captions, bevelled frames and icons.
class PalettePage : public QWidget {
  Q_OBJECT

 public:
  PalettePage(const Tab& tab, const QString& site_address, QWidget* parent = nullptr);

  PaletteLogo* Logo() const { return logo_; }
  QList<PaletteIcon*> Icons() const;

 Q_SIGNALS:
  void ActionClicked(const QString& action_id);
  void LogoClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString background_;
  PaletteLogo* logo_;
  bool painted_ = false;
};

}  // namespace vestrel
