// Times reading 10 MB of RTF: one document of mostly escaped Russian text, one
// of mostly plain ASCII text, both with formatting changes on every line, and
// a damaged one whose font table holds a name of a megabyte.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "files/rtf/RtfReader.h"

namespace {

constexpr qsizetype kSize = 10 * 1024 * 1024;
constexpr int kRounds = 3;

QByteArray MakeDocument(const QByteArray& paragraph) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Calibri;}"
      "{\\f1\\fmodern\\fcharset204 Courier New;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs22 ";
  rtf.reserve(kSize + paragraph.size());
  while (rtf.size() < kSize) rtf += paragraph;
  return rtf + "}";
}

void Time(const char* name, const QByteArray& rtf) {
  double best = 1e9;
  size_t paragraphs = 0;
  for (int i = 0; i < kRounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    const std::optional<vestrel::RtfDocument> document = vestrel::ReadRtf(rtf);
    best = std::min(best, timer.nsecsElapsed() / 1e6);
    paragraphs = document ? document->paragraphs.size() : 0;
  }
  std::printf("%s (%.1f MB, %zu paragraphs): %.1f ms\n", name, rtf.size() / 1048576.0, paragraphs,
              best);
}

}  // namespace

int main() {
  Time("escaped Russian text",
       MakeDocument(
           "\\b \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\b0 , \\cf1\\'ec\\'e8\\'f0\\cf0 ! "
           "{\\i \\'ea\\'ee\\'ec\\'ec\\'e5\\'ed\\'f2\\'e0\\'f0\\'e8\\'e9} \\u1060?\\par\r\n"));
  Time("plain script text",
       MakeDocument("\\f1 if (place_free(x + hspeed, y)) { x += hspeed; } else { hspeed = 0; } "
                    "{\\cf2 // step}\\f0\\par\r\n"));
  QByteArray damaged = "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(1024 * 1024, 'x') + ";}}\\f0 ";
  while (damaged.size() < kSize) damaged += "\\b a\\b0 b";
  Time("a 1 MB font name", damaged + "}");
  return 0;
}
