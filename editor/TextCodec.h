#pragma once
// Temporary stand-in; replaced by the full codec.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
namespace vestrel {
QString DecodeCp1251(QByteArrayView bytes);
struct EncodeFailure {
  qsizetype index = -1;
  char32_t character = 0;
};
std::optional<QByteArray> EncodeCp1251(QStringView text, EncodeFailure* failure = nullptr);
}  // namespace vestrel
