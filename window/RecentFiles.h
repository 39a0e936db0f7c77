#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QAction;
class QMenu;

namespace vestrel {

// The scripts last opened or saved, most recent first, and the "Недавние
// файлы" menu that offers them. Two paths naming the same file count once,
// compared as the file system compares them. The owner restores the list
// with SetPaths, stores Paths() whenever Changed() comes, and opens what
// FileChosen names.
class RecentFiles : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMostPaths = 8;

  explicit RecentFiles(QObject* parent = nullptr);
  ~RecentFiles() override;

  QStringList Paths() const { return paths_; }
  // Takes a stored list: empty entries and repeats go, and what is beyond
  // the first kMostPaths.
  void SetPaths(const QStringList& paths);
  // Puts a script just opened or saved at the top.
  void Add(const QString& path);

  // The menu, kept filled; it belongs to this object, to be added to
  // another menu with QMenu::addMenu.
  QMenu* Menu() const { return menu_.get(); }

 signals:
  // An entry whose file is there was chosen.
  void FileChosen(const QString& path);
  // Paths() is different from what it was.
  void Changed();

 private:
  void SetList(QStringList paths);
  void Choose(const QString& path);
  void FillMenu();

  QStringList paths_;
  std::unique_ptr<QMenu> menu_;
  QAction* empty_ = nullptr;  // "(пусто)"
};

}  // namespace vestrel
