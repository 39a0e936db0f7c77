#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "files/ContentDigest.h"
#include "files/TextForm.h"

namespace vestrel {

// What a recovery copy holds: the unsaved text of one window and enough to
// tell which script it belongs to.
struct RecoveryRecord {
  QString script_path;  // the window's file, absolute; empty for an untitled text
  QByteArray origin;    // digest of the bytes the edit started from; empty if none
  QDateTime saved;      // when the copy was written, in UTC
  QString text;         // lines separated by '\n'
  // How the text's file is written, so that a restored text goes back alike;
  // nothing in copies of older versions.
  std::optional<TextForm> form;
};

// Recovery copies above this size are not read: no script comes near it, and
// reading one must not cost the start of the program.
inline constexpr qint64 kMaxRecoveryBytes = 256 * 1024 * 1024;

// The file format: a header of "key=value" lines in UTF-8 after a fixed first
// line, an empty line, then the text in UTF-8. The header states the text's
// length and digest, so that a truncated or damaged copy is recognised
// instead of being offered half.
QByteArray EncodeRecoveryRecord(const RecoveryRecord& record);

// Reads a copy; on failure `why` says, in a few words, what is wrong with it.
std::optional<RecoveryRecord> DecodeRecoveryRecord(const QByteArray& bytes, QString* why);

// The first `lines` lines of `text`, each cut to `width` characters, for
// showing what a copy holds.
QString FirstLines(const QString& text, int lines, int width);

// What a copy holds that its file does not, for the offer to restore it: the
// copy's lines from the first that differs to the last, numbered ("Строки
// 17–19:" and at most `lines` of them, each cut at `width`), or which of the
// file's lines it lacks. `file` is the file's text (lines joined by '\n'), or
// nothing when there is no file: then the copy's first lines.
QString LostLines(const QString& copy, const std::optional<QString>& file, int lines, int width);

}  // namespace vestrel
