#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace vestrel {

// Character formatting of a run of RTF text, limited to what the editor shows.
struct RtfCharFormat {
  QString font_family;    // empty: the editor's default font
  double point_size = 0;  // 0: the editor's default size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<QColor> foreground;  // none: the editor's text colour
  std::optional<QColor> background;  // none: no highlight
  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
  QString text;
  RtfCharFormat format;
};

// One line of the editor. Neighbouring runs always differ in format.
struct RtfParagraph {
  std::vector<RtfRun> runs;
};

// Paragraphs are the lines of the text. \par, \line and their kin end a
// paragraph; the empty paragraph after the last paragraph end is dropped, so
// a text ending in \par has no empty last line and an empty document has no
// paragraphs.
struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
};

// Groups nested deeper than this make the input unreadable as RTF; the limit
// bounds the reader's memory, far above what any writer produces.
inline constexpr int kMaxRtfDepth = 10000;

// Whether the bytes begin like an RTF document ("{\rtf").
bool LooksLikeRtf(QByteArrayView bytes);

// Reads an RTF document the tolerant way a rich-edit control does: missing
// closing braces at the end are accepted and anything after the outermost
// group is ignored. Returns nullopt when the input is not RTF at all (it does
// not open with the \rtf control word) or nests groups deeper than
// kMaxRtfDepth; the caller then takes the file as plain text.
std::optional<RtfDocument> ReadRtf(QByteArrayView bytes);

}  // namespace vestrel
