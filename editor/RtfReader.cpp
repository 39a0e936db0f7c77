#include "editor/RtfReader.h"
namespace vestrel {
bool LooksLikeRtf(QByteArrayView bytes) { return bytes.startsWith("{\\rtf"); }
std::optional<RtfDocument> ReadRtf(QByteArrayView) { return std::nullopt; }
}  // namespace vestrel
