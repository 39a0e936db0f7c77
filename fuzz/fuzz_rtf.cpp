// The RTF reader on any bytes: a document or nullopt, never a crash or a
// hang, and a document no bigger than the input that made it.

#include <cstddef>
#include <cstdint>

#include "files/rtf/RtfReader.h"
#include "fuzz/FuzzCheck.h"

using namespace vestrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, qsizetype(size));
  const std::optional<RtfDocument> document = ReadRtf(bytes);
  if (!LooksLikeRtf(bytes)) {
    FUZZ_CHECK(!document);
    return 0;
  }
  if (!document) return 0;

  // Every character of the text and every paragraph end costs at least one
  // byte of input, so memory stays in proportion to the file.
  qsizetype cost = qsizetype(document->paragraphs.size());
  for (const RtfParagraph& paragraph : document->paragraphs) {
    for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
      cost += paragraph.runs[i].text.size();
      if (i > 0) FUZZ_CHECK(!(paragraph.runs[i - 1].format == paragraph.runs[i].format));
    }
  }
  FUZZ_CHECK(cost <= bytes.size());
  return 0;
}
