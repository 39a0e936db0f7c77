#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace vestrel {

// How many leading bytes the content check looks at; Qt's MIME database reads
// as many from a file.
inline constexpr qsizetype kFileKindProbeBytes = 16 * 1024;

// What a file is when its content shows it is not text: a picture, an archive,
// a program and the like, recognised by the magic numbers of Qt's MIME
// database. Returns the kind in the chosen language with the MIME type's
// name, e.g. "изображение (image/png)", or nothing for text, for an empty
// file and for content that no magic recognises, which is read as a
// code-page-1251 script like any other. Safe to call from any thread.
std::optional<QString> NonTextKind(QByteArrayView head);

}  // namespace vestrel
