#include "window/ProjectPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

enum Role { kKindRole = Qt::UserRole, kGroupRole, kKeyRole };

// The kinds' groups in the order Game Maker shows them, with their captions.
struct KindGroup {
  ResourceKind kind;
  const char* caption;
};
constexpr std::array<KindGroup, 9> kKindGroups = {{
    {ResourceKind::Sprite, QT_TRID_NOOP("Спрайты")},
    {ResourceKind::Sound, QT_TRID_NOOP("Звуки")},
    {ResourceKind::Background, QT_TRID_NOOP("Фоны")},
    {ResourceKind::Path, QT_TRID_NOOP("Пути")},
    {ResourceKind::Script, QT_TRID_NOOP("Скрипты")},
    {ResourceKind::Font, QT_TRID_NOOP("Шрифты")},
    {ResourceKind::TimeLine, QT_TRID_NOOP("Временные линии")},
    {ResourceKind::Object, QT_TRID_NOOP("Объекты")},
    {ResourceKind::Room, QT_TRID_NOOP("Комнаты")},
}};

int GroupOrder(ResourceKind kind) {
  for (std::size_t i = 0; i < kKindGroups.size(); ++i) {
    if (kKindGroups[i].kind == kind) return int(i);
  }
  return int(kKindGroups.size());
}

// A resource's small picture, drawn on a 16-unit square.
void PaintKind(QPainter& p, ResourceKind kind) {
  p.setRenderHint(QPainter::Antialiasing);
  const QColor outline(70, 70, 80);
  switch (kind) {
    case ResourceKind::Sprite: {  // a framed picture: a hill under the sun
      p.setPen(QPen(outline, 1));
      p.setBrush(QColor(225, 240, 255));
      p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(90, 170, 80));
      QPainterPath hill;
      hill.moveTo(2, 13);
      hill.lineTo(6.5, 7);
      hill.lineTo(9.5, 10.5);
      hill.lineTo(11, 9);
      hill.lineTo(14, 13);
      hill.closeSubpath();
      p.drawPath(hill);
      p.setBrush(QColor(240, 190, 40));
      p.drawEllipse(QPointF(11, 5.5), 1.6, 1.6);
      break;
    }
    case ResourceKind::Sound: {  // a note
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(60, 90, 170));
      p.drawEllipse(QPointF(5, 12.5), 2.6, 2);
      p.drawEllipse(QPointF(11.5, 11), 2.6, 2);
      p.setPen(QPen(QColor(60, 90, 170), 1.4));
      p.drawLine(QPointF(7.3, 12.3), QPointF(7.3, 3));
      p.drawLine(QPointF(13.8, 10.8), QPointF(13.8, 1.8));
      p.setPen(QPen(QColor(60, 90, 170), 2.2));
      p.drawLine(QPointF(7.3, 3.4), QPointF(13.8, 2.2));
      break;
    }
    case ResourceKind::Background: {  // a landscape: sky over a field
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(130, 190, 240));
      p.drawRect(QRectF(1, 3, 14, 6));
      p.setBrush(QColor(110, 175, 85));
      p.drawRect(QRectF(1, 9, 14, 4));
      p.setPen(QPen(outline, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(1.5, 3.5, 13, 9));
      break;
    }
    case ResourceKind::Path: {  // a winding line between two points
      QPainterPath path;
      path.moveTo(2.5, 12.5);
      path.cubicTo(5, 1, 11, 15, 13.5, 3.5);
      p.setPen(QPen(QColor(200, 110, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(150, 70, 20));
      p.drawEllipse(QPointF(2.5, 12.5), 1.8, 1.8);
      p.drawEllipse(QPointF(13.5, 3.5), 1.8, 1.8);
      break;
    }
    case ResourceKind::Script: {  // a page of code
      p.setPen(QPen(outline, 1));
      p.setBrush(Qt::white);
      QPainterPath page;
      page.moveTo(3.5, 1.5);
      page.lineTo(10, 1.5);
      page.lineTo(12.5, 4);
      page.lineTo(12.5, 14.5);
      page.lineTo(3.5, 14.5);
      page.closeSubpath();
      p.drawPath(page);
      p.setPen(QPen(QColor(40, 110, 190), 1.2));
      p.drawLine(QPointF(5, 6), QPointF(9, 6));
      p.drawLine(QPointF(6.5, 8.5), QPointF(11, 8.5));
      p.drawLine(QPointF(6.5, 11), QPointF(10, 11));
      break;
    }
    case ResourceKind::Font: {  // a letter
      QFont font = QApplication::font();
      font.setBold(true);
      font.setPixelSize(13);
      p.setFont(font);
      p.setPen(QColor(60, 60, 60));
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, u"A"_s);
      break;
    }
    case ResourceKind::TimeLine: {  // a clock
      p.setPen(QPen(outline, 1));
      p.setBrush(QColor(255, 250, 225));
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      p.setPen(QPen(QColor(170, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 8), QPointF(8, 3.8));
      p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
      break;
    }
    case ResourceKind::Object: {  // a ball
      QRadialGradient shade(QPointF(6, 6), 7);
      shade.setColorAt(0, QColor(170, 210, 255));
      shade.setColorAt(1, QColor(30, 90, 180));
      p.setPen(Qt::NoPen);
      p.setBrush(shade);
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      break;
    }
    case ResourceKind::Room: {  // a floor of tiles
      p.setPen(Qt::NoPen);
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
          p.setBrush((row + column) % 2 ? QColor(235, 235, 235) : QColor(160, 160, 175));
          p.drawRect(QRectF(2 + 4 * column, 2 + 4 * row, 4, 4));
        }
      }
      p.setPen(QPen(outline, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      break;
    }
  }
}

