#pragma once
// Whether the tests run under Wine rather than Windows: a few depend on the
// fonts Windows has and Wine lacks.

#include <QtGlobal>
#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace vestrel {

inline bool UnderWine() {
#ifdef Q_OS_WIN
  return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Wine"), QSettings::NativeFormat)
             .childGroups()
             .size() > 0;
#else
  return false;
#endif
}

}  // namespace vestrel
