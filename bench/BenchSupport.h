// What the benchmarks share: the platform they run on unless told, the
// median they report, and the large script most of them work on.

#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// Qt's offscreen platform unless QT_QPA_PLATFORM names another; called
// before the application object is made.
inline void DefaultToOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `lines` lines of mixed ASCII and Cyrillic in code page 1251 (bytes
// 0xC0..0xFF), about 50 bytes a line, CR LF after each: a script as Game
// Maker writes it.
inline QByteArray Cp1251Script(int lines) {
  QByteArray bytes;
  bytes.reserve(qsizetype(lines) * 52);
  for (int i = 0; i < lines; ++i) {
    bytes += "    draw_text(x, y, \"\xd1\xf7\xb8\xf2: \" + string(score";
    bytes += QByteArray::number(i);
    bytes += "));\r\n";
  }
  return bytes;
}

// `lines` lines that are not GML, each of which the checker finds exactly one
// error in: a log, about 60 bytes a line, CR LF after each. What a user opens
// by mistake, or pastes from elsewhere.
inline QByteArray LogLines(int lines) {
  QByteArray bytes;
  bytes.reserve(qsizetype(lines) * 64);
  for (int i = 0; i < lines; ++i) {
    bytes += "2026-12-17 07:";
    bytes += QByteArray::number(10 + i / 60 % 50);
    bytes += ":";
    bytes += QByteArray::number(10 + i % 50);
    bytes += " INFO [loader] read ";
    bytes += QByteArray::number(433 + i % 977);
    bytes += " bytes from cache slot ";
    bytes += QByteArray::number(i);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace bench
