#include "ui/Questions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "ui/ProductSite.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

std::function<QAbstractButton*(QMessageBox&)>& Runner() {
  static std::function<QAbstractButton*(QMessageBox&)> runner;
  return runner;
}

}  // namespace

QAbstractButton* RunMessageBox(QMessageBox& box) {
  if (Runner()) return Runner()(box);
  box.exec();
  return box.clickedButton();
}

void SetMessageBoxRunnerForTesting(std::function<QAbstractButton*(QMessageBox&)> runner) {
  Runner() = std::move(runner);
}

SaveAnswer AskSaveChanges(QWidget* parent, const QString& name) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ApplicationTitle),
                  Tr("Сохранить изменения в «%1»?").arg(name),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName(u"SaveChangesQuestion"_s);
  box.setInformativeText(Tr("Если не сохранить, изменения будут потеряны."));
  // The words are the program's own, so that they are in the chosen language
  // whether or not Qt's translations are installed.
  box.button(QMessageBox::Save)->setText(Tr("Сохранить"));
  box.button(QMessageBox::Discard)->setText(Tr("Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(Tr("Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  QAbstractButton* answer = RunMessageBox(box);
  if (answer == box.button(QMessageBox::Save)) return SaveAnswer::kSave;
  if (answer == box.button(QMessageBox::Discard)) return SaveAnswer::kDiscard;
  return SaveAnswer::kCancel;
}

}  // namespace vestrel
