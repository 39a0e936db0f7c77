#include "project/ProjectBytes.h"

#include <utility>

namespace vestrel {

std::optional<Gm7Obfuscation> ReadGm7Obfuscation(QByteArrayView file) {
  // The header, the two junk counts, the junk, the seed, more junk and the
  // byte left as it is.
  if (file.size() < 21) return std::nullopt;
  const qint64 before_seed = qFromLittleEndian<qint32>(file.data() + 8);
  const qint64 after_seed = qFromLittleEndian<qint32>(file.data() + 12);
  if (before_seed < 0 || after_seed < 0) return std::nullopt;
  const qint64 seed_at = 16 + 4 * before_seed;
  const qint64 body = seed_at + 4 + 4 * after_seed;
  if (body >= file.size()) return std::nullopt;
  const quint32 seed = qFromLittleEndian<quint32>(file.data() + seed_at);

  // The swap table: cells 1 to 255 swapped with their next ones ten thousand
  // times, in an order the seed gives; cell 0 stays.
  std::array<quint8, 256> forward;
  for (int i = 0; i < 256; ++i) forward[i] = quint8(i);
  const quint64 step = 6 + seed % 250;
  const quint64 shift = seed / 250;
  for (quint64 i = 1; i <= 10000; ++i) {
    const quint64 cell = 1 + (i * step + shift) % 254;
    std::swap(forward[cell], forward[cell + 1]);
  }
  Gm7Obfuscation obfuscation;
  for (int i = 0; i < 256; ++i) obfuscation.back[forward[i]] = quint8(i);
  obfuscation.body = qsizetype(body);
  obfuscation.from = qsizetype(body) + 1;
  return obfuscation;
}

}  // namespace vestrel
