#pragma once

#include <QByteArray>
#include <QString>

#include "files/TextCodec.h"
#include "files/TextForm.h"

class QPlainTextEdit;

namespace vestrel {

// Replaces the editor's text with the file at `path`: an RTF document is shown
// with its formatting, anything else is read as text in the form its bytes
// show (see ReadScriptFile). On failure the editor keeps its text, and `error`
// says what went wrong, naming the file. The loaded text counts as
// unmodified. `from_rtf`, if given, tells whether the text came from an RTF
// file and so shows that file's own formatting; `digest`, if given, receives
// the digest of the file's bytes (empty for an empty file); `form`, the form
// to write the text back in.
bool LoadScript(const QString& path, QPlainTextEdit& editor, QString* error,
                bool* from_rtf = nullptr, QByteArray* digest = nullptr, TextForm* form = nullptr,
                Encoding ascii = Encoding::kCp1251);

}  // namespace vestrel
