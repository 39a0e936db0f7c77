#include "app/CheckCommand.h"

#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "app/UserMessage.h"
#include "files/ScriptFile.h"
#include "gml/Checker.h"
#include "gml/Messages.h"
#include "i18n/Tr.h"
#include "project/FolderProject.h"
#include "project/GameProject.h"

namespace vestrel {
namespace {

// The text the editor shows for the file: an RTF document's paragraphs are
// its lines.
QString ScriptText(const ScriptContent& content) {
  if (!content.rtf) return content.text;
  QStringList lines;
  for (const RtfParagraph& paragraph : content.rtf->paragraphs) {
    QString& line = lines.emplace_back();
    for (const RtfRun& run : paragraph.runs) line += run.text;
  }
  return lines.join(u'\n');
}

// The problem's column counted in characters: a character beyond the basic
// plane (an emoji, a rare CJK ideograph) is two UTF-16 units of the text.
int CharacterColumn(const QString& text, const gml::Diagnostic& problem) {
  const qsizetype line_start = problem.position - (problem.column - 1);
  if (line_start < 0 || problem.position > text.size()) return problem.column;
  int column = 1;
  for (qsizetype i = line_start; i < problem.position; ++i)
    if (!text[i].isLowSurrogate() || i == line_start || !text[i - 1].isHighSurrogate()) ++column;
  return column;
}

// A message meant for a dialog, its paragraphs on one line.
QString OneLine(const QString& message) {
  QStringList parts = message.split(u'\n', Qt::SkipEmptyParts);
  for (QString& part : parts) part = part.trimmed();
  return parts.join(u' ');
}

}  // namespace

CheckStatus RunCheck(const QStringList& files, GameMakerVersion version, QTextStream& out,
                     QTextStream& err, const GameNames* game) {
  CheckStatus status = kCheckClean;
  for (const QString& file : files) {
    QString error;
    const std::optional<ScriptContent> content =
        ReadScriptFile(file, &error, nullptr, TakeDigest::kNo);
    if (!content) {
      err << OneLine(error) << '\n';
      err.flush();
      status = kCheckUnreadable;
      continue;
    }
    const QString text = ScriptText(*content);
    for (const gml::Diagnostic& problem : gml::CheckGml(text, version, game)) {
      const bool is_error = problem.severity == gml::Severity::kError;
      out << (is_error ? Tr("%1:%2:%3: ошибка: %4") : Tr("%1:%2:%3: предупреждение: %4"))
                 .arg(file, QString::number(problem.line),
                      QString::number(CharacterColumn(text, problem)), gml::MessageText(problem))
          << '\n';
      if (is_error) status = std::max(status, kCheckFoundErrors);
    }
    out.flush();
  }
  return status;
}

CheckStatus RunCheckOnConsole(const QStringList& files, GameMakerVersion version,
                              const QString& project_path, const QString& extensions_path) {
  // Without a console to write to, the exit status still tells the result.
  AttachParentConsole();
  QTextStream out(stdout);
  QTextStream err(stderr);
  out.setEncoding(QStringConverter::Utf8);
  err.setEncoding(QStringConverter::Utf8);
  if (project_path.isEmpty()) return RunCheck(files, version, out, err);
  if (!extensions_path.isEmpty() && !QFileInfo(extensions_path).isDir()) {
    err << Tr("Нет папки расширений «%1».").arg(extensions_path) << '\n';
    return kCheckUnreadable;
  }
  const ProjectRead project = ReadProject(project_path);
  if (!project.ok) {
    err << OneLine(project.error) << '\n';
    return kCheckUnreadable;
  }
  const GameNames names = NamesOf(project.project, extensions_path);
  return RunCheck(files, version, out, err, &names);
}

}  // namespace vestrel
