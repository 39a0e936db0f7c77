#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>

#include "editor/RtfReader.h"

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

namespace vestrel {

// Files larger than this are refused rather than loaded: scripts are small,
// and an editor holding hundreds of megabytes would be unusable.
inline constexpr qint64 kMaxScriptBytes = 64 * 1024 * 1024;

// Lines longer than this are refused too: the editor lays a line out as a
// whole, so one endless line (a binary file without line breaks) would make
// every keystroke take seconds. No script comes near it.
inline constexpr qsizetype kMaxLineLength = 250'000;

// Replaces the editor's text with the file at `path`: an RTF document is shown
// with its formatting, anything else is read as code-page-1251 text with CR LF,
// LF or CR line ends. On failure the editor keeps its text, and `error` says
// what went wrong, naming the file. The loaded text counts as unmodified.
// `from_rtf`, if given, tells whether the text came from an RTF file and so
// shows that file's own formatting; `digest`, if given, receives the digest
// of the file's bytes (empty for an empty file).
bool LoadScript(const QString& path, QPlainTextEdit& editor, QString* error,
                bool* from_rtf = nullptr, QByteArray* digest = nullptr);

// A script file as read from disk, before it enters an editor.
struct ScriptContent {
  std::optional<RtfDocument> rtf;  // the formatted paragraphs of an RTF document
  QString text;                    // otherwise the decoded text, line ends as in the file
  qsizetype lines = 0;             // how many lines the editor will show
  QByteArray digest;               // ContentDigest of the file's bytes; empty for an empty file
};

// The reading half of LoadScript: reads, checks and decodes the file without
// touching a widget, so it may run on any thread. Fails, with `error` naming
// the file, for a folder, a missing or unreadable file, a file above the size
// cap, content that is not text (a picture, an archive, a program...) and an
// overlong line. Setting `cancelled` makes it stop early and fail with an
// empty `error`. Without `digest` the content's digest is left empty: only
// what is edited needs one.
enum class TakeDigest { kYes, kNo };
std::optional<ScriptContent> ReadScriptFile(const QString& path, QString* error,
                                            const std::atomic<bool>* cancelled = nullptr,
                                            TakeDigest digest = TakeDigest::kYes);

// Inserts the paragraphs [from, to) of `rtf` with their formatting at
// `cursor`; paragraph `from` continues the cursor's line unless `from` > 0.
void InsertRtfParagraphs(QTextCursor& cursor, const RtfDocument& rtf, size_t from, size_t to);

// The script as it is written to disk: every line in code page 1251 followed
// by CR LF; an empty last line is not written. Fails, with `error` naming the
// character and its line, when a character has no place in code page 1251.
std::optional<QByteArray> EncodeScript(const QTextDocument& document, QString* error);

// Writes the script to `path` through a temporary file, so a failed write
// leaves an existing file whole. `error` names the file on failure. `digest`,
// if given, receives the digest of the bytes written (empty for none).
bool WriteScript(const QString& path, const QTextDocument& document, QString* error,
                 QByteArray* digest = nullptr);

}  // namespace vestrel
