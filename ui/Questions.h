#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace vestrel {

// Shows `box` modally and returns the button that closed it (null for none).
// Tests answer instead through the function set here; an empty one restores
// the box.
QAbstractButton* RunMessageBox(QMessageBox& box);
void SetMessageBoxRunnerForTesting(std::function<QAbstractButton*(QMessageBox&)> runner);

enum class SaveAnswer { kSave, kDiscard, kCancel };

// "Сохранить изменения в «name»?" before a text with unsaved changes is
// replaced or dropped. Esc and closing the box cancel.
SaveAnswer AskSaveChanges(QWidget* parent, const QString& name);

}  // namespace vestrel
