#pragma once

#include <functional>
#include <future>
#include <thread>

namespace vestrel {

// Work the first window will need, done on a thread of its own while Qt
// starts: `first`, then, where fonts come from fontconfig (Linux and the
// BSDs), its set-up (reading its configuration and the font cache takes
// several milliseconds, and Qt's font database then finds it done), then
// `then`. Both are the caller's own preparations and must be safe to run
// beside the window's thread; `first` is over once WaitForFonts() returns,
// `then` is work that whoever needs it first does (each made once).
class WarmUp {
 public:
  WarmUp(std::function<void()> first, std::function<void()> then);
  ~WarmUp();
  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;

  // Call before the first font is used, so that Qt does not set fontconfig
  // up a second time beside it; `first` is done too when it returns.
  void WaitForFonts();

 private:
  std::promise<void> fonts_ready_;
  std::shared_future<void> fonts_;
  std::thread worker_;
};

}  // namespace vestrel
