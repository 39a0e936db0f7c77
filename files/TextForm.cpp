/*
 * Works out and applies the form a script takes on disk. DetectForm looks at raw bytes for a byte
 * order mark, bytes above 127 and UTF-8 validity to pick an encoding, and takes the line end from
 * the first line break. DecodeText and EncodeText then turn bytes into text and back in that form,
 * so a file is written back the way it was read. FormName and FormKey turn a form into words, and
 * FormFromKey reverses FormKey by trying every valid form.
 */
#include "files/TextForm.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool HasBom(QByteArrayView bytes) { return bytes.startsWith(QByteArrayView(kBom, 3)); }

// The first line end of `bytes`, if any.
std::optional<LineEnd> FirstLineEnd(QByteArrayView bytes) {
  const char* data = bytes.data();
  const auto size = std::size_t(bytes.size());
  const auto* lf = static_cast<const char*>(std::memchr(data, '\n', size));
  // CR is searched only before the first LF, so "a\nb\r" gives LF, while in "a\r\nb" the CR sits
  // right before the LF and gives CR LF.
  const auto* cr = static_cast<const char*>(std::memchr(data, '\r', lf ? std::size_t(lf - data) : size));
  if (cr) return cr + 1 == lf ? LineEnd::kCrLf : LineEnd::kCr;
  if (lf) return LineEnd::kLf;
  return std::nullopt;
}

bool HasHighByte(QByteArrayView bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  // The mask keeps the top bit of each of eight bytes, so any byte of 0x80 or more makes it
  // nonzero; memcpy reads them without an aligned load.
  for (; i + 8 <= size; i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, data + i, 8);
    if (eight & 0x8080808080808080ULL) return true;
  }
  for (; i < size; ++i)
    if (data[i] >= 0x80) return true;
  return false;
}

}  // namespace

TextForm NewScriptForm(Encoding encoding) {
  return encoding == Encoding::kUtf8 ? TextForm{Encoding::kUtf8, false, LineEnd::kLf}
                                     : TextForm{Encoding::kCp1251, false, LineEnd::kCrLf};
}

bool IsValidUtf8(QByteArrayView bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    // ASCII eight bytes at a time.
    if (i + 8 <= size) {
      std::uint64_t eight;
      std::memcpy(&eight, data + i, 8);
      if ((eight & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const std::uint8_t lead = data[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    std::uint32_t lowest = 0;
    std::uint32_t code = 0;
    // Leads C0 and C1 could only start overlong two-byte forms, so they fall to the reject branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, lowest = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, lowest = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, lowest = 0x10000, code = lead & 0x07;
    } else {
      return false;  // a continuation byte first, an overlong lead, or beyond Unicode
    }
    // Rejects a lead with fewer than `more` bytes after it: with size 2 and a two-byte lead at i =
    // 1, 1 + 1 >= 2 fails.
    if (i + more >= size) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const std::uint8_t next = data[i + k];
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 gives 0xD800, a surrogate;
    // F4 90 80 80 gives 0x110000, beyond Unicode.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

TextForm DetectForm(QByteArrayView bytes, Encoding ascii) {
  TextForm form;
  // When the bytes after the mark are not valid UTF-8, the whole input is not valid either, so the
  // last branch picks code page 1251.
  if (HasBom(bytes) && IsValidUtf8(bytes.sliced(3))) {
    form.encoding = Encoding::kUtf8;
    form.bom = true;
  } else if (!HasHighByte(bytes)) {
    form.encoding = ascii;
  } else {
    form.encoding = IsValidUtf8(bytes) ? Encoding::kUtf8 : Encoding::kCp1251;
  }
  form.line_end = FirstLineEnd(bytes).value_or(NewScriptForm(form.encoding).line_end);
  return form;
}

QString DecodeText(QByteArrayView bytes, const TextForm& form) {
  if (form.encoding == Encoding::kCp1251) return DecodeCp1251(bytes);
  if (HasBom(bytes)) bytes = bytes.sliced(3);
  // A second mark after the first is text (U+FEFF), kept like any other.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder(bytes);
}

std::optional<QByteArray> EncodeText(QStringView text, const TextForm& form,
                                     EncodeFailure* failure) {
  QByteArray bytes;
  if (form.encoding == Encoding::kUtf8) {
    if (form.bom) bytes += QByteArrayView(kBom, 3);
    bytes += text.toUtf8();
  } else {
    const std::optional<QByteArray> encoded = EncodeCp1251(text, failure);
    if (!encoded) return std::nullopt;
    bytes += *encoded;
  }
  // Text arrives with "\n" line ends, and in both encodings byte 0x0A means LF and nothing else,
  // so line ends can be replaced after encoding.
  if (form.line_end == LineEnd::kCrLf)
    bytes.replace('\n', QByteArrayView("\r\n", 2));
  else if (form.line_end == LineEnd::kCr)
    bytes.replace('\n', '\r');
  return bytes;
}

QString FormName(const TextForm& form) {
  const QString encoding = form.encoding == Encoding::kUtf8
                               ? (form.bom ? u"UTF-8 BOM"_s : u"UTF-8"_s)
                               : u"Windows-1251"_s;
  const QString line_end = form.line_end == LineEnd::kCrLf ? u"CRLF"_s
                           : form.line_end == LineEnd::kLf ? u"LF"_s
                                                           : u"CR"_s;
  return encoding + u" · "_s + line_end;
}

QByteArray FormKey(const TextForm& form) {
  QByteArray key = form.encoding == Encoding::kUtf8 ? "utf8" : "cp1251";
  // The key leaves out the mark for code page 1251, where the mark has no meaning.
  if (form.encoding == Encoding::kUtf8 && form.bom) key += "-bom";
  key += form.line_end == LineEnd::kCrLf ? "-crlf" : form.line_end == LineEnd::kLf ? "-lf" : "-cr";
  return key;
}

std::optional<TextForm> FormFromKey(QByteArrayView key) {
  // Nine forms are tried: three line ends for code page 1251, and three each for UTF-8 with and
  // without a mark.
  for (const Encoding encoding : {Encoding::kCp1251, Encoding::kUtf8}) {
    for (const bool bom : {false, true}) {
      if (bom && encoding != Encoding::kUtf8) continue;
      for (const LineEnd line_end : {LineEnd::kCrLf, LineEnd::kLf, LineEnd::kCr}) {
        const TextForm form{encoding, bom, line_end};
        if (FormKey(form) == key) return form;
      }
    }
  }
  return std::nullopt;
}

}  // namespace vestrel
