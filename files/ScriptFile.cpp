#include "files/ScriptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>

#include "files/AnsweredAhead.h"
#include "files/ContentDigest.h"
#include "files/FileKind.h"
#include "files/TextCodec.h"
#include "files/rtf/RtfReader.h"
#include "i18n/Tr.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The path in straight quotes. Quotes and line breaks stay out of the texts to
// translate: the translation files cannot keep them in a text's key.
QString Quoted(const QString& path) { return u"\"%1\""_s.arg(QDir::toNativeSeparators(path)); }

QString OpenFailure(const QString& path, const QString& reason) {
  return Tr("Не удалось открыть файл %1.").arg(Quoted(path)) + u"\n\n"_s + reason;
}

QString SaveFailure(const QString& path, const QString& reason) {
  return Tr("Не удалось сохранить файл %1.").arg(Quoted(path)) + u"\n\n"_s + reason;
}

QTextCharFormat ToCharFormat(const RtfCharFormat& rtf) {
  QTextCharFormat format;
  if (!rtf.font_family.isEmpty()) format.setFontFamilies({rtf.font_family});
  if (rtf.point_size > 0) format.setFontPointSize(rtf.point_size);
  if (rtf.bold) format.setFontWeight(QFont::Bold);
  if (rtf.italic) format.setFontItalic(true);
  if (rtf.underline) format.setFontUnderline(true);
  if (rtf.foreground) format.setForeground(*rtf.foreground);
  if (rtf.background) format.setBackground(*rtf.background);
  return format;
}

// How many lines the editor will show for single-byte text (each "\n" ends
// one), and the number (from 1) of the first line longer than it can handle,
// or 0. CR LF, LF and a lone CR each end a line for the second; "\n" is
// found a stretch at a time, and a lone CR looked for only inside a stretch.
struct LineFacts {
  qsizetype lines = 1;
  qsizetype first_overlong = 0;
};
LineFacts ReadLines(QByteArrayView bytes) {
  LineFacts facts;
  qsizetype line = 1;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end) {
    const auto* lf = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
    const char* stop = lf ? lf : end;
    const char* text_end = (lf && stop > at && stop[-1] == '\r') ? stop - 1 : stop;
    // Lines ended by a lone CR inside the stretch.
    for (const char* cr;
         (cr = static_cast<const char*>(std::memchr(at, '\r', std::size_t(text_end - at)))) !=
         nullptr;
         at = cr + 1, ++line) {
      if (cr - at > kMaxLineLength) {
        facts.first_overlong = line;
        return facts;
      }
    }
    if (text_end - at > kMaxLineLength) {
      facts.first_overlong = line;
      return facts;
    }
    if (!lf) break;
    ++line;
    ++facts.lines;
    at = lf + 1;
  }
  return facts;
}

// The same for decoded text, for UTF-8, whose characters take several bytes.
LineFacts ReadLines(QStringView text) {
  LineFacts facts;
  qsizetype line = 1;
  qsizetype length = 0;
  char16_t previous = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\r' || u == u'\n') {
      if (u == u'\r' || previous != u'\r') ++line;  // CR LF ends one line
      if (u == u'\n') ++facts.lines;
      length = 0;
    } else if (++length > kMaxLineLength) {
      facts.first_overlong = line;
      return facts;
    }
    previous = u;
  }
  return facts;
}

qsizetype FirstOverlongParagraph(const RtfDocument& rtf) {
  for (size_t i = 0; i < rtf.paragraphs.size(); ++i) {
    qsizetype length = 0;
    for (const RtfRun& run : rtf.paragraphs[i].runs) length += run.text.size();
    if (length > kMaxLineLength) return qsizetype(i) + 1;
  }
  return 0;
}

QString OverlongLine(qsizetype line) {
  return Tr("Строка %1 длиннее %2 символов: это не похоже на скрипт, и редактор не сможет "
            "с ней работать.")
      .arg(line)
      .arg(kMaxLineLength);
}

// Reads the whole file in pieces, so that a cancelled load stops soon, each
// piece straight into its place.
std::optional<QByteArray> ReadAllOf(QFile& file, const std::atomic<bool>* cancelled) {
  constexpr qint64 kPiece = 4 * 1024 * 1024;
  QByteArray bytes;
  qint64 size = 0;
  for (;;) {
    if (cancelled && cancelled->load()) return std::nullopt;
    // The size it has now, or more if it grows while being read.
    if (bytes.size() < size + kPiece) bytes.resize(std::max(file.size(), size + kPiece));
    const qint64 got = file.read(bytes.data() + size, kPiece);
    if (got <= 0) break;
    size += got;
  }
  bytes.truncate(size);
  return bytes;
}

}  // namespace

void InsertRtfParagraphs(QTextCursor& cursor, const RtfDocument& rtf, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (i > 0) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    for (const RtfRun& run : rtf.paragraphs[i].runs)
      cursor.insertText(run.text, ToCharFormat(run.format));
  }
}

namespace {

bool ListsGameMaker82Project(const QString& path) {
  QDir folder = QFileInfo(path).absoluteDir();
  for (int up = 0; up < 2; ++up) {
    if (!folder.entryList({u"*.gm82"_s}, QDir::Files).isEmpty()) return true;
    if (!folder.cdUp()) break;
  }
  return false;
}

AnsweredAhead<bool>& GameMaker82Ahead() {
  static AnsweredAhead<bool> ahead;
  return ahead;
}

}  // namespace

bool InGameMaker82Project(const QString& path) {
  if (const std::optional<bool> ahead = GameMaker82Ahead().Take(path)) return *ahead;
  return ListsGameMaker82Project(path);
}

