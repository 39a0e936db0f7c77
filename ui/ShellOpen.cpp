#include "ui/ShellOpen.h"

#include <QDesktopServices>

namespace vestrel {
namespace {

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

}  // namespace

bool ShellOpen(const QString& address, QWidget* /*owner*/) {
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return false;
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

void SetShellOpenForTesting(std::function<bool(const QUrl&)> opener) {
  Opener() = std::move(opener);
}

}  // namespace vestrel
