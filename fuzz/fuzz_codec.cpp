// Code page 1251: any bytes decode and encode back to themselves, and
// encoding any text either succeeds and decodes back to it, or names the first
// character the code page cannot hold.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "editor/TextCodec.h"
#include "fuzz/FuzzCheck.h"

using namespace vestrel;

namespace {

// The code point that starts at `index`: a whole surrogate pair, or a lone
// UTF-16 unit.
char32_t CodePointAt(QStringView text, qsizetype index) {
  const char16_t c = text[index].unicode();
  if (QChar::isHighSurrogate(c) && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
    return QChar::surrogateToUcs4(c, text[index + 1].unicode());
  }
  return c;
}

void CheckEncode(QStringView text) {
  EncodeFailure failure;
  const std::optional<QByteArray> bytes = EncodeCp1251(text, &failure);
  FUZZ_CHECK(bytes.has_value() == EncodeCp1251(text).has_value());
  if (bytes) {
    FUZZ_CHECK(bytes->size() == text.size());
    FUZZ_CHECK(DecodeCp1251(*bytes) == text);
    return;
  }
  FUZZ_CHECK(failure.index >= 0 && failure.index < text.size());
  FUZZ_CHECK(failure.character == CodePointAt(text, failure.index));
  // Everything before it is encodable, and it is not, on its own either.
  const std::optional<QByteArray> before = EncodeCp1251(text.first(failure.index));
  FUZZ_CHECK(before && DecodeCp1251(*before) == text.first(failure.index));
  const QString alone = failure.character > 0xFFFF ? QString::fromUcs4(&failure.character, 1)
                                                   : QString(QChar(char16_t(failure.character)));
  FUZZ_CHECK(!EncodeCp1251(alone));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, qsizetype(size));

  const QString decoded = DecodeCp1251(bytes);
  FUZZ_CHECK(decoded.size() == bytes.size());
  const std::optional<QByteArray> encoded = EncodeCp1251(decoded);
  FUZZ_CHECK(encoded && *encoded == bytes);
  FUZZ_CHECK(DecodeSingleByte(bytes, 1252).size() == bytes.size());

  // The same bytes as text two ways: raw UTF-16 units (lone surrogates
  // included) and UTF-8 (whole characters beyond the basic plane).
  QString units(qsizetype(size / 2), Qt::Uninitialized);
  std::memcpy(units.data(), data, size_t(units.size()) * 2);
  CheckEncode(units);
  CheckEncode(QString::fromUtf8(bytes));
  return 0;
}
