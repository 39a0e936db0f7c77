#include "recovery/Recovery.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "ui/AnotherWindow.h"
#include "editor/CodeEditor.h"
#include "ui/ErrorBox.h"
#include "ui/ProductSite.h"
#include "ui/Questions.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryKeeper.h"
#include "files/TextForm.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr int kShownLines = 8;
constexpr int kShownWidth = 80;

// "14:05" for today's copies, "12.12.2026 14:05" for older ones.
QString WhenSaved(const QDateTime& saved) {
  const QDateTime local = saved.toLocalTime();
  if (local.date() == QDate::currentDate()) return local.toString(u"HH:mm"_s);
  return local.toString(u"dd.MM.yyyy HH:mm"_s);
}

// The text of the copy's file as it is now, in the form the copy records (or
// as its bytes say); nothing for an untitled text or a file that cannot be read.
std::optional<QString> FileText(const RecoveryRecord& record) {
  if (record.script_path.isEmpty()) return std::nullopt;
  QFile file(record.script_path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecoveryBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  const TextForm form = record.form ? *record.form : DetectForm(bytes, Encoding::kCp1251);
  QString text = DecodeText(bytes, form);
  text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
  return text;
}

}  // namespace

QString CopyName(const RecoveryRecord& record) {
  return record.script_path.isEmpty() ? Tr("Без имени") : QFileInfo(record.script_path).fileName();
}

