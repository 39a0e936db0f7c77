/*
 * Writes and reads recovery copies and turns a copy into a short preview. EncodeRecoveryRecord
 * writes the fixed first line, then "key=value" header lines with the path escaped, a blank line,
 * and the UTF-8 text. DecodeRecoveryRecord walks the same layout back. It requires path, saved,
 * length and digest, and it accepts the text only when it matches the stated length and digest.
 * FirstLines previews a text on its own, while LostLines first trims the lines a copy shares with
 * its file at both ends.
 */
#include "recovery/RecoveryCopy.h"

#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// Every copy starts with this line, and DecodeRecoveryRecord turns away any bytes that do not.
constexpr QByteArrayView kMagic = "Vestrel recovery copy 1\n";
// A header is a few short lines; a longer one is not ours.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

// Paths may hold any character but a line end; those and backslashes are escaped.
QByteArray Escaped(const QString& value) {
  // Escaping works on UTF-8 bytes. A multi-byte character never contains the bytes of '\\', '\n'
  // or '\r', so it passes through unchanged.
  QByteArray out;
  for (const char c : value.toUtf8()) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::optional<QString> Unescaped(QByteArrayView value) {
  QByteArray out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    // A backslash at the very end, or one before any character but '\\', 'n' or 'r', makes the
    // whole value unreadable rather than being kept as it is.
    if (++i == value.size()) return std::nullopt;
    if (value[i] == '\\')
      out += '\\';
    else if (value[i] == 'n')
      out += '\n';
    else if (value[i] == 'r')
      out += '\r';
    else
      return std::nullopt;
  }
  return QString::fromUtf8(out);
}

}  // namespace

QByteArray EncodeRecoveryRecord(const RecoveryRecord& record) {
  const QByteArray text = record.text.toUtf8();
  QByteArray out(kMagic.data(), kMagic.size());
  out += "path=" + Escaped(record.script_path) + '\n';
  out += "origin=" + record.origin.toHex() + '\n';
  out += "saved=" + record.saved.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
  // The length is the count of UTF-8 bytes, not of QString characters, because the decoder
  // compares it with the bytes that follow the header.
  out += "length=" + QByteArray::number(text.size()) + '\n';
  out += "digest=" + ContentDigest(text).toHex() + '\n';
  // The form line is written only when the form is known; a copy without it decodes with form left
  // empty.
  if (record.form) out += "form=" + FormKey(*record.form) + '\n';
  out += '\n';
  out += text;
  return out;
}

std::optional<RecoveryRecord> DecodeRecoveryRecord(const QByteArray& bytes, QString* why) {
  auto fail = [why](const QString& reason) -> std::optional<RecoveryRecord> {
    *why = reason;
    return std::nullopt;
  };
  if (bytes.isEmpty()) return fail(Tr("файл пуст"));
  if (!bytes.startsWith(kMagic)) return fail(Tr("это не копия Vestrel"));
  // The search starts at the magic's own trailing '\n'. That way a header with no lines at all
  // still ends, and it is then rejected for lacking path.
  const qsizetype end = bytes.indexOf("\n\n", kMagic.size() - 1);
  if (end < 0 || end > kMaxHeaderBytes) return fail(Tr("копия оборвана"));

  RecoveryRecord record;
  std::optional<qsizetype> length;
  QByteArray digest;
  bool has_path = false;
  bool has_saved = false;
  // The view runs through the last line's '\n', so every header line ends in '\n' and indexOf in
  // the loop always finds one.
  const QByteArrayView header(bytes.constData() + kMagic.size(), end - kMagic.size() + 1);
  qsizetype at = 0;
  while (at < header.size()) {
    const qsizetype line_end = header.indexOf('\n', at);
    const QByteArrayView line = header.sliced(at, line_end - at);
    at = line_end + 1;
    const qsizetype equals = line.indexOf('=');
    // Both a line with no '=' and one with an empty key are rejected.
    if (equals <= 0) return fail(Tr("заголовок копии повреждён"));
    const QByteArrayView key = line.first(equals);
    const QByteArrayView value = line.sliced(equals + 1);
    if (key == "path") {
      const std::optional<QString> path = Unescaped(value);
      if (!path) return fail(Tr("заголовок копии повреждён"));
      record.script_path = *path;
      has_path = true;
    } else if (key == "origin") {
      record.origin = QByteArray::fromHex(value.toByteArray());
    } else if (key == "saved") {
      record.saved = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODateWithMs);
      has_saved = record.saved.isValid();
    } else if (key == "length") {
      bool ok = false;
      const qlonglong number = value.toByteArray().toLongLong(&ok);
      // A length that is not a non-negative number leaves length empty, and the check below then
      // rejects the copy.
      if (ok && number >= 0) length = qsizetype(number);
    } else if (key == "digest") {
      digest = QByteArray::fromHex(value.toByteArray());
    } else if (key == "form") {
      record.form = FormFromKey(value);
    }
    // Keys of a later format are passed over.
  }
  // Origin is optional; a missing or odd one does not reject the copy.
  if (!has_path || !has_saved || !length || digest.isEmpty())
    return fail(Tr("заголовок копии повреждён"));

  // Adding 2 skips both '\n' of the blank line.
  const QByteArray text = bytes.sliced(end + 2);
  // Fewer bytes than stated means the write was cut off, while more bytes, or a digest mismatch,
  // means the text was damaged.
  if (text.size() < *length) return fail(Tr("копия оборвана"));
  if (text.size() > *length || ContentDigest(text) != digest)
    return fail(Tr("текст копии повреждён"));
  record.text = QString::fromUtf8(text);
  return record;
}

