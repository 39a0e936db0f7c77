#include "window/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>

#include "i18n/LiveText.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The dialogs' filters, in the language shown.
QStringList FileFilters() {
  return {u"Game Maker Language file (gml) (*.gml)"_s, Tr("RTF файлы (*.rtf)"),
          Tr("TXT файлы (*.txt)"), Tr("Все файлы (*.*) (*.*)")};
}

// A name typed without an extension takes the chosen filter's: .gml, .rtf or
// .txt ("Все файлы" adds none).
void FollowFilterExtension(QFileDialog* dialog) {
  const auto follow = [dialog](const QString& filter) {
    const qsizetype index = dialog->nameFilters().indexOf(filter);
    static constexpr const char16_t* kExtensions[] = {u"gml", u"rtf", u"txt", u""};
    dialog->setDefaultSuffix(index >= 0 && index < 4 ? QString::fromUtf16(kExtensions[index])
                                                     : QString());
  };
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog, follow);
  follow(dialog->selectedNameFilter());
}

void RetranslateFilters(QFileDialog* dialog) {
  if (!dialog) return;
  const qsizetype chosen = dialog->nameFilters().indexOf(dialog->selectedNameFilter());
  const QStringList filters = FileFilters();
  dialog->setNameFilters(filters);
  if (chosen >= 0 && chosen < filters.size()) dialog->selectNameFilter(filters[chosen]);
}

}  // namespace

FileDialogs::FileDialogs(QWidget* window)
    : QObject(window),
      window_(window),
      run_([](QFileDialog& dialog) { return dialog.exec() == QDialog::Accepted; }) {}

QFileDialog* FileDialogs::Make(const QString& name, const QString& title) {
  auto* dialog = new QFileDialog(window_, Shown(title));
  SetShown(dialog, "windowTitle", title);
  dialog->setObjectName(name);
  dialog->setNameFilters(FileFilters());
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  if (!folder_.isEmpty()) dialog->setDirectory(folder_);
  return dialog;
}

bool FileDialogs::Run(QFileDialog& dialog) {
  const bool accepted = run_(dialog);
  // The name field's completion list can come up just as a quickly typed
  // name is accepted, and would stay over the window, taking the keys.
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (completer->popup()) completer->popup()->hide();
  }
  return accepted;
}

QFileDialog* FileDialogs::OpenDialog() {
  if (!open_) {
    open_ = Make(u"OpenDialog1"_s, Ui("Открыть..."));
    open_->setAcceptMode(QFileDialog::AcceptOpen);
    open_->setFileMode(QFileDialog::ExistingFile);
    open_->selectFile(u"*.gml"_s);
  }
  return open_;
}

QFileDialog* FileDialogs::SaveDialog() {
  if (!save_) {
    save_ = Make(u"SaveDialog1"_s, Ui("Сохранить как..."));
    save_->setAcceptMode(QFileDialog::AcceptSave);
    save_->setFileMode(QFileDialog::AnyFile);
    save_->setOption(QFileDialog::DontConfirmOverwrite);
    FollowFilterExtension(save_);
  }
  return save_;
}

QFileDialog* FileDialogs::ProjectDialog() {
  if (!project_) {
    project_ = new QFileDialog(window_, Tr("Открыть проект игры..."));
    SetShown(project_, "windowTitle", Ui("Открыть проект игры..."));
    project_->setObjectName(u"ProjectDialog1"_s);
    // A split project is chosen by its settings file; "?" stands for the
    // spaces in its name, which would part the patterns.
    project_->setNameFilters(
        {Tr("Проекты Game Maker (*.gm6 *.gmk *.gm81 *.gm82 Global?Game?Settings.xml)"),
         Tr("Все файлы (*.*) (*.*)")});
    project_->setOption(QFileDialog::HideNameFilterDetails);
    project_->setAcceptMode(QFileDialog::AcceptOpen);
    project_->setFileMode(QFileDialog::ExistingFile);
    if (!folder_.isEmpty()) project_->setDirectory(folder_);
  }
  return project_;
}

QFileDialog* FileDialogs::ExtensionFolderDialog() {
  if (!extension_folder_) {
    extension_folder_ = new QFileDialog(window_, Tr("Папка расширений Game Maker"));
    SetShown(extension_folder_, "windowTitle", Ui("Папка расширений Game Maker"));
    extension_folder_->setObjectName(u"ExtensionFolderDialog1"_s);
    extension_folder_->setAcceptMode(QFileDialog::AcceptOpen);
    extension_folder_->setFileMode(QFileDialog::Directory);
    extension_folder_->setOption(QFileDialog::ShowDirsOnly);
  }
  return extension_folder_;
}

QString FileDialogs::ChooseExtensionFolder(const QString& current) {
  QFileDialog* dialog = ExtensionFolderDialog();
  if (!current.isEmpty()) dialog->setDirectory(current);
  if (!Run(*dialog) || dialog->selectedFiles().isEmpty()) return QString();
  return dialog->selectedFiles().constFirst();
}

QString FileDialogs::ChooseProject() {
  QFileDialog* dialog = ProjectDialog();
  if (!Run(*dialog) || dialog->selectedFiles().isEmpty()) return QString();
  return dialog->selectedFiles().constFirst();
}

QString FileDialogs::ChooseToOpen() {
  QFileDialog* dialog = OpenDialog();
  if (!Run(*dialog) || dialog->selectedFiles().isEmpty()) return QString();
  const QString path = dialog->selectedFiles().constFirst();
  Q_EMIT FolderChosen(QFileInfo(path).absolutePath());
  return path;
}

QString FileDialogs::ChooseToSave(const QString& file, const QString& untitled_name) {
  QFileDialog* dialog = SaveDialog();
  // A real name to start from: the file's own, or "Без имени.gml"; after a
  // failed save, the name that failed, to be mended.
  if (!keep_name_) {
    if (!file.isEmpty()) {
      const QFileInfo info(file);
      dialog->setDirectory(info.absolutePath());
      dialog->selectFile(info.fileName());
    } else {
      dialog->selectFile(untitled_name + u".gml"_s);
    }
  }
  if (!Run(*dialog) || dialog->selectedFiles().isEmpty()) return QString();
  const QString path = dialog->selectedFiles().constFirst();
  Q_EMIT FolderChosen(QFileInfo(path).absolutePath());
  return path;
}

void FileDialogs::Saved(bool written) {
  keep_name_ = !written;
  if (written) ClearSaveName();
}

void FileDialogs::ClearSaveName() {
  // A file dialog cannot be told to forget a typed name, so a fresh one takes
  // over the folder, the filter and the options, with an empty name box.
  QFileDialog* used = save_;
  if (!used) return;
  save_ = Make(used->objectName(), KeptText(used, "windowTitle"));
  save_->setAcceptMode(used->acceptMode());
  save_->setFileMode(used->fileMode());
  save_->setOptions(used->options());
  save_->setDirectory(used->directory());
  save_->selectNameFilter(used->selectedNameFilter());
  FollowFilterExtension(save_);
  used->deleteLater();
}

void FileDialogs::Retranslate() {
  RetranslateFilters(open_);
  RetranslateFilters(save_);
}

}  // namespace vestrel
