#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace vestrel {

// How many leading bytes the content check looks at; Qt's MIME database reads
// as many from a file.
inline constexpr qsizetype kFileKindProbeBytes = 16 * 1024;

// Whether `content` is plainly text: no NUL byte anywhere, and among its
// first bytes hardly a control character but tabs, line and page breaks. Such
// bytes decode cleanly, as UTF-8 or else as code page 1251, which takes any
// byte; whatever magic a content sniffer sees in them is chance.
bool LooksLikeText(QByteArrayView content);

// What a file is when its content shows it is not text: a picture, an archive,
// a program and the like, recognised by the magic numbers of Qt's MIME
// database, asked only about content that does not look like text. Returns
// the kind in the chosen language with the MIME type's name, e.g.
// "изображение (image/png)", or nothing for text, for an empty file and for
// content that no magic recognises, which is read as a script like any
// other. Safe to call from any thread.
std::optional<QString> NonTextKind(QByteArrayView content);

}  // namespace vestrel
