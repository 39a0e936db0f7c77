#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTextDocument>

#include "files/TextForm.h"

namespace vestrel {

// Which file the window's text belongs to. A window that Game Maker started
// on a script is bound to that script for its whole life: the one document
// read from it is what goes back when the window closes. Another text never
// takes its place there: whatever else is opened goes to another window, and
// the write-back writes the bound document itself, never "whatever the
// editor shows".
class ScriptSession {
 public:
  // Binds the window to Game Maker's script at `path`, just read into
  // `document`. Happens once; a second call is ignored.
  void Bind(const QString& path, QTextDocument* document);
  bool Bound() const { return !bound_path_.isEmpty(); }
  const QString& BoundPath() const { return bound_path_; }
  // Whether `path` names the bound script's file.
  bool IsBoundFile(const QString& path) const;
  // The bound script's own document; null when not bound.
  QTextDocument* BoundDocument() const { return bound_document_; }

  // Writes the bound script's document back to its path, in the form of the
  // text (Form()), through a temporary file, so a failed write leaves the old
  // file whole; `error` says why it failed, `unencodable` whether UTF-8 would
  // have held the text, `digest` receives the digest of the bytes written.
  // Not bound, there is nothing to write and nothing is written.
  bool WriteBack(QString* error, QByteArray* digest, bool* unencodable = nullptr) const;

  // How the text is written to its file: the form it was read in, or the one
  // chosen since.
  const TextForm& Form() const { return form_; }
  void SetForm(const TextForm& form) { form_ = form; }

  // The file the text shown belongs to: the bound script, else the file last
  // opened, saved or restored; empty for an untitled text.
  QString File() const { return Bound() ? bound_path_ : file_; }
  // Gives the text of an unbound window to `path` (empty: untitled). A bound
  // window's text stays its script's.
  void SetFile(const QString& path);

 private:
  QString bound_path_;
  QPointer<QTextDocument> bound_document_;
  QString file_;
  TextForm form_;
};

}  // namespace vestrel
