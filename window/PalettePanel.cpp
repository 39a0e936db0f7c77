#include "window/PalettePanel.h"

#include <QStyle>

#include "actions/Palette.h"
#include "actions/PalettePage.h"
#include "actions/TabbedNotebook.h"
#include "ui/ProductSite.h"

using namespace Qt::StringLiterals;

namespace vestrel {

PalettePanel::PalettePanel(QWidget* parent) : QScrollArea(parent) {
  setObjectName(u"PaletteArea"_s);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  notebook_ = new TabbedNotebook(3);
  notebook_->setObjectName(u"TabbedNotebook1"_s);
  notebook_->setFixedWidth(kNotebookWidth);
  setWidget(notebook_);
  // The palette's whole width, room for a scroll bar included.
  setMaximumWidth(kNotebookWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

  auto make_page = [this](const Tab& tab) {
    auto* page = new PalettePage(tab, QString::fromLatin1(ProductSiteAddress), notebook_);
    connect(page, &PalettePage::ActionClicked, this, &PalettePanel::ActionChosen);
    connect(page, &PalettePage::LogoClicked, this, &PalettePanel::LogoClicked);
    return page;
  };
  for (const Tab& tab : PaletteTabs()) {
    if (notebook_->count() == 0)
      notebook_->AddPage(make_page(tab), tab.caption);
    else
      notebook_->AddPage([make_page, &tab] { return make_page(tab); }, tab.caption);
  }
  notebook_->setCurrentIndex(0);
  connect(notebook_, &TabbedNotebook::LeaveRequested, this, &PalettePanel::LeaveRequested);
}

}  // namespace vestrel
