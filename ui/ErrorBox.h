#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vestrel {

// Shows a failure in the standard error box.
void ShowError(QWidget* parent, const QString& message);

// Tests collect the messages instead; pass an empty function to restore the box.
void SetErrorSinkForTesting(std::function<void(const QString&)> sink);

}  // namespace vestrel
