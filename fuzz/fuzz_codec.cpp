// Code page 1251: any bytes decode and encode back to themselves, and
// encoding any text either succeeds and decodes back to it, or names the first
// character the code page cannot hold. A file's form: UTF-8 is found exactly
// when the bytes are UTF-8 and not plain ASCII (with or without the byte
// order mark), and bytes with one kind of line end come back unchanged.

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "files/TextCodec.h"
#include "files/TextForm.h"
#include "fuzz/FuzzCheck.h"

using namespace vestrel;
using namespace Qt::StringLiterals;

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

void CheckForm(QByteArrayView bytes, Encoding ascii) {
  const TextForm form = DetectForm(bytes, ascii);
  const bool bom = bytes.startsWith("\xEF\xBB\xBF") && IsValidUtf8(bytes.sliced(3));
  const bool ascii_only =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString as_utf8 = decoder(bytes);
  const bool utf8 = !decoder.hasError() && as_utf8.toUtf8() == bytes;
  FUZZ_CHECK(IsValidUtf8(bytes) == utf8);
  const Encoding expected = bom || (utf8 && !ascii_only) ? Encoding::kUtf8
                            : ascii_only                 ? ascii
                                                         : Encoding::kCp1251;
  FUZZ_CHECK(form.encoding == expected);
  FUZZ_CHECK(form.bom == bom);

  // One kind of line end throughout: the text comes back byte for byte.
  QByteArray rest = bytes.toByteArray().replace("\r\n", "");
  const bool crlf = rest.size() < bytes.size();
  const bool lf = rest.contains('\n'), cr = rest.contains('\r');
  if (crlf + lf + cr != 1) return;
  FUZZ_CHECK(form.line_end == (crlf ? LineEnd::kCrLf : lf ? LineEnd::kLf : LineEnd::kCr));
  QString text = DecodeText(bytes, form);
  text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
  const std::optional<QByteArray> back = EncodeText(text, form);
  FUZZ_CHECK(back && *back == bytes);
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

  CheckForm(bytes, Encoding::kCp1251);
  CheckForm(bytes, Encoding::kUtf8);
  return 0;
}
