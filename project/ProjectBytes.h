#pragma once

// The reader under the project files of every Game Maker version: little-endian
// values from a byte range, failing for good at the first read past its end,
// with Game Maker 7's obfuscation undone on the way where a file has it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstring>
#include <optional>

#include "files/TextCodec.h"
#include "project/GameProject.h"
#include "project/Inflate.h"

namespace vestrel {

// The nine sections of resources, in the order of every project file.
inline constexpr std::array<ResourceKind, 9> kSections = {
    ResourceKind::Sound,    ResourceKind::Sprite, ResourceKind::Background,
    ResourceKind::Path,     ResourceKind::Script, ResourceKind::Font,
    ResourceKind::TimeLine, ResourceKind::Object, ResourceKind::Room};

// Game Maker 7 (format 701) hides everything after the first 8 bytes: two
// counts of junk longints with the seed between the two runs of junk, one byte
// as it is, then each byte swapped through a table made from the seed, the
// byte's place in the file added before the swap. `back` undoes the swap.
struct Gm7Obfuscation {
  std::array<quint8, 256> back;
  qsizetype from = 0;  // the first obfuscated byte
  qsizetype body = 0;  // the byte kept as it is, where the body starts
};

// The obfuscation of a format 701 file, or nothing when its junk counts do not
// fit in the file.
std::optional<Gm7Obfuscation> ReadGm7Obfuscation(QByteArrayView file);

class Bytes {
 public:
  explicit Bytes(QByteArrayView bytes, bool utf8) : bytes_(bytes), utf8_(utf8) {}

  // From now on, bytes at or after `obfuscation.from` are read through it.
  // `obfuscation` must outlive this reader and its copies.
  void Deobfuscate(const Gm7Obfuscation* obfuscation) { obfuscation_ = obfuscation; }

  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }

  qint32 Int() {
    if (!Has(4)) return 0;
    char plain[4];
    Plain(bytes_.data() + at_, at_, 4, plain);
    at_ += 4;
    return qFromLittleEndian<qint32>(plain);
  }
  void Skip(qsizetype n) {
    if (Has(n)) at_ += n;
  }
  // A length and as many bytes, left unread (a picture, a sound).
  void SkipSized() {
    const qint32 length = Int();
    if (length < 0) ok_ = false;
    Skip(length);
  }
  // A count of items that take at least `each` bytes apiece: more than the
  // bytes left could hold is damage.
  qint32 Count(qsizetype each) {
    const qint32 count = Int();
    if (count < 0 || (each > 0 && count > (bytes_.size() - at_) / each)) ok_ = false;
    return ok_ ? count : 0;
  }
  QString String() {
    const qint32 length = Int();
    if (length < 0 || !Has(length)) {
      ok_ = false;
      return {};
    }
    const qsizetype at = at_;
    at_ += length;
    QByteArrayView text = bytes_.sliced(at, length);
    QByteArray plain;
    if (obfuscation_ && at + length > obfuscation_->from) {
      plain.resize(length);
      Plain(text.data(), at, length, plain.data());
      text = plain;
    }
    return utf8_ ? QString::fromUtf8(text) : DecodeCp1251(text);
  }
  // A length and the zlib block it measures, unpacked up to `limit` bytes.
  // Only in files that are not obfuscated.
  std::optional<QByteArray> Block(qsizetype limit) {
    const qint32 length = Int();
    if (length < 0 || obfuscation_ || !Has(length)) {
      ok_ = false;
      return std::nullopt;
    }
    std::optional<QByteArray> unpacked = Inflate(bytes_.sliced(at_, length), limit);
    at_ += length;
    if (!unpacked) ok_ = false;
    return unpacked;
  }
  void Fail() { ok_ = false; }

 private:
  bool Has(qsizetype n) {
    if (ok_ && n >= 0 && n <= bytes_.size() - at_) return true;
    ok_ = false;
    return false;
  }
  // The `n` bytes at `raw`, which stand at `at` in the file, as they were
  // before the obfuscation.
  void Plain(const char* raw, qsizetype at, qsizetype n, char* out) const {
    if (!obfuscation_ || at + n <= obfuscation_->from) {
      std::memcpy(out, raw, size_t(n));
      return;
    }
    for (qsizetype i = 0; i < n; ++i) {
      const quint8 byte = quint8(raw[i]);
      const qsizetype place = at + i;
      out[i] = obfuscation_ && place >= obfuscation_->from
                   ? char(quint8(obfuscation_->back[byte] - quint8(place)))
                   : char(byte);
    }
  }

  QByteArrayView bytes_;
  bool utf8_;
  const Gm7Obfuscation* obfuscation_ = nullptr;
  qsizetype at_ = 0;
  bool ok_ = true;
};

}  // namespace vestrel