RecoveryDialog::RecoveryDialog(std::vector<LeftCopy> copies, QWidget* parent)
    : QDialog(parent), copies_(std::move(copies)) {
  setObjectName(u"RecoveryDialog"_s);
  setWindowTitle(Tr("Восстановить несохранённый текст"));
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(
      Tr("Тексты, которые окна Vestrel не успели сохранить (после сбоя или завершения сеанса):"),
      this);
  caption->setWordWrap(true);
  layout->addWidget(caption);
  list_ = new QListWidget(this);
  list_->setObjectName(u"RecoveryList"_s);
  caption->setBuddy(list_);
  layout->addWidget(list_, 1);
  empty_ = new QLabel(Tr("Оставленных копий нет."), this);
  empty_->setObjectName(u"RecoveryEmpty"_s);
  layout->addWidget(empty_);
  preview_ = new QPlainTextEdit(this);
  preview_->setObjectName(u"RecoveryPreview"_s);
  preview_->setReadOnly(true);
  preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(preview_, 2);

  auto* buttons = new QDialogButtonBox(this);
  restore_ = buttons->addButton(Tr("Восстановить"), QDialogButtonBox::AcceptRole);
  delete_ = buttons->addButton(Tr("Удалить"), QDialogButtonBox::DestructiveRole);
  buttons->addButton(Tr("Закрыть"), QDialogButtonBox::RejectRole);
  restore_->setDefault(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Chosen()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(delete_, &QPushButton::clicked, this, &RecoveryDialog::DeleteSelected);
  connect(list_, &QListWidget::currentRowChanged, this, &RecoveryDialog::ShowSelected);
  connect(list_, &QListWidget::itemActivated, this, [this] {
    if (Chosen()) accept();
  });
  Fill();
  resize(560, 420);
}

void RecoveryDialog::Fill() {
  list_->clear();
  for (const LeftCopy& copy : copies_) {
    const QString text =
        copy.record ? u"%1 — %2"_s.arg(CopyName(*copy.record), WhenSaved(copy.record->saved))
                    : Tr("%1 — не читается: %2").arg(QFileInfo(copy.path).fileName(), copy.problem);
    auto* item = new QListWidgetItem(text, list_);
    item->setToolTip(copy.record && !copy.record->script_path.isEmpty()
                         ? QDir::toNativeSeparators(copy.record->script_path)
                         : QDir::toNativeSeparators(copy.path));
  }
  // Nothing left: one line says so, in place of an empty list and preview.
  empty_->setVisible(copies_.empty());
  list_->setVisible(!copies_.empty());
  preview_->setVisible(!copies_.empty());
  if (!copies_.empty()) list_->setCurrentRow(0);
  ShowSelected();
}

LeftCopy* RecoveryDialog::Chosen() {
  const int row = list_->currentRow();
  if (row < 0 || row >= int(copies_.size()) || !copies_[row].record) return nullptr;
  return &copies_[row];
}

void RecoveryDialog::ShowSelected() {
  const int row = list_->currentRow();
  const bool readable = row >= 0 && row < int(copies_.size()) && copies_[row].record;
  restore_->setEnabled(readable);
  restore_->setText(readable && elsewhere_ && elsewhere_(*copies_[row].record)
                        ? Tr("Восстановить в другом окне")
                        : Tr("Восстановить"));
  delete_->setEnabled(readable);  // a copy that cannot be read is never deleted
  preview_->setPlainText(readable ? copies_[row].record->text : QString());
}

void RecoveryDialog::SetRestoredElsewhere(std::function<bool(const RecoveryRecord&)> elsewhere) {
  elsewhere_ = std::move(elsewhere);
  ShowSelected();
}

void RecoveryDialog::DeleteSelected() {
  LeftCopy* copy = Chosen();
  if (!copy || !copy->Remove()) return;
  copies_.erase(copies_.begin() + (copy - copies_.data()));
  Fill();
}

Recovery::Recovery(CodeEditor* editor, QWidget* window, const QString& folder)
    : QObject(window),
      editor_(editor),
      window_(window),
      folder_(folder),
      keeper_(new RecoveryKeeper(editor, folder, this)) {
  run_dialog_ = [](RecoveryDialog& dialog) { dialog.exec(); };
}

void Recovery::OfferFor(const QString& path) {
  std::vector<LeftCopy> copies = ClaimLeftCopies(folder_);
  // Newest first; the others stay for "Восстановить...".
  LeftCopy* offered = nullptr;
  for (LeftCopy& copy : copies) {
    if (copy.record && CopyBelongsTo(*copy.record, path, keeper_->Origin())) {
      offered = &copy;
      break;
    }
  }
  if (!offered) return;

  QMessageBox box(
      QMessageBox::Question, QString::fromUtf8(ApplicationTitle),
      Tr("Восстановить несохранённый текст от %1?").arg(WhenSaved(offered->record->saved)),
      QMessageBox::NoButton, window_);
  box.setObjectName(u"RestoreQuestion"_s);
  const RecoveryRecord& record = *offered->record;
  box.setInformativeText(
      (record.script_path.isEmpty()
           ? Tr("Vestrel закрылся, не сохранив новый текст.")
           : Tr("Vestrel закрылся, не сохранив изменения в «%1».").arg(CopyName(record))) +
      u"\n\n"_s + LostLines(record.text, FileText(record), kShownLines, kShownWidth));
  QPushButton* restore = box.addButton(Tr("Восстановить"), QMessageBox::AcceptRole);
  QPushButton* remove = box.addButton(Tr("Удалить"), QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton(Tr("Позже"), QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  box.setEscapeButton(later);
  QAbstractButton* answer = RunMessageBox(box);
  if (answer == restore)
    Take(*offered);
  else if (answer == remove)
    offered->Remove();
  // "Позже": the copy stays, and its lock goes with `copies`.
}

void Recovery::ShowLeftCopies() {
  RecoveryDialog dialog(ClaimLeftCopies(folder_), window_);
  if (others_elsewhere_)
    dialog.SetRestoredElsewhere(
        [this](const RecoveryRecord& record) { return !IsOwnText(record); });
  run_dialog_(dialog);
  if (dialog.result() != QDialog::Accepted) return;
  if (LeftCopy* copy = dialog.Chosen()) Take(*copy);
}

bool Recovery::RestoreNamed(const QString& name) {
  std::optional<LeftCopy> copy = ClaimLeftCopy(folder_, name);
  if (!copy || !copy->record) return false;
  Take(*copy);
  return true;
}

// A copy of the text the window holds: the same script, or both untitled.
bool Recovery::IsOwnText(const RecoveryRecord& record) const {
  return CopyBelongsTo(record, keeper_->ScriptPath(), keeper_->Origin());
}

void Recovery::Take(LeftCopy& copy) {
  if (IsOwnText(*copy.record)) {
    Restore(copy, false);
  } else if (others_elsewhere_) {
    RestoreElsewhere(copy);
  } else if (!adopt_ || adopt_(*copy.record)) {
    keeper_->SetOrigin(copy.record->script_path, copy.record->origin);
    Restore(copy, true);
  }
}

void Recovery::Restore(LeftCopy& copy, bool as_new_text) {
  if (editor_->isReadOnly()) return;  // a script still loading
  if (as_new_text) {
    // Another file's text: the old text's history does not lead into it.
    editor_->setPlainText(copy.record->text);
  } else {
    QTextCursor cursor(editor_->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(copy.record->text);
    cursor.endEditBlock();
  }
  editor_->document()->setModified(true);
  editor_->moveCursor(QTextCursor::Start);
  editor_->SetHighlighting(true);
  if (copy.record->form) keeper_->SetForm(*copy.record->form);
  // The old copy goes only once this window's own holds the text.
  if (keeper_->WriteNow()) copy.Remove();
  Q_EMIT Restored(copy.record->form);
}

// The other window claims the copy by its name; this one lets it go first.
void Recovery::RestoreElsewhere(LeftCopy& copy) {
  const QString name = QFileInfo(copy.path).fileName();
  copy.lock.reset();
  if (!StartAnotherVestrel({u"--restore="_s + name}))
    ShowError(window_, Tr("Не удалось запустить ещё одно окно Vestrel."));
}

}  // namespace vestrel