QString LostLines(const QString& copy, const std::optional<QString>& file, int lines, int width) {
  if (!file) return Tr("Текст:") + u"\n"_s + FirstLines(copy, lines, width);
  const QStringList ours = copy.split(u'\n');
  const QStringList theirs = file->split(u'\n');
  qsizetype same_start = 0;
  while (same_start < ours.size() && same_start < theirs.size() &&
         ours[same_start] == theirs[same_start])
    ++same_start;
  if (same_start == ours.size() && same_start == theirs.size())
    return Tr("Текст не отличается от файла на диске.");
  qsizetype same_end = 0;
  // Each side's suffix scan stops before the shared prefix, so no line counts twice. For example,
  // with copy "a\na" and file "a", same_start is 1 and same_end stays 0.
  while (same_end < ours.size() - same_start && same_end < theirs.size() - same_start &&
         ours[ours.size() - 1 - same_end] == theirs[theirs.size() - 1 - same_end])
    ++same_end;
  // Example: copy "a\nb\nX\nd" against file "a\nb\nc\nd" gives same_start 2 and same_end 1, so
  // first is 2 and last is 3. The result is "Строка 3:" followed by "3  X".
  const qsizetype first = same_start;                    // from 0
  const qsizetype last = ours.size() - same_end;         // past the end
  const auto range = [](qsizetype from, qsizetype to) {  // from 1, both shown
    return from == to ? QString::number(from) : u"%1–%2"_s.arg(from).arg(to);
  };
  // The copy only lacks lines. Example: copy "a\nd" against file "a\nb\nc\nd" gives first = last =
  // 1 and gone = 4 − 1 − 1 = 2, which reads "строк 2–3".
  if (first == last) {
    const qsizetype gone = theirs.size() - same_end - first;
    return (gone == 1 ? Tr("В копии нет строки %1 файла.") : Tr("В копии нет строк %1 файла."))
        .arg(range(first + 1, first + gone));
  }
  QString shown =
      (last - first == 1 ? Tr("Строка %1:") : Tr("Строки %1:")).arg(range(first + 1, last)) + u'\n';
  // The width of the largest line number sets the width of every number, so the shown lines line
  // up.
  const int digits = int(QString::number(last).size());
  for (qsizetype i = first; i < last && i < first + lines; ++i) {
    QString line = ours[i];
    // Cutting at width − 1 leaves room for the ellipsis, so the line is exactly `width`
    // characters.
    if (line.size() > width) line = line.first(width - 1) + u'…';
    shown += u"%1  %2\n"_s.arg(i + 1, digits).arg(line);
  }
  if (last - first > lines) shown += u"…\n"_s;
  // Drops the '\n' after the last shown line.
  shown.chop(1);
  return shown;
}

QString FirstLines(const QString& text, int lines, int width) {
  QStringList shown;
  qsizetype from = 0;
  // Using <= lets a text that ends in '\n', or an empty text, yield a final empty line; trailing
  // blank lines are then removed below.
  while (shown.size() < lines && from <= text.size()) {
    qsizetype to = text.indexOf(u'\n', from);
    if (to < 0) to = text.size();
    QString line = text.sliced(from, to - from);
    if (line.size() > width) line = line.first(width - 1) + u'…';
    shown << line;
    from = to + 1;
  }
  while (!shown.isEmpty() && shown.constLast().trimmed().isEmpty()) shown.removeLast();
  if (from < text.size()) shown << u"…"_s;
  return shown.join(u'\n');
}

}  // namespace vestrel
