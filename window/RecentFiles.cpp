#include "window/RecentFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

#include "i18n/LiveText.h"
#include "i18n/Tr.h"
#include "ui/ErrorBox.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Windows and macOS file systems ignore case in names; the others do not.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// An absolute path without "." or "..", as the list keeps it.
QString Clean(const QString& path) {
  return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The path the file system knows a file by: links followed where the file
// is there, otherwise just the clean path.
QString Identity(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? path : canonical;
}

bool SameFile(const QString& a, const QString& b) {
  return a.compare(b, kFileNameCase) == 0 || Identity(a).compare(Identity(b), kFileNameCase) == 0;
}

}  // namespace

RecentFiles::RecentFiles(QObject* parent) : QObject(parent), menu_(std::make_unique<QMenu>()) {
  SetShown(menu_.get(), "title", Ui("Недавние файлы"));
  menu_->setObjectName(u"RecentFiles1"_s);
  menu_->menuAction()->setObjectName(u"RecentFiles1"_s);
  menu_->setToolTipsVisible(true);
  // The items are made once and only shown, hidden and renamed after, so
  // that none is deleted while it is being chosen.
  for (int i = 0; i < kMostPaths; ++i) {
    QAction* item = menu_->addAction(QString());
    connect(item, &QAction::triggered, this, [this, item] { Choose(item->data().toString()); });
  }
  empty_ = menu_->addAction(QString());
  SetShown(empty_, "text", Ui("(пусто)"));
  empty_->setEnabled(false);
  FillMenu();
}

RecentFiles::~RecentFiles() = default;

void RecentFiles::SetPaths(const QStringList& paths) { SetList(paths); }

void RecentFiles::Add(const QString& path) {
  if (path.isEmpty()) return;
  QStringList paths = paths_;
  paths.prepend(path);
  SetList(paths);
}

void RecentFiles::SetList(QStringList paths) {
  QStringList kept;
  for (const QString& path : paths) {
    const QString clean = Clean(path);
    if (clean.isEmpty()) continue;
    if (std::any_of(kept.cbegin(), kept.cend(),
                    [&](const QString& other) { return SameFile(clean, other); }))
      continue;
    kept << clean;
    if (kept.size() == kMostPaths) break;
  }
  if (kept == paths_) return;
  paths_ = kept;
  FillMenu();
  emit Changed();
}

void RecentFiles::Choose(const QString& path) {
  if (QFileInfo(path).isFile()) {
    emit FileChosen(path);
    return;
  }
  QStringList paths = paths_;
  paths.removeAll(path);
  SetList(paths);
  ShowError(QApplication::activeWindow(),
            u"%1\n%2\n\n%3"_s.arg(Tr("Файла «%1» больше нет:").arg(QFileInfo(path).fileName()),
                                  QDir::toNativeSeparators(path),
                                  Tr("Он убран из списка недавних файлов.")));
}

void RecentFiles::FillMenu() {
  const QList<QAction*> items = menu_->actions();
  for (int i = 0; i < kMostPaths; ++i) {
    QAction* item = items[i];
    item->setVisible(i < paths_.size());
    if (i >= paths_.size()) continue;
    const QString& path = paths_[i];
    // "&" in a name would otherwise underline the letter after it.
    QString name = QFileInfo(path).fileName();
    name.replace(u'&', u"&&"_s);
    item->setText(u"&%1 %2"_s.arg(i + 1).arg(name));
    item->setData(path);
    const QString shown = QDir::toNativeSeparators(path);
    item->setToolTip(shown);
    item->setStatusTip(shown);
  }
  empty_->setVisible(paths_.isEmpty());
}

}  // namespace vestrel
