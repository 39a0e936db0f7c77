#pragma once

#include <QString>
#include <QStringList>

#include "ui/ErrorBox.h"

namespace vestrel {

// The messages the error box would have shown, collected instead of shown:
// Start in a test's init, Stop in its cleanup; in between the list holds
// every message in order.
class ErrorSink : public QStringList {
 public:
  void Start() {
    clear();
    SetErrorSinkForTesting([this](const QString& message) { append(message); });
  }
  void Stop() { SetErrorSinkForTesting({}); }
};

}  // namespace vestrel
