#include "ui/FontWarmUp.h"

#include <QLibrary>

namespace vestrel {

FontWarmUp::FontWarmUp() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  // The library Qt loads for its fonts anyway; resolved at run time, so the
  // program needs no link to it, nor its headers to build.
  worker_ = std::thread([] {
    QLibrary fontconfig(QStringLiteral("fontconfig"), 1);
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(fontconfig.resolve("FcInit"))) init();
  });
#endif
}

}  // namespace vestrel