QIcon KindIcon(ResourceKind kind) {
  static std::array<QIcon, 9> icons;
  QIcon& icon = icons[std::size_t(kind)];
  if (!icon.isNull()) return icon;
  for (const int scale : {1, 2}) {
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    PaintKind(painter, kind);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void AddNode(QTreeWidgetItem* parent, const ProjectTreeNode& node, const QString& parent_key,
             const QIcon& folder) {
  auto* item = new QTreeWidgetItem(parent, {node.name});
  const QString key = parent_key + u'/' + node.name;
  item->setData(0, kKindRole, int(node.kind));
  item->setData(0, kGroupRole, node.group);
  item->setData(0, kKeyRole, key);
  item->setIcon(0, node.group ? folder : KindIcon(node.kind));
  for (const ProjectTreeNode& child : node.children) AddNode(item, child, key, folder);
}

// Shows the items whose names hold `text` and their groups; true when
// `item` or anything under it is shown.
bool ShowMatching(QTreeWidgetItem* item, const QString& text, bool top) {
  bool any = false;
  for (int i = 0; i < item->childCount(); ++i) any |= ShowMatching(item->child(i), text, false);
  const bool self = !top && !item->data(0, kGroupRole).toBool() &&
                    item->text(0).contains(text, Qt::CaseInsensitive);
  item->setHidden(!(any || self || text.isEmpty()));
  if (!text.isEmpty() && any) item->setExpanded(true);
  return any || self;
}

void Collect(const QTreeWidgetItem* item, QSet<QString>& keys) {
  if (item->isExpanded()) keys.insert(item->data(0, kKeyRole).toString());
  for (int i = 0; i < item->childCount(); ++i) Collect(item->child(i), keys);
}

// The panel's pages, as wide at first as a usual script name needs; the
// user's own width is kept by the window's state.
class Pages : public QStackedWidget {
 public:
  using QStackedWidget::QStackedWidget;
  QSize sizeHint() const override {
    return {fontMetrics().averageCharWidth() * 28, QStackedWidget::sizeHint().height()};
  }
};

}  // namespace

ProjectPanel::ProjectPanel(QWidget* parent) : QDockWidget(parent) {
  setObjectName(u"ProjectDock"_s);
  SetShown(this, "windowTitle", Ui("Проект"));
  // Beside the editor on either side; a window of its own would leave the
  // single document's window.
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  pages_ = new Pages(this);
  auto* empty = new QWidget(pages_);
  auto* empty_layout = new QVBoxLayout(empty);
  note_ = new QLabel(empty);
  note_->setObjectName(u"ProjectEmptyNote"_s);
  SetShown(note_, "text",
           Ui("Проект игры не открыт. Его открывает скрипт из папки проекта "
              "или выбор проекта."));
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignCenter);
  QPalette grey = note_->palette();
  grey.setColor(QPalette::WindowText, grey.color(QPalette::PlaceholderText));
  note_->setPalette(grey);
  open_button_ = new QPushButton(empty);
  open_button_->setObjectName(u"ProjectOpenButton"_s);
  SetShown(open_button_, "text", Ui("Открыть проект..."));
  empty_layout->addStretch(1);
  empty_layout->addWidget(note_);
  empty_layout->addWidget(open_button_, 0, Qt::AlignHCenter);
  empty_layout->addStretch(2);
  connect(open_button_, &QPushButton::clicked, this, &ProjectPanel::OpenProjectRequested);

  auto* shown = new QWidget(pages_);
  auto* layout = new QVBoxLayout(shown);
  layout->setContentsMargins(2, 0, 0, 0);
  layout->setSpacing(2);
  filter_ = new QLineEdit(shown);
  filter_->setObjectName(u"ProjectFilter"_s);
  // Its clear button comes with the panel's first showing: its icon loads
  // the icon theme, which would hold up every start for a panel mostly
  // hidden.
  SetShown(filter_, "placeholderText", Ui("Найти в проекте"));
  tree_ = new QTreeWidget(shown);
  tree_->setObjectName(u"ProjectTree"_s);
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  // Long names scroll rather than lose their ends.
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  tree_->setUniformRowHeights(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetShown(tree_, "accessibleName", Ui("Ресурсы проекта"));
  layout->addWidget(filter_);
  layout->addWidget(tree_, 1);
  pages_->addWidget(empty);
  pages_->addWidget(shown);
  setWidget(pages_);
  setMinimumWidth(140);

  connect(filter_, &QLineEdit::textChanged, this, &ProjectPanel::ApplyFilter);
  // Down from the filter goes into the tree; Enter there opens the first
  // script shown.
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::returnPressed, this, [this] {
    for (QTreeWidgetItemIterator it(tree_, QTreeWidgetItemIterator::NotHidden); *it; ++it) {
      if (!(*it)->data(0, kGroupRole).toBool() &&
          (*it)->data(0, kKindRole).toInt() == int(ResourceKind::Script)) {
        tree_->setCurrentItem(*it);
        Activate(*it);
        return;
      }
    }
  });
  // Enter, a double click, or a single click where the platform opens so.
  connect(tree_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { Activate(item); });
  ShowProject(nullptr);
}

