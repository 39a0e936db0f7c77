#include "editor/Questions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "editor/ProductSite.h"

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
                  u"Сохранить изменения в «%1»?"_s.arg(name),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName(u"SaveChangesQuestion"_s);
  box.setInformativeText(u"Если не сохранить, изменения будут потеряны."_s);
  // The words are the program's own, so that they are Russian whether or not
  // Qt's translations are installed.
  box.button(QMessageBox::Save)->setText(u"Сохранить"_s);
  box.button(QMessageBox::Discard)->setText(u"Не сохранять"_s);
  box.button(QMessageBox::Cancel)->setText(u"Отмена"_s);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  QAbstractButton* answer = RunMessageBox(box);
  if (answer == box.button(QMessageBox::Save)) return SaveAnswer::kSave;
  if (answer == box.button(QMessageBox::Discard)) return SaveAnswer::kDiscard;
  return SaveAnswer::kCancel;
}

}  // namespace vestrel
