#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace vestrel {

// Unpacks a zlib stream (RFC 1950/1951), as Game Maker 8 packs each resource
// of its project files. Stops once `limit` bytes are out, so that reading a
// resource's name costs little however large its picture or sound, and a
// stream that would unpack to gigabytes costs no more than `limit`. Nothing
// when the stream is damaged before `limit` bytes (or its end) are reached.
std::optional<QByteArray> Inflate(QByteArrayView zlib, qsizetype limit);

}  // namespace vestrel
