#pragma once
// Temporary stand-in; replaced by the full reader.
#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <optional>
#include <vector>
namespace vestrel {
struct RtfCharFormat {
  QString font_family;
  double point_size = 0;
  bool bold = false, italic = false, underline = false;
  std::optional<QColor> foreground, background;
};
struct RtfRun {
  QString text;
  RtfCharFormat format;
};
struct RtfParagraph {
  std::vector<RtfRun> runs;
};
struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
};
bool LooksLikeRtf(QByteArrayView bytes);
std::optional<RtfDocument> ReadRtf(QByteArrayView bytes);
}  // namespace vestrel
