#include "editor/TextCodec.h"
namespace vestrel {
QString DecodeCp1251(QByteArrayView bytes) { return QString::fromLatin1(bytes); }
std::optional<QByteArray> EncodeCp1251(QStringView text, EncodeFailure* failure) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].unicode() > 255) {
      if (failure) {
        failure->index = i;
        failure->character = text[i].unicode();
      }
      return std::nullopt;
    }
    out.append(char(text[i].unicode()));
  }
  return out;
}
}  // namespace vestrel
