#include "ui/WarmUp.h"

#include <QLibrary>

namespace vestrel {
namespace {

void SetUpFontconfig() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  // The library Qt loads for its fonts anyway; resolved at run time, so the
  // program needs no link to it, nor its headers to build.
  QLibrary fontconfig(QStringLiteral("fontconfig"), 1);
  using Init = int (*)();
  if (const auto init = reinterpret_cast<Init>(fontconfig.resolve("FcInit"))) init();
#endif
}

}  // namespace

WarmUp::WarmUp(std::function<void()> first, std::function<void()> then)
    : fonts_(fonts_ready_.get_future().share()) {
  worker_ = std::thread([this, first = std::move(first), then = std::move(then)] {
    if (first) first();
    SetUpFontconfig();
    fonts_ready_.set_value();
    if (then) then();
  });
}

WarmUp::~WarmUp() {
  if (worker_.joinable()) worker_.join();
}

void WarmUp::WaitForFonts() { fonts_.wait(); }

}  // namespace vestrel
