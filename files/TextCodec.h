#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace vestrel {

// Scripts are single-byte text in the Windows Cyrillic code page. The tables
// are our own because Qt has no code page 1251 without ICU. Bytes the code page
// leaves unassigned map to the C1 control of the same number, so every byte
// survives a decode and re-encode unchanged.

QString DecodeCp1251(QByteArrayView bytes);

// Code pages 1251 and 1252 are known (1252 is what RTF uses for Western
// fonts); any other code page decodes as 1251.
QString DecodeSingleByte(QByteArrayView bytes, int code_page);

// The first character code page 1251 cannot hold. `index` counts UTF-16 units
// of the text; `character` is the whole code point, also for a surrogate pair.
struct EncodeFailure {
  qsizetype index = -1;
  char32_t character = 0;
};

// Returns nullopt, and fills `failure` when given, if any character has no
// byte in code page 1251. Nothing is ever replaced by "?".
std::optional<QByteArray> EncodeCp1251(QStringView text, EncodeFailure* failure = nullptr);

}  // namespace vestrel
