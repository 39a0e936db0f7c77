// Times decoding and encoding of 10 MB of script text in code page 1251.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "files/TextCodec.h"

namespace {

constexpr qsizetype kSize = 10 * 1024 * 1024;
constexpr int kRounds = 5;

// Best of several rounds, in milliseconds: the least disturbed measurement.
double BestMs(const std::function<void()>& work) {
  double best = 1e9;
  for (int i = 0; i < kRounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    work();
    best = std::min(best, timer.nsecsElapsed() / 1e6);
  }
  return best;
}

}  // namespace

int main() {
  // A script line mixing GML and Russian text, as in a real script.
  const QByteArray line =
      "draw_text(x, y, \"\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0!\"); // \xea\xee\xec\xec\xe5\xed"
      "\xf2\xe0\xf0\xe8\xe9\r\n";
  QByteArray bytes;
  bytes.reserve(kSize + line.size());
  while (bytes.size() < kSize) bytes += line;
  bytes.truncate(kSize);

  QString text;
  const double decode_ms = BestMs([&] { text = vestrel::DecodeCp1251(bytes); });
  std::optional<QByteArray> encoded;
  const double encode_ms = BestMs([&] { encoded = vestrel::EncodeCp1251(text); });
  if (!encoded || *encoded != bytes) {
    std::fprintf(stderr, "round trip failed\n");
    return 1;
  }
  std::printf("decode 10 MB: %.1f ms\nencode 10 MB: %.1f ms\n", decode_ms, encode_ms);
  return 0;
}
