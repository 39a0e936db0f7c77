#include "ui/ErrorBox.h"

#include <QMessageBox>

#include "ui/ProductSite.h"

namespace vestrel {
namespace {

std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}

}  // namespace

void ShowError(QWidget* parent, const QString& message) {
  if (Sink()) {
    Sink()(message);
    return;
  }
  QMessageBox::critical(parent, QString::fromUtf8(ApplicationTitle), message);
}

void SetErrorSinkForTesting(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

}  // namespace vestrel