void LookForGameMaker82ProjectAhead(const QString& path) {
  GameMaker82Ahead().Put(path, ListsGameMaker82Project(path));
}

std::optional<ScriptContent> ReadScriptFile(const QString& path, QString* error,
                                            const std::atomic<bool>* cancelled, TakeDigest digest,
                                            Encoding ascii) {
  const QFileInfo info(path);
  if (info.isDir()) {
    *error = OpenFailure(path, Tr("Это папка, а не файл."));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = OpenFailure(path, file.errorString());
    return std::nullopt;
  }
  if (file.size() > kMaxScriptBytes) {
    *error = OpenFailure(path, Tr("Файл слишком велик: %1 МБ. Vestrel открывает файлы до %2 МБ.")
                                   .arg((file.size() + (1 << 20) - 1) >> 20)
                                   .arg(kMaxScriptBytes >> 20));
    return std::nullopt;
  }
  std::optional<QByteArray> bytes = ReadAllOf(file, cancelled);
  if (!bytes) {
    error->clear();
    return std::nullopt;
  }
  if (file.error() != QFileDevice::NoError) {
    *error = OpenFailure(path, file.errorString());
    return std::nullopt;
  }
  // Opened as text and written back, a picture or a program would be ruined.
  if (const std::optional<QString> kind = NonTextKind(*bytes)) {
    *error = OpenFailure(path, Tr("Это не текст: по содержимому это %1. Vestrel открывает только "
                                  "текстовые файлы и не станет его перезаписывать.")
                                   .arg(*kind));
    return std::nullopt;
  }
  ScriptContent content;
  if (!bytes->isEmpty() && digest == TakeDigest::kYes) content.digest = ContentDigest(*bytes);
  if (LooksLikeRtf(*bytes)) content.rtf = ReadRtf(*bytes);
  if (content.rtf) {
    if (const qsizetype line = FirstOverlongParagraph(*content.rtf)) {
      *error = OpenFailure(path, OverlongLine(line));
      return std::nullopt;
    }
    content.lines = qsizetype(content.rtf->paragraphs.size());
    return content;
  }
  const bool game_maker_82 = InGameMaker82Project(path);
  content.form = DetectForm(*bytes, game_maker_82 ? Encoding::kUtf8 : ascii);
  if (game_maker_82 && content.form.encoding == Encoding::kUtf8 && !bytes->contains('\n') &&
      !bytes->contains('\r'))
    content.form.line_end = LineEnd::kLf;
  // Code page 1251 has a byte a character, so its lines are measured on the
  // bytes; UTF-8's on the text.
  LineFacts lines;
  if (content.form.encoding == Encoding::kCp1251) lines = ReadLines(QByteArrayView(*bytes));
  content.text = DecodeText(*bytes, content.form);
  bytes.reset();  // the bytes are not needed beside the text
  if (content.form.encoding == Encoding::kUtf8) lines = ReadLines(QStringView(content.text));
  if (lines.first_overlong) {
    *error = OpenFailure(path, OverlongLine(lines.first_overlong));
    return std::nullopt;
  }
  content.lines = lines.lines;
  return content;
}

std::optional<QByteArray> EncodeScript(const QTextDocument& document, const TextForm& form,
                                       QString* error, bool* unencodable) {
  int lines = document.blockCount();
  if (document.lastBlock().length() == 1) --lines;  // an empty last line is not written
  const QByteArrayView line_end = form.line_end == LineEnd::kCrLf ? QByteArrayView("\r\n", 2)
                                  : form.line_end == LineEnd::kLf ? QByteArrayView("\n", 1)
                                                                  : QByteArrayView("\r", 1);
  TextForm line_form = form;
  line_form.bom = false;
  QByteArray bytes;
  bytes.reserve(document.characterCount() + lines + 3);
  if (form.encoding == Encoding::kUtf8 && form.bom) bytes += "\xEF\xBB\xBF";
  QTextBlock block = document.firstBlock();
  for (int line = 0; line < lines; ++line, block = block.next()) {
    const QString text = block.text();
    EncodeFailure failure;
    const std::optional<QByteArray> encoded = EncodeText(text, line_form, &failure);
    if (!encoded) {
      const QString shown = QString::fromUcs4(&failure.character, 1);
      const QString character =
          QChar::isPrint(failure.character) ? Tr("«%1» ").arg(shown) : QString();
      const QString code = QString::number(uint(failure.character), 16)
                               .toUpper()
                               .rightJustified(4, QLatin1Char('0'));
      *error = Tr("Символ %1(U+%2) в строке %3 нельзя записать в кодировке Windows-1251. "
                  "Замените или удалите его и сохраните снова.")
                   .arg(character, code)
                   .arg(line + 1);
      if (unencodable) *unencodable = true;
      return std::nullopt;
    }
    bytes += *encoded;
    bytes += line_end;
  }
  return bytes;
}

bool WriteScript(const QString& path, const QTextDocument& document, const TextForm& form,
                 QString* error, QByteArray* digest, bool* unencodable) {
  QString reason;
  if (unencodable) *unencodable = false;
  const std::optional<QByteArray> bytes = EncodeScript(document, form, &reason, unencodable);
  if (!bytes) {
    *error = SaveFailure(path, reason + u"\n"_s + Tr("Файл не записан."));
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
    *error = SaveFailure(path, file.errorString());
    return false;
  }
  if (digest) *digest = bytes->isEmpty() ? QByteArray() : ContentDigest(*bytes);
  return true;
}

}  // namespace vestrel
