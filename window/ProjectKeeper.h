#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "dictionary/GameNames.h"
#include "project/GameProject.h"

class QWidget;

namespace vestrel {

// Keeps the game whose scripts are being edited: reads its project on a
// worker, names only, and reads it again when its files change on disk. A
// project that cannot be read is told in the standard error box, and the
// editor goes on without it (or with the one it had). The project and its
// names are shared and never changed in place, so a check on a worker keeps
// the ones it started with; whoever uses them is handed them on Changed.
class ProjectKeeper : public QObject {
  Q_OBJECT

 public:
  explicit ProjectKeeper(QWidget* window);
  ~ProjectKeeper() override;

  // Reads the project at `path` (a project file, or a Game Maker 8.2
  // project's folder or .gm82 file). A failure is shown unless `quiet`.
  void Open(const QString& path, bool quiet = false);
  void Close();
  // A script opened from inside a Game Maker 8.2 project: that project
  // becomes the active one.
  void FollowScript(const QString& script_path);
  // Game Maker's extensions folder, where the descriptions of the packages
  // a game uses are looked for; empty for none. The project is read again.
  void SetExtensionFolder(const QString& folder);
  const QString& ExtensionFolder() const { return extension_folder_; }
  bool Reading() const { return reading_ > 0; }

  bool Chosen() const { return project_ != nullptr; }
  QString Path() const { return project_ ? project_->path : QString(); }
  QString Name() const { return project_ ? project_->name : QString(); }
  // Both null without a project.
  std::shared_ptr<const GameProject> Project() const { return project_; }
  std::shared_ptr<const GameNames> Names() const { return names_; }

 Q_SIGNALS:
  // Another project, the same one read again, or none.
  void Changed();
  void ExtensionFolderChanged();
  // A read ended: the project is the active one, or `error` says why not.
  void ReadEnded(const QString& path, const QString& error);

 private:
  void Watch(const QString& path);

  QWidget* window_;
  QFileSystemWatcher watcher_;
  QTimer reread_;           // a burst of changes reads the project once
  quint64 generation_ = 0;  // the newest read; older ones are dropped
  int reading_ = 0;
  QString extension_folder_;
  std::shared_ptr<const GameProject> project_;
  std::shared_ptr<const GameNames> names_;
};

}  // namespace vestrel
