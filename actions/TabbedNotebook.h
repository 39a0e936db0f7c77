#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QStackedWidget;

namespace vestrel {

// A notebook whose tab captions wrap onto several rows, so that all six
// palette pages stay reachable in a narrow column without scroll arrows.
class TabbedNotebook : public QWidget {
  Q_OBJECT

 public:
  explicit TabbedNotebook(int tabs_per_row, QWidget* parent = nullptr);

  int AddPage(QWidget* page, const QString& caption);
  // A page that `build` makes when it is first shown or asked for, or else
  // from the event loop once the notebook has been drawn, one page per turn.
  // It takes the place in the tab order it would have had from the start.
  int AddPage(std::function<QWidget*()> build, const QString& caption);

  int count() const;
  int currentIndex() const;
  void setCurrentIndex(int index);
  QWidget* widget(int index);  // made first if need be
  QString tabText(int index) const;

 Q_SIGNALS:
  void currentChanged(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int AddTab(QWidget* page, const QString& caption);
  void Build(int index);
  void BuildNextPage();

  int tabs_per_row_;
  std::vector<std::function<QWidget*()>> builders_;  // by index; empty once built
  QWidget* strip_;
  QGridLayout* tabs_;
  QButtonGroup* buttons_;
  QStackedWidget* pages_;
};

}  // namespace vestrel
