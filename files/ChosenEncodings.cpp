#include "files/ChosenEncodings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

QString Key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

std::optional<Encoding> ChosenEncodings::For(const QString& path) const {
  const QString key = Key(path);
  for (const QString& entry : entries_) {
    if (entry.section(u'\t', 1) != key) continue;
    return entry.section(u'\t', 0, 0) == u"utf8"_s ? Encoding::kUtf8 : Encoding::kCp1251;
  }
  return std::nullopt;
}

void ChosenEncodings::Set(const QString& path, Encoding encoding) {
  const QString key = Key(path);
  QStringList entries{(encoding == Encoding::kUtf8 ? u"utf8\t"_s : u"cp1251\t"_s) + key};
  for (const QString& entry : entries_)
    if (entry.section(u'\t', 1) != key && entries.size() < kMostFiles) entries << entry;
  if (entries == entries_) return;
  entries_ = entries;
  Q_EMIT Changed();
}

void ChosenEncodings::SetEntries(const QStringList& entries) {
  entries_.clear();
  for (const QString& entry : entries) {
    const QString encoding = entry.section(u'\t', 0, 0);
    if ((encoding == u"utf8"_s || encoding == u"cp1251"_s) && !entry.section(u'\t', 1).isEmpty() &&
        entries_.size() < kMostFiles)
      entries_ << entry;
  }
}

}  // namespace vestrel
