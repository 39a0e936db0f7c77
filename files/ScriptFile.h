#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>

#include "files/TextForm.h"
#include "files/rtf/RtfReader.h"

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

// A script file as read from disk, before it enters an editor.
struct ScriptContent {
  std::optional<RtfDocument> rtf;  // the formatted paragraphs of an RTF document
  QString text;                    // otherwise the decoded text, line ends as in the file
  qsizetype lines = 0;             // how many lines the editor will show
  QByteArray digest;               // ContentDigest of the file's bytes; empty for an empty file
  TextForm form;                   // how the file is written, to write it back alike
};

// The reading half of LoadScript: reads, checks and decodes the file without
// touching a widget, so it may run on any thread. Fails, with `error` naming
// the file, for a folder, a missing or unreadable file, a file above the size
// cap, content that is not text (a picture, an archive, a program...) and an
// overlong line. Setting `cancelled` makes it stop early and fail with an
// empty `error`. Without `digest` the content's digest is left empty: only
// what is edited needs one. The text is UTF-8 or code page 1251 as its bytes
// show (DetectForm); pure ASCII takes `ascii`, or UTF-8 with LF in a Game
// Maker 8.2 project (InGameMaker82Project).
enum class TakeDigest { kYes, kNo };
std::optional<ScriptContent> ReadScriptFile(const QString& path, QString* error,
                                            const std::atomic<bool>* cancelled = nullptr,
                                            TakeDigest digest = TakeDigest::kYes,
                                            Encoding ascii = Encoding::kCp1251);

// Whether `path` is in a Game Maker 8.2 project: its folder, or the one above,
// holds a *.gm82 file. Such projects keep every script in UTF-8 with LF.
bool InGameMaker82Project(const QString& path);
// Works that out for `path` now, for the first InGameMaker82Project(path) to
// take: the folders are listed off the window's thread while the program
// starts.
void LookForGameMaker82ProjectAhead(const QString& path);

// Inserts the paragraphs [from, to) of `rtf` with their formatting at
// `cursor`; paragraph `from` continues the cursor's line unless `from` > 0.
void InsertRtfParagraphs(QTextCursor& cursor, const RtfDocument& rtf, size_t from, size_t to);

// The script as it is written to disk in `form`: a byte order mark if it has
// one, then every line in its encoding followed by its line end; an empty last
// line is not written. Fails, with `error` naming the character and its line,
// when a character has no place in code page 1251, and then sets
// `unencodable` when given.
std::optional<QByteArray> EncodeScript(const QTextDocument& document, const TextForm& form,
                                       QString* error, bool* unencodable = nullptr);

// Writes the script in `form` to `path` through a temporary file, so a failed
// write leaves an existing file whole. `error` names the file on failure;
// `unencodable` tells a failure that UTF-8 would not have. `digest`, if given,
// receives the digest of the bytes written (empty for none).
bool WriteScript(const QString& path, const QTextDocument& document, const TextForm& form,
                 QString* error, QByteArray* digest = nullptr, bool* unencodable = nullptr);

}  // namespace vestrel
