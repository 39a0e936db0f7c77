#include "app/UserMessage.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

#include "editor/ProductSite.h"
#endif

namespace vestrel {

// On Windows, reopens the standard streams on the console of the process that
// started this one.
bool AttachParentConsole() {
#ifdef Q_OS_WIN
  if (GetConsoleWindow() != nullptr) return true;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  FILE* reopened = nullptr;
  freopen_s(&reopened, "CONOUT$", "w", stdout);
  freopen_s(&reopened, "CONOUT$", "w", stderr);
#endif
  return true;
}

void TellUser(const QString& text, bool is_error) {
#ifdef Q_OS_WIN
  if (!AttachParentConsole()) {
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(QString::fromUtf8(ApplicationTitle).utf16()),
                MB_OK | (is_error ? MB_ICONWARNING : MB_ICONINFORMATION));
    return;
  }
#endif
  FILE* stream = is_error ? stderr : stdout;
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace vestrel
