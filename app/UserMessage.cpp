#include "app/UserMessage.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

#include "ui/ProductSite.h"
#endif

namespace vestrel {

// On Windows a windowed program's standard streams are there only when they
// were redirected (to a file, a pipe, or a terminal under Wine); otherwise
// they are reopened on the console of the process that started this one, set
// to UTF-8 as everything printed is.
bool AttachParentConsole() {
#ifdef Q_OS_WIN
  static const bool attached = [] {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN)
      return true;
    if (GetConsoleWindow() == nullptr && !AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    FILE* reopened = nullptr;
    freopen_s(&reopened, "CONOUT$", "w", stdout);
    freopen_s(&reopened, "CONOUT$", "w", stderr);
    SetConsoleOutputCP(CP_UTF8);
    return true;
  }();
  return attached;
#else
  return true;
#endif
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
#ifdef Q_OS_WIN
  std::fputs(text.toUtf8().constData(), stream);
#else
  std::fputs(text.toLocal8Bit().constData(), stream);
#endif
  std::fflush(stream);
}

}  // namespace vestrel
