#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace vestrel {

// Asks the desktop to open a web address in the default browser. Only http and
// https addresses are handed on; anything else is refused. Returns whether the
// desktop accepted the request.
bool ShellOpen(const QString& address, QWidget* owner);

// Tests replace the desktop with a recorder; pass an empty function to restore.
void SetShellOpenForTesting(std::function<bool(const QUrl&)> opener);

}  // namespace vestrel
