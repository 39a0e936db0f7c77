#pragma once

#include <thread>

namespace vestrel {

// Where fonts come from fontconfig (Linux and the BSDs), its set-up (reading
// its configuration files and the font cache, several milliseconds) runs on a
// thread of its own from the program's first moment, beside Qt's own start;
// Qt's font database then finds it done. Wait() before the first font is
// used, so that the two never both do it. Elsewhere it does nothing.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp() { Wait(); }
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  void Wait() {
    if (worker_.joinable()) worker_.join();
  }

 private:
  std::thread worker_;
};

}  // namespace vestrel
