#include "window/ScriptSession.h"

#include <QFileInfo>
#include <QTextDocument>

#include "files/ScriptFile.h"

namespace vestrel {

void ScriptSession::Bind(const QString& path, QTextDocument* document) {
  if (Bound() || path.isEmpty() || !document) return;
  bound_path_ = path;
  bound_document_ = document;
  file_.clear();
}

bool ScriptSession::IsBoundFile(const QString& path) const {
  if (!Bound() || path.isEmpty()) return false;
  // The same spelling, or another spelling of the same existing file.
  return path == bound_path_ || QFileInfo(path) == QFileInfo(bound_path_);
}

bool ScriptSession::WriteBack(QString* error, QByteArray* digest, bool* unencodable) const {
  if (!Bound()) return true;
  // The document lives as long as the editor does; should it ever be gone,
  // Game Maker keeps its file as it was rather than get another text.
  if (!bound_document_) return true;
  return WriteScript(bound_path_, *bound_document_, form_, error, digest, unencodable);
}

void ScriptSession::SetFile(const QString& path) {
  if (!Bound()) file_ = path;
}

}  // namespace vestrel
