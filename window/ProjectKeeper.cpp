#include "window/ProjectKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <memory>

#include "project/FolderProject.h"
#include "project/GameProject.h"
#include "ui/ErrorBox.h"

using namespace Qt::StringLiterals;

namespace vestrel {

ProjectKeeper::ProjectKeeper(QWidget* window) : QObject(window), window_(window) {
  reread_.setSingleShot(true);
  reread_.setInterval(300);
  connect(&reread_, &QTimer::timeout, this, [this] {
    if (Chosen()) Open(Path(), true);
  });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { reread_.start(); });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { reread_.start(); });
}

ProjectKeeper::~ProjectKeeper() { ++generation_; }

void ProjectKeeper::Open(const QString& path, bool quiet) {
  const quint64 generation = ++generation_;
  ++reading_;
  const QPointer<ProjectKeeper> self(this);
  QThreadPool::globalInstance()->start([self, generation, path, quiet,
                                        extensions = extension_folder_] {
    auto read = std::make_shared<ProjectRead>(ReadProject(path));
    // The packages' descriptions are files too: read them here, off the
    // window's thread.
    std::shared_ptr<const GameNames> names;
    if (read->ok) names = std::make_shared<const GameNames>(NamesOf(read->project, extensions));
    QMetaObject::invokeMethod(
        self.data(),
        [self, generation, path, quiet, read, names] {
          if (!self) return;
          --self->reading_;
          if (generation != self->generation_) return;  // a newer read or a close came since
          if (!read->ok) {
            if (!quiet) ShowError(self->window_, read->error);
            Q_EMIT self->ReadEnded(path, read->error);
            return;
          }
          self->names_ = names;
          self->project_ = std::shared_ptr<const GameProject>(read, &read->project);
          self->Watch(self->project_->path);
          Q_EMIT self->Changed();
          Q_EMIT self->ReadEnded(path, QString());
        },
        Qt::QueuedConnection);
  });
}

void ProjectKeeper::SetExtensionFolder(const QString& folder) {
  if (folder == extension_folder_) return;
  extension_folder_ = folder;
  Q_EMIT ExtensionFolderChanged();
  if (Chosen()) Open(Path(), true);
}

void ProjectKeeper::Close() {
  ++generation_;
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  const bool had = Chosen();
  project_.reset();
  names_.reset();
  if (had) Q_EMIT Changed();
}

void ProjectKeeper::FollowScript(const QString& script_path) {
  if (script_path.isEmpty()) return;
  // On the window's thread: a few folders listed, and no worker whose end
  // the program would have to wait for when there is no project at all.
  const QString found = FindProjectAbove(script_path);
  if (found.isEmpty() || QFileInfo(found) == QFileInfo(Path())) return;
  Open(found, true);
}

// The files whose change means other names: the project file, and in a
// Game Maker 8.2 or split project the lists of each kind (and, split, of each
// group), the constants and the packages.
void ProjectKeeper::Watch(const QString& path) {
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  watcher_.addPaths(ProjectNameFiles(path));
}

}  // namespace vestrel
