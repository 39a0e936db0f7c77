#include "files/FileKind.h"

#include <QMimeDatabase>
#include <QMimeType>

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

bool IsText(const QMimeType& type) {
  // RTF, shell scripts, XML, JSON and most source code inherit text/plain;
  // a few text types do not, but keep the "text/" prefix.
  return type.name().startsWith(u"text/"_s) || type.inherits(u"text/plain"_s);
}

bool InheritsAny(const QMimeType& type, std::initializer_list<QString> names) {
  for (const QString& name : names)
    if (type.inherits(name)) return true;
  return false;
}

// The kind of file in the program's language: the MIME database's own
// descriptions follow the system's language, which need not be the one chosen.
QString KindName(const QMimeType& type) {
  const QString name = type.name();
  if (name.startsWith(u"image/"_s)) return Tr("изображение");
  if (name.startsWith(u"audio/"_s)) return Tr("звукозапись");
  if (name.startsWith(u"video/"_s)) return Tr("видеозапись");
  if (name.startsWith(u"font/"_s) || name.contains(u"font"_s)) return Tr("шрифт");
  if (InheritsAny(type, {u"application/pdf"_s, u"application/postscript"_s}))
    return Tr("документ для печати");
  if (InheritsAny(type, {u"application/x-executable"_s, u"application/x-sharedlib"_s,
                         u"application/x-ms-dos-executable"_s, u"application/x-msdownload"_s,
                         u"application/x-object"_s, u"application/x-mach-binary"_s,
                         u"application/x-java"_s}))
    return Tr("программа");
  if (InheritsAny(
          type, {u"application/zip"_s, u"application/x-tar"_s, u"application/gzip"_s,
                 u"application/x-7z-compressed"_s, u"application/vnd.rar"_s, u"application/x-rar"_s,
                 u"application/x-xz"_s, u"application/x-bzip"_s, u"application/x-bzip2"_s,
                 u"application/zstd"_s, u"application/x-compress"_s, u"application/x-cd-image"_s}))
    return Tr("архив");
  return Tr("двоичный файл");
}

}  // namespace

bool LooksLikeText(QByteArrayView content) {
  if (content.contains('\0')) return false;
  // One in a hundred at most: an escape in a log, a stray form feed. Binary
  // data has about one in eight.
  const QByteArrayView head = content.first(std::min(content.size(), kFileKindProbeBytes));
  qsizetype controls = 0;
  for (const char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
        byte != '\v')
      ++controls;
  }
  return controls * 100 <= head.size();
}

std::optional<QString> NonTextKind(QByteArrayView head) {
  if (head.isEmpty() || LooksLikeText(head)) return std::nullopt;
  const QMimeDatabase database;
  const QMimeType type = database.mimeTypeForData(
      QByteArray::fromRawData(head.data(), std::min(head.size(), kFileKindProbeBytes)));
  // The default type (application/octet-stream) means that no magic matched.
  if (!type.isValid() || type.isDefault() || IsText(type)) return std::nullopt;
  return u"%1 (%2)"_s.arg(KindName(type), type.name());
}

}  // namespace vestrel
