#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <vector>

namespace vestrel {

// The texts of the palette's tables (captions here, descriptions and rows in
// Action.h) are Russian, marked with Ui(); the palette and the parameter
// dialog show them in the chosen language.

// A caption label above a group's frame.
struct Caption {
  QString text;
  QPoint pos;
};

// One icon on a palette page. Several icons may share one action.
struct IconPlace {
  QString name;    // the icon's own name, e.g. "Image66"
  QPoint pos;      // top left inside the page
  QString action;  // id of the action it runs
  QSize size = QSize(24, 24);
};

// A framed group of icons with its caption.
struct Group {
  std::vector<Caption> captions;
  QRect frame;
  std::vector<IconPlace> icons;
};

// One page of the palette.
struct Tab {
  QString caption;
  QString background;       // picture stretched over the page above the logo
  QString background_name;  // its component name, e.g. "Background1"
  QString logo;             // picture in the strip along the page's bottom
  QString logo_name;        // its component name, e.g. "Image23"
  std::vector<Group> groups;
};

// An icon that runs the action of its own name, at left, top inside the page.
struct OwnIcon {
  const char* name;
  int left;
  int top;
};

// A framed group of such icons under a one-line caption.
Group OwnGroup(const QString& caption, QPoint caption_pos, QRect frame,
               std::initializer_list<OwnIcon> icons);

// A page without groups yet: its caption, the pictures named after `stem`
// (":/pictures/background_<stem>.svg", ":/pictures/logo_<stem>.svg") and the
// component names of those two pictures.
Tab MakeTab(const QString& caption, const QString& stem, const QString& background_name,
            const QString& logo_name);

// The pages of the palette, in their order on the notebook.
std::span<const Tab> PaletteTabs();

// The pictures a page shows, in the order it draws them: background, icons,
// logo.
QStringList TabPictures(const Tab& tab);

// Geometry shared by every page.
inline constexpr int kPageWidth = 292;
inline constexpr int kLogoHeight = 164;
// The palette's notebook has a fixed width; a page fills it within the
// notebook's frame, a raised panel a pixel wide. The logo is as wide.
inline constexpr int kNotebookWidth = 300;
inline constexpr int kShownPageWidth = kNotebookWidth - 2;
// The page's background is drawn at this size and stretched to the page's
// height; so it can be drawn before the window is up.
inline constexpr int kBackgroundHeight = 434;

}  // namespace vestrel