void ProjectPanel::showEvent(QShowEvent* event) {
  if (!filter_->isClearButtonEnabled()) filter_->setClearButtonEnabled(true);
  QDockWidget::showEvent(event);
}

void ProjectPanel::ShowProject(const std::shared_ptr<const GameProject>& project) {
  const bool same = project && project_ && project->path == project_->path;
  const QSet<QString> expanded =
      same ? (filtering_ ? expanded_before_filter_ : ExpandedKeys()) : QSet<QString>();
  const QString current =
      same && tree_->currentItem() ? tree_->currentItem()->data(0, kKeyRole).toString() : QString();
  const int scrolled = tree_->verticalScrollBar()->value();
  if (!same) {
    // Another project starts unfiltered.
    const QSignalBlocker quiet(filter_);
    filter_->clear();
    filtering_ = false;
  }
  project_ = project;
  Fill();
  pages_->setCurrentIndex(project_ ? 1 : 0);
  if (!project_) return;
  if (same) {
    Expand(expanded);
  } else {
    // A new project opens on its scripts, what this editor is for.
    if (QTreeWidgetItem* scripts = ItemAt({Tr("Скрипты")})) scripts->setExpanded(true);
  }
  if (filtering_) {
    expanded_before_filter_ = ExpandedKeys();
    ApplyFilter();
  }
  if (!current.isEmpty()) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
      if ((*it)->data(0, kKeyRole).toString() == current) {
        tree_->setCurrentItem(*it);
        break;
      }
    }
  }
  if (same) tree_->verticalScrollBar()->setValue(scrolled);
}

