#pragma once

#include <QByteArray>

namespace vestrel {

// The digest that identifies a file's bytes (SHA-256).
QByteArray ContentDigest(const QByteArray& bytes);

}  // namespace vestrel
