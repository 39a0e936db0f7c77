#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

#include "files/TextCodec.h"

namespace vestrel {

// How a script is written on disk: its encoding, whether it begins with a
// UTF-8 byte order mark, and its line ends. A script is written back in the
// form it was read in.
enum class Encoding { kCp1251, kUtf8 };
enum class LineEnd { kCrLf, kLf, kCr };

struct TextForm {
  Encoding encoding = Encoding::kCp1251;
  bool bom = false;  // UTF-8 only
  LineEnd line_end = LineEnd::kCrLf;
  friend bool operator==(const TextForm&, const TextForm&) = default;
};

// The form a new script takes in `encoding`: Game Maker 7 and 8.0 write code
// page 1251 with CR LF, Game Maker 8.2 UTF-8 with LF.
TextForm NewScriptForm(Encoding encoding);

// How `bytes` are written:
//  - a UTF-8 byte order mark means UTF-8, when the bytes after it are (if
//    not, the file is read as code page 1251, which keeps every byte);
//  - else bytes that are valid UTF-8 and hold a byte above 127 are UTF-8 (text
//    in code page 1251 is hardly ever valid UTF-8: a Cyrillic letter there
//    would have to follow one of a few rare bytes, every time);
//  - else pure ASCII takes `ascii`'s encoding, and anything else is code page
//    1251, which decodes any byte and gives every byte back.
// The line ends are those of the first line end; without one, those of the
// encoding's new scripts (CR LF for code page 1251, LF for UTF-8).
TextForm DetectForm(QByteArrayView bytes, Encoding ascii);

// Whether `bytes` are valid UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF).
bool IsValidUtf8(QByteArrayView bytes);

// The text of `bytes` written in `form`'s encoding, a byte order mark left
// out; line ends as in the bytes.
QString DecodeText(QByteArrayView bytes, const TextForm& form);

// `text` (lines joined by "\n") in `form`: its encoding, a byte order mark if
// it has one, and its line ends. Fails, with `failure` filled, when a
// character has no byte in code page 1251; UTF-8 holds every character.
std::optional<QByteArray> EncodeText(QStringView text, const TextForm& form,
                                     EncodeFailure* failure = nullptr);

// How a form is named in the status bar: "Windows-1251 · CRLF", "UTF-8 BOM · LF".
QString FormName(const TextForm& form);

// A form as a word to keep in a file: "cp1251-crlf", "utf8-bom-lf"; and back,
// nothing for a word that names no form.
QByteArray FormKey(const TextForm& form);
std::optional<TextForm> FormFromKey(QByteArrayView key);

}  // namespace vestrel
