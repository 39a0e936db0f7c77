// Project files from anywhere: the reader of Game Maker 6, 7 and 8 project
// files and its zlib unpacker must refuse damage with a message, never crash,
// hang or read out of bounds, and never unpack more than their limits; the
// reader of extension package descriptions must give a package or nothing.

#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/FuzzCheck.h"
#include "project/BinaryProject.h"
#include "project/Extensions.h"
#include "project/Inflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vestrel;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const std::optional<QByteArray> out = Inflate(bytes, 1 << 16))
    FUZZ_CHECK(out->size() <= (1 << 16));
  // As a project of each readable format: the header is the fuzzer's own
  // from the ninth byte on (for Game Maker 7, its junk and seed first).
  for (const qint32 version : {600, 701, 800, 810}) {
    QByteArray file(8, '\0');
    qToLittleEndian<qint32>(1234321, file.data());
    qToLittleEndian<qint32>(version, file.data() + 4);
    file.append(bytes);
    const ProjectRead read = ReadBinaryProject(file, QStringLiteral("fuzz.gmk"));
    FUZZ_CHECK(read.ok || !read.error.isEmpty());
  }
  // As an extension package's description, the version the fuzzer's own.
  if (const std::optional<ExtensionPackage> package = ReadExtensionDescription(bytes))
    FUZZ_CHECK(!package->name.isEmpty());
  return 0;
}
