#include "ui/PixelFont.h"

#include <QFontDatabase>

namespace vestrel {

QString ClassicFamily() {
  static const QString family = [] {
    const QString classic = QString::fromLatin1(kClassicFamily);
    return QFontDatabase::hasFamily(classic)
               ? classic
               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return family;
}

}  // namespace vestrel