void ProjectPanel::Fill() {
  tree_->clear();
  if (!project_) return;
  std::vector<const ProjectTreeNode*> tops;
  for (const ProjectTreeNode& node : project_->tree) tops.push_back(&node);
  std::stable_sort(tops.begin(), tops.end(), [](const auto* a, const auto* b) {
    return GroupOrder(a->kind) < GroupOrder(b->kind);
  });
  const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
  for (const ProjectTreeNode* top : tops) {
    auto* item = new QTreeWidgetItem(tree_);
    const QString key = u"#%1"_s.arg(int(top->kind));
    const int order = GroupOrder(top->kind);
    // The kinds' groups go by the names Game Maker gives them in the
    // language shown, whatever the project file calls them.
    item->setText(0, top->group && order < int(kKindGroups.size())
                         ? Tr(kKindGroups[std::size_t(order)].caption)
                         : top->name);
    item->setData(0, kKindRole, int(top->kind));
    item->setData(0, kGroupRole, top->group);
    item->setData(0, kKeyRole, key);
    item->setIcon(0, top->group ? folder : KindIcon(top->kind));
    for (const ProjectTreeNode& child : top->children) AddNode(item, child, key, folder);
  }
}

QTreeWidgetItem* ProjectPanel::ItemAt(const QStringList& path) const {
  QTreeWidgetItem* found = nullptr;
  for (const QString& name : path) {
    QTreeWidgetItem* next = nullptr;
    const int count = found ? found->childCount() : tree_->topLevelItemCount();
    for (int i = 0; i < count && !next; ++i) {
      QTreeWidgetItem* item = found ? found->child(i) : tree_->topLevelItem(i);
      if (item->text(0) == name) next = item;
    }
    if (!next) return nullptr;
    found = next;
  }
  return found;
}

QSet<QString> ProjectPanel::ExpandedKeys() const {
  QSet<QString> keys;
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) Collect(tree_->topLevelItem(i), keys);
  return keys;
}

void ProjectPanel::Expand(const QSet<QString>& keys) {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    (*it)->setExpanded(keys.contains((*it)->data(0, kKeyRole).toString()));
}

void ProjectPanel::ApplyFilter() {
  const QString text = filter_->text().trimmed();
  if (!text.isEmpty() && !filtering_) expanded_before_filter_ = ExpandedKeys();
  for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    ShowMatching(tree_->topLevelItem(i), text, true);
  if (text.isEmpty() && filtering_) Expand(expanded_before_filter_);
  filtering_ = !text.isEmpty();
}

void ProjectPanel::Activate(QTreeWidgetItem* item) {
  if (!item || item->data(0, kGroupRole).toBool()) return;
  if (item->data(0, kKindRole).toInt() == int(ResourceKind::Script))
    Q_EMIT ScriptChosen(item->text(0));
}

void ProjectPanel::TakeFocus() {
  if (!project_) {
    open_button_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!tree_->currentItem() && tree_->topLevelItemCount() > 0)
    tree_->setCurrentItem(tree_->topLevelItem(0));
  tree_->setFocus(Qt::OtherFocusReason);
}

bool ProjectPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    TakeFocus();
    return true;
  }
  return QDockWidget::eventFilter(watched, event);
}

void ProjectPanel::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  if (event->isAccepted()) Q_EMIT Closed();
}

void ProjectPanel::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  // The kinds' captions are made anew in the language shown.
  if (event->type() == QEvent::LanguageChange && project_) ShowProject(project_);
}

}  // namespace vestrel
