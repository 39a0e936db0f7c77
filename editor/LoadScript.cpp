#include "editor/LoadScript.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "files/ScriptFile.h"
#include "files/rtf/RtfReader.h"

namespace vestrel {
namespace {

void ShowRtf(const RtfDocument& rtf, QPlainTextEdit& editor) {
  QTextDocument* document = editor.document();
  // Loading is not an undoable step: it starts a fresh history.
  document->setUndoRedoEnabled(false);
  editor.clear();
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  InsertRtfParagraphs(cursor, rtf, 0, rtf.paragraphs.size());
  cursor.endEditBlock();
  document->setUndoRedoEnabled(true);
  editor.moveCursor(QTextCursor::Start);
}

}  // namespace

bool LoadScript(const QString& path, QPlainTextEdit& editor, QString* error, bool* from_rtf,
                QByteArray* digest, TextForm* form, Encoding ascii) {
  const std::optional<ScriptContent> content =
      ReadScriptFile(path, error, nullptr, TakeDigest::kYes, ascii);
  if (!content) return false;
  if (content->rtf)
    ShowRtf(*content->rtf, editor);
  else
    editor.setPlainText(content->text);
  editor.document()->setModified(false);
  if (from_rtf) *from_rtf = content->rtf.has_value();
  if (digest) *digest = content->digest;
  if (form) *form = content->form;
  return true;
}

}  // namespace vestrel
