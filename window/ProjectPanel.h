#pragma once

#include <QDockWidget>
#include <QSet>
#include <QString>
#include <memory>

#include "project/GameProject.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vestrel {

// "Проект" (ProjectDock): the game's resources in their tree, as Game Maker
// shows it: the kinds' groups in Game Maker's order, each with the groups and
// resources the project puts in it. A double click or Enter on a script asks
// for it (ScriptChosen). Without a project it says so and offers to choose
// one. A project read again keeps the groups that were open, and the item
// that was current, where they are still there.
class ProjectPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit ProjectPanel(QWidget* parent = nullptr);

  // The project to show; null for none.
  void ShowProject(const std::shared_ptr<const GameProject>& project);

  QTreeWidget* Tree() const { return tree_; }
  // Shows only the resources whose names hold the text, with their groups.
  QLineEdit* Filter() const { return filter_; }
  // The note and the button shown without a project.
  QLabel* EmptyNote() const { return note_; }
  QPushButton* OpenButton() const { return open_button_; }
  // The tree's item for `path`, the names from a kind's group down ("Скрипты",
  // "Sub", "scr_jump"); null when there is none.
  QTreeWidgetItem* ItemAt(const QStringList& path) const;
  // Puts the keyboard in the panel: in the tree, or on the button.
  void TakeFocus();

 Q_SIGNALS:
  void ScriptChosen(const QString& name);
  void OpenProjectRequested();  // the button shown without a project
  void Closed();                // by its own close button

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void ApplyFilter();
  void Activate(QTreeWidgetItem* item);
  QSet<QString> ExpandedKeys() const;
  void Expand(const QSet<QString>& keys);

  QStackedWidget* pages_;
  QLabel* note_;
  QPushButton* open_button_;
  QLineEdit* filter_;
  QTreeWidget* tree_;
  std::shared_ptr<const GameProject> project_;
  QSet<QString> expanded_before_filter_;  // restored when the filter is emptied
  bool filtering_ = false;
};

}  // namespace vestrel
