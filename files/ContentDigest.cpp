#include "files/ContentDigest.h"

#include <QCryptographicHash>

namespace vestrel {

QByteArray ContentDigest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace vestrel
