#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

#include "files/TextForm.h"

namespace vestrel {

// The encodings the user chose for particular files, by reopening or saving
// one in the other encoding: remembered, so that the file opens the same way
// next time whatever its bytes suggest. The last kMostFiles choices count.
class ChosenEncodings : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMostFiles = 64;

  using QObject::QObject;

  std::optional<Encoding> For(const QString& path) const;
  void Set(const QString& path, Encoding encoding);

  // As kept in the settings: "utf8\t<path>" or "cp1251\t<path>", the last
  // chosen first.
  QStringList Entries() const { return entries_; }
  void SetEntries(const QStringList& entries);

 Q_SIGNALS:
  void Changed();

 private:
  QStringList entries_;
};

}  // namespace vestrel
