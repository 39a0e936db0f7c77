#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QStackedWidget;

namespace vestrel {

// A notebook whose tab captions wrap onto several rows, so that all six
// palette pages stay reachable in a narrow column without scroll arrows.
//
// The keyboard: Ctrl+Tab and Ctrl+Page Down show the next page, Ctrl+Shift+Tab
// and Ctrl+Page Up the previous one (both wrap around); when the focus was in
// the notebook it goes to the new page as FocusPage puts it. Esc asks to
// leave (LeaveRequested). On a palette page the arrow keys, Home and End go
// from icon to icon, Enter and Space run the focused icon (PaletteIcon).
class TabbedNotebook : public QWidget {
  Q_OBJECT

 public:
  explicit TabbedNotebook(int tabs_per_row, QWidget* parent = nullptr);
  ~TabbedNotebook() override;

  // `caption` is Russian: the tab shows it in the chosen language, and again
  // in the new one when the language changes.
  int AddPage(QWidget* page, const QString& caption);
  // A page that `build` makes when it is first shown or asked for, or else
  // from the event loop once the notebook has been drawn, one page per turn.
  // It takes the place in the tab order it would have had from the start.
  int AddPage(std::function<QWidget*()> build, const QString& caption);

  int count() const;
  int currentIndex() const;
  void setCurrentIndex(int index);
  QWidget* widget(int index);        // made first if need be
  QString tabText(int index) const;  // as shown

  // Puts the keyboard focus on the page shown: on the widget last focused on
  // that page if it can still take the focus, else on the page's first icon
  // in reading order (for a page other than a palette page, its first widget
  // that Tab reaches). Does nothing when the page has nothing to focus.
  void FocusPage();

  // Shows or hides the logo strip of every palette page, those made later
  // included; hidden, a page's background fills the space. Shown by default.
  void SetLogosVisible(bool visible);
  bool LogosVisible() const { return logos_visible_; }

 Q_SIGNALS:
  void currentChanged(int index);
  // Esc was pressed in the notebook: whoever placed it may take the focus back.
  void LeaveRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int AddTab(QWidget* page, const QString& caption);
  void Build(int index);
  void BuildNextPage();
  void ApplyLogoVisibility(QWidget* page) const;
  // Whether the window's focus widget is `widget` or inside it.
  bool HoldsFocus(const QWidget* widget) const;
  // The widget FocusPage would focus on page `index`.
  QWidget* FocusTarget(int index);
  void Remember(QWidget* focused);
  void Turn(int step);

  int tabs_per_row_;
  std::vector<std::function<QWidget*()>> builders_;  // by index; empty once built
  std::vector<QPointer<QWidget>> last_focus_;        // by index
  bool logos_visible_ = true;
  QMetaObject::Connection focus_watch_;
  QWidget* strip_;
  QGridLayout* tabs_;
  QButtonGroup* buttons_;
  QStackedWidget* pages_;
};

}  // namespace vestrel
