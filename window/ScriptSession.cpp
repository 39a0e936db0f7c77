#include "window/ScriptSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "check/SyntaxCheck.h"
#include "editor/CodeEditor.h"
#include "editor/LoadScript.h"
#include "files/ChosenEncodings.h"
#include "files/ContentDigest.h"
#include "files/ScriptFile.h"
#include "i18n/Tr.h"
#include "recovery/Recovery.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryKeeper.h"
#include "ui/AnotherWindow.h"
#include "ui/ErrorBox.h"
#include "ui/ProductSite.h"
#include "ui/Questions.h"
#include "window/FileDialogs.h"
#include "window/RecentFiles.h"
#include "window/ScriptLoader.h"

using namespace Qt::StringLiterals;

namespace vestrel {

ScriptSession::ScriptSession(const Parts& parts)
    : QObject(parts.window),
      parts_(parts),
      loader_(new ScriptLoader(parts.editor, parts.status_bar, this)) {
  connect(loader_, &ScriptLoader::Finished, this, &ScriptSession::LoadFinished);
  connect(loader_, &ScriptLoader::Failed, this,
          [this](const QString&, const QString& error) { LoadFailed(error); });
  parts_.recovery->SetAdopter([this](const RecoveryRecord& record) {
    if (!AdoptRestoredText(record.script_path)) return false;
    // A copy that records its form sets it once restored (Restored, below).
    if (!record.form) SetTextForm(NewScriptForm(new_script_encoding_));
    from_rtf_ = false;
    return true;
  });
  connect(parts_.recovery, &Recovery::Restored, this, [this](const std::optional<TextForm>& form) {
    if (form) SetTextForm(*form);  // written back as the file was
    Q_EMIT FileChanged();
  });
  connect(parts_.recent, &RecentFiles::FileChosen, this, [this](const QString& path) {
    if (!Loading() && (Bound() || MayDiscardText())) OpenScript(path);
  });
  SetTextForm(NewScriptForm(new_script_encoding_));
}

ScriptSession::~ScriptSession() {
  StopLoad();
  if (Bound() && !written_on_exit_ && !ending_) WriteBack(false);
}

void ScriptSession::Start(const QString& script_path) {
  if (script_path.isEmpty()) return;
  script_path_ = script_path;
  Load(script_path, true);
}

// The one way a file comes into the editor: read at once when small, else
// loaded in the background (LoadFinished takes it from there).
bool ScriptSession::Load(const QString& path, bool bound) {
  if (ScriptLoader::LoadsInBackground(path)) {
    StartLoad(path, bound);
    return true;
  }
  QString error;
  bool formatted = false;
  QByteArray digest;
  TextForm form;
  if (!LoadScript(path, *parts_.editor, &error, &formatted, &digest, &form,
                  AsciiEncodingFor(path))) {
    ShowError(parts_.window, error);
    return false;
  }
  ColourUnlessFormatted(formatted);
  if (bound) {
    Bind(path);
  } else {
    SetFile(path);
    parts_.recent->Add(path);
  }
  parts_.recovery->Keeper()->SetOrigin(path, digest);
  TakeForm(path, form);
  Q_EMIT FileChanged();
  return true;
}

QString ScriptSession::DisplayName() const {
  const QString name = QFileInfo(CurrentFile()).fileName();
  return name.isEmpty() ? Tr("Без имени") : name;
}

void ScriptSession::SetFile(const QString& path) {
  if (!Bound()) file_ = path;
}

bool ScriptSession::IsBoundFile(const QString& path) const {
  if (!Bound() || path.isEmpty()) return false;
  // The same spelling, or another spelling of the same existing file.
  return path == bound_path_ || QFileInfo(path) == QFileInfo(bound_path_);
}

// Game Maker's script stays in its window; whatever else is opened, restored
// or begun goes to a Vestrel of its own, an ordinary window that writes
// nothing back.
void ScriptSession::Bind(const QString& path) {
  if (Bound() || path.isEmpty()) return;
  bound_path_ = path;
  bound_document_ = parts_.editor->document();
  file_.clear();
  parts_.recovery->SetOthersElsewhere(true);
  Q_EMIT BoundToScript();
  // FileChanged follows from the caller, once the file's form is taken too.
}

// Plain scripts are shown in GML colours; a document read from RTF keeps its
// own formatting.
void ScriptSession::ColourUnlessFormatted(bool formatted) {
  from_rtf_ = formatted;
  parts_.editor->SetHighlighting(!formatted);
}

bool ScriptSession::OpenScript(const QString& path) {
  if (Loading()) return false;
  if (Bound()) return StartAnother({u"--open="_s + QFileInfo(path).absoluteFilePath()});
  return Load(path, false);
}

bool ScriptSession::OpenKeepingText(const QString& path) {
  const QString current = CurrentFile();
  if (!current.isEmpty() && QFileInfo(current) == QFileInfo(path)) return true;
  if (Bound() || Loading() || parts_.editor->document()->isModified())
    return StartAnother({u"--open="_s + QFileInfo(path).absoluteFilePath()});
  return Load(path, false);
}

bool ScriptSession::SaveScript(const QString& path) {
  if (Loading()) {
    ShowError(parts_.window, Tr("Файл «%1» ещё загружается; сохранить можно, когда он загрузится.")
                                 .arg(QFileInfo(loader_->Path()).fileName()));
    return false;
  }
  if (IsBoundFile(path)) return WriteBack();
  QString error;
  QByteArray digest;
  bool unencodable = false;
  if (!WriteScript(path, *parts_.editor->document(), form_, &error, &digest, &unencodable)) {
    if (unencodable && OfferUtf8(error)) return SaveScript(path);
    ShowError(parts_.window, error);
    return false;
  }
  parts_.recent->Add(path);
  // A bound window has written a copy; its text is still Game Maker's
  // script's, and unsaved until written back.
  if (Bound()) return true;
  SetFile(path);
  parts_.recovery->Keeper()->SetOrigin(CurrentFile(), digest);
  parts_.editor->document()->setModified(false);  // the recovery copy goes
  Q_EMIT FileChanged();
  return true;
}

bool ScriptSession::WriteBack(bool may_ask) {
  if (!Bound()) return true;
  if (Loading()) return false;
  QByteArray digest;
  if (const std::optional<QByteArray> held = BoundScriptHoldsText()) {
    digest = *held;
  } else if (bound_document_) {
    // The document lives as long as the editor does; should it ever be gone,
    // Game Maker keeps its file as it was rather than get another text.
    QString error;
    bool unencodable = false;
    if (!WriteScript(bound_path_, *bound_document_, form_, &error, &digest, &unencodable)) {
      if (unencodable && may_ask && OfferUtf8(error)) return WriteBack(false);
      ShowError(parts_.window, error);
      return false;
    }
  }
  parts_.recovery->Keeper()->SetOrigin(bound_path_, digest);
  if (bound_document_) bound_document_->setModified(false);  // the recovery copy goes
  Q_EMIT FileChanged();
  return true;
}

// The script's file already holds the text, in the form it is to be written
// in: it is left as it is, byte for byte, even where writing it would change
// it (mixed line ends, no line end at the end). Gives the file's digest.
std::optional<QByteArray> ScriptSession::BoundScriptHoldsText() const {
  const QTextDocument* document = bound_document_;
  if (!document) return std::nullopt;
  QFile file(bound_path_);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScriptBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  if (DetectForm(bytes, form_.encoding) != form_) return std::nullopt;
  QString text = DecodeText(bytes, form_);
  text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
  if (text != document->toRawText().replace(QChar::ParagraphSeparator, u'\n')) return std::nullopt;
  return bytes.isEmpty() ? QByteArray() : ContentDigest(bytes);
}

void ScriptSession::NewScript() {
  if (Loading()) {  // "Новый" stops a load instead
    CancelLoad();
    return;
  }
  if (Bound()) {
    StartAnother({});
    return;
  }
  if (!MayDiscardText()) return;
  // Emptying is one undoable step, so a slip of the mouse costs nothing.
  CodeEditor* editor = parts_.editor;
  QTextCursor cursor(editor->document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  editor->setTextCursor(cursor);
  // The empty script belongs to no file yet.
  SetFile(QString());
  parts_.recovery->Keeper()->SetOrigin(QString(), QByteArray());
  SetTextForm(NewScriptForm(new_script_encoding_));
  from_rtf_ = false;
  editor->document()->setModified(false);
  Q_EMIT FileChanged();
  editor->SetHighlighting(true);
}

void ScriptSession::OpenScriptDialog() {
  // A bound window keeps its text: the file opens in another window.
  if (Loading() || (!Bound() && !MayDiscardText())) return;
  const QString path = parts_.dialogs->ChooseToOpen();
  if (!path.isEmpty()) OpenScript(path);
}

void ScriptSession::SaveCurrentScript() { SaveCurrent(); }

bool ScriptSession::SaveCurrent() {
  const QString path = CurrentFile();
  return path.isEmpty() ? SaveAsChosen() : SaveScript(path);
}

void ScriptSession::SaveScriptAs() { SaveAsChosen(); }

bool ScriptSession::SaveAsChosen() {
  const QString path = parts_.dialogs->ChooseToSave(CurrentFile(), DisplayName());
  if (path.isEmpty()) return false;
  const bool written = SaveScript(path);
  parts_.dialogs->Saved(written);
  return written;
}

bool ScriptSession::MayDiscardText() {
  if (!parts_.editor->document()->isModified()) return true;
  switch (AskSaveChanges(parts_.window, DisplayName())) {
    case SaveAnswer::kSave:
      return SaveCurrent();
    case SaveAnswer::kDiscard:
      return true;
    case SaveAnswer::kCancel:
      break;
  }
  return false;
}

bool ScriptSession::MayEnd() {
  StopLoad();
  if (ending_) return true;
  // A script that cannot be written back keeps the window open with its text.
  if (Bound()) return WriteBack();
  if (!MayDiscardText()) return false;
  parts_.recovery->Keeper()->Discard();
  return true;
}

void ScriptSession::Quit() {
  if (!MayEnd()) return;
  written_on_exit_ = true;
  QCoreApplication::exit(0);
}

void ScriptSession::EndKeepingCopy(int exit_code) {
  StopLoad();  // gives the editor back the whole text a load would replace
  parts_.recovery->Keeper()->WriteNow();
  ending_ = true;
  QCoreApplication::exit(exit_code);
}

bool ScriptSession::Loading() const { return loader_->Running(); }

// The recovery copy and the check wait while a load fills the editor.
void ScriptSession::PauseBackgroundWork(bool paused) {
  parts_.recovery->Keeper()->SetPaused(paused);
  parts_.check->SetPaused(paused);
}

void ScriptSession::StartLoad(const QString& path, bool bound) {
  loading_bound_ = bound;
  PauseBackgroundWork(true);
  loader_->Start(path, bound ? QString() : Tr("Esc — отмена"), AsciiEncodingFor(path));
  Q_EMIT LoadingChanged();
}

void ScriptSession::StopLoad() {
  if (!Loading()) return;
  loader_->Cancel();
  PauseBackgroundWork(false);
  Q_EMIT LoadingChanged();
}

void ScriptSession::CancelLoad() {
  if (LoadCancellable()) StopLoad();
}

void ScriptSession::LoadFinished(const QString& path) {
  Q_EMIT LoadingChanged();
  from_rtf_ = !parts_.editor->Highlighting();
  if (loading_bound_) {
    Bind(path);
  } else {
    // Game Maker's temporary files are not worth remembering.
    SetFile(path);
    parts_.recent->Add(path);
  }
  parts_.recovery->Keeper()->SetOrigin(path, loader_->Digest());
  TakeForm(path, loader_->Form());
  PauseBackgroundWork(false);
  Q_EMIT FileChanged();
  if (offer_after_load_) OfferRecovery();
}

void ScriptSession::LoadFailed(const QString& error) {
  Q_EMIT LoadingChanged();
  PauseBackgroundWork(false);
  ShowError(parts_.window, error);
  if (offer_after_load_) OfferRecovery();
}

bool ScriptSession::StartAnother(const QStringList& arguments) {
  if (StartAnotherVestrel(arguments)) return true;
  ShowError(parts_.window, Tr("Не удалось запустить ещё одно окно Vestrel."));
  return false;
}

// The text of another file replaces this window's: true once the window's
// text may go, and the restored text then belongs to `script_path`.
bool ScriptSession::AdoptRestoredText(const QString& script_path) {
  if (!MayDiscardText()) return false;
  SetFile(script_path);
  return true;
}

void ScriptSession::OfferRecovery() {
  offer_after_load_ = Loading();
  if (!offer_after_load_)
    parts_.recovery->OfferFor(script_path_.isEmpty() ? CurrentFile() : script_path_);
}

void ScriptSession::ShowLeftCopies() {
  if (!Loading()) parts_.recovery->ShowLeftCopies();
}

void ScriptSession::RestoreLeftCopy(const QString& name) {
  if (Loading()) return;
  if (!parts_.recovery->RestoreNamed(name))
    ShowError(parts_.window,
              Tr("Копии несохранённого текста %1 нет: её уже восстановили или удалили, "
                 "или она открыта в другом окне Vestrel.")
                  .arg(name));
}

void ScriptSession::SetNewScriptEncoding(Encoding encoding) {
  new_script_encoding_ = encoding;
  const QTextDocument* document = parts_.editor->document();
  if (CurrentFile().isEmpty() && !document->isModified() && document->isEmpty())
    SetTextForm(NewScriptForm(encoding));
}

// A pure-ASCII file takes the encoding new scripts take (ReadScriptFile knows
// Game Maker 8.2's projects itself).
Encoding ScriptSession::AsciiEncodingFor(const QString& path) const {
  return parts_.encodings->For(path).value_or(new_script_encoding_);
}

// The form `path` was just read in; an encoding chosen for that file before
// wins over what its bytes suggested (an RTF file keeps its own code pages).
void ScriptSession::TakeForm(const QString& path, const TextForm& read) {
  SetTextForm(read);
  if (const std::optional<Encoding> chosen = parts_.encodings->For(path);
      chosen && *chosen != read.encoding && !from_rtf_)
    DecodeFileAs(path, *chosen);
}

void ScriptSession::SetTextForm(const TextForm& form) {
  form_ = form;
  parts_.recovery->Keeper()->SetForm(form);
  Q_EMIT FormChanged();
}

// Reads the file at `path` again as `encoding`, whatever its bytes suggest, in
// place of the text (which is given up), with no history to undo into.
bool ScriptSession::DecodeFileAs(const QString& path, Encoding encoding) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScriptBytes) {
    ShowError(parts_.window,
              Tr("Не удалось прочитать файл «%1» заново.").arg(QFileInfo(path).fileName()) +
                  u"\n\n"_s + file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  TextForm form = DetectForm(bytes, encoding);
  form.bom = encoding == Encoding::kUtf8 && form.encoding == Encoding::kUtf8 && form.bom;
  form.encoding = encoding;
  parts_.editor->setPlainText(DecodeText(bytes, form));
  parts_.editor->document()->setModified(false);
  parts_.recovery->Keeper()->SetOrigin(path, bytes.isEmpty() ? QByteArray() : ContentDigest(bytes));
  SetTextForm(form);
  return true;
}

void ScriptSession::ReopenIn(Encoding encoding) {
  const QString path = CurrentFile();
  if (path.isEmpty() || Loading() || from_rtf_) return;
  if (!MayDiscardText()) return;
  if (DecodeFileAs(path, encoding)) parts_.encodings->Set(path, encoding);
}

void ScriptSession::SaveIn(Encoding encoding) {
  TextForm form = form_;
  if (form.encoding == encoding) return;
  form.encoding = encoding;
  form.bom = false;
  SetTextForm(form);
  // Not what the file holds any more; written at the next save.
  parts_.editor->document()->setModified(true);
  if (!CurrentFile().isEmpty()) parts_.encodings->Set(CurrentFile(), encoding);
}

void ScriptSession::SetLineEnds(LineEnd line_end) {
  TextForm form = form_;
  if (form.line_end == line_end) return;
  form.line_end = line_end;
  SetTextForm(form);
  parts_.editor->document()->setModified(true);
}

// Code page 1251 cannot hold the text: the user may have it saved in UTF-8.
bool ScriptSession::OfferUtf8(const QString& error) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ApplicationTitle), error,
                  QMessageBox::NoButton, parts_.window);
  box.setObjectName(u"Utf8Question"_s);
  QPushButton* utf8 = box.addButton(Tr("Сохранить в UTF-8"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(Tr("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(utf8);
  box.setEscapeButton(cancel);
  if (RunMessageBox(box) != utf8) return false;
  SaveIn(Encoding::kUtf8);
  return true;
}

}  // namespace vestrel
