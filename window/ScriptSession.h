#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <optional>

#include "files/TextCodec.h"
#include "files/TextForm.h"

class QStatusBar;
class QWidget;

namespace vestrel {

class ChosenEncodings;
class CodeEditor;
class FileDialogs;
class RecentFiles;
class Recovery;
class ScriptLoader;
class SyntaxCheck;

// The file behind the window's text, and every command that reads, writes or
// replaces it: new, open, save, save as, the write-back of Game Maker's
// script, the questions before a text is given up, the background load of a
// large file, the encodings and line ends, and the recovery copies.
//
// A window that Game Maker started on a script is bound to that script for
// its whole life: the one document read from it is what goes back when the
// window closes. Another text never takes its place there: whatever else is
// opened goes to another window, and the write-back writes the bound
// document itself, never "whatever the editor shows".
class ScriptSession : public QObject {
  Q_OBJECT

 public:
  struct Parts {
    CodeEditor* editor;
    QWidget* window;         // the questions' and error boxes' parent
    QStatusBar* status_bar;  // where a load shows its progress
    FileDialogs* dialogs;
    RecentFiles* recent;
    ChosenEncodings* encodings;
    Recovery* recovery;
    SyntaxCheck* check;
  };
  explicit ScriptSession(const Parts& parts);
  ~ScriptSession() override;  // writes the bound script back once more

  // Opens the script the window was started on, binding the window to it. A
  // failure is reported and the window stays empty; a large script goes on
  // loading after the window is shown.
  void Start(const QString& script_path);

  // Whether the window is bound to Game Maker's script: "Новый",
  // "Открыть...", "Недавние файлы" and a recovery copy of another text open
  // in another Vestrel instead.
  bool Bound() const { return !bound_path_.isEmpty(); }
  // The file "Сохранить" writes and the title names: the bound script, else
  // the file last opened, saved or restored; empty for an untitled text.
  QString CurrentFile() const { return Bound() ? bound_path_ : file_; }
  // "Без имени" for an untitled text, else the file's name.
  QString DisplayName() const;
  // How the text is written to its file: the encoding and line ends it was
  // read in, or chosen since.
  const TextForm& Form() const { return form_; }
  // The text shows an RTF document's own formatting.
  bool FromRtf() const { return from_rtf_; }

  // The file commands without their dialogs. Failures are shown in the
  // standard error box; the return value says whether the command succeeded.
  // A large script is loaded in the background: OpenScript then returns once
  // the load has started, and a failure is shown when it happens. Nothing is
  // saved while a load runs. A bound window opens the script in another
  // Vestrel, and saving it elsewhere writes a copy: the window stays its
  // script's, with its mark of changes not yet written back.
  bool OpenScript(const QString& path);
  bool SaveScript(const QString& path);
  // Opens `path` in this window when nothing is lost by it: the window is not
  // bound to Game Maker's script, no load runs and the text has no unsaved
  // changes. Otherwise it opens in another Vestrel, and this window keeps its
  // text. A file that is open here already stays as it is.
  bool OpenKeepingText(const QString& path);
  // Writes the bound script's own text back to its path; without one, does
  // nothing. When code page 1251 cannot hold the text it offers UTF-8 first,
  // unless `may_ask` is false.
  bool WriteBack(bool may_ask = true);

  // The menu's commands. Those that would replace or drop a text with unsaved
  // changes ask first whether to save it (see MayDiscardText).
  void NewScript();          // "Новый": empties the editor as one undoable step
  void OpenScriptDialog();   // "Открыть..."
  void SaveCurrentScript();  // "Сохранить": asks for a name when there is none
  void SaveScriptAs();       // "Сохранить как..."
  void Quit();               // "Выход": writes the bound script back first

  // When the text has unsaved changes, asks whether to save them; true when
  // the text may go: it was saved, the user chose not to save it, or it had
  // no changes. "Отмена", or a save that fails or is cancelled, gives false.
  bool MayDiscardText();
  // The window goes: the bound script is written back without a question,
  // any other text with unsaved changes is asked about. False keeps the
  // window open with its text.
  bool MayEnd();
  // Ends the program at a request from outside (a signal, the session's
  // end) rather than the user's: the unsaved text goes into the recovery
  // copy, nothing is asked, and the bound script is not written back.
  void EndKeepingCopy(int exit_code);

  // Whether a script is being loaded in the background. Until it is whole
  // the editor is read-only and nothing that would change or save the text
  // runs; ending the window first stops the load, so that nothing but a
  // whole text is ever written.
  bool Loading() const;
  ScriptLoader* Loader() const { return loader_; }
  // Esc, or "Новый": stops a load started by "Открыть..." and gives the
  // editor back as it was. The bound script's load is not cancelled this
  // way (closing the window does, writing nothing back).
  void CancelLoad();
  // Whether the running load may be cancelled so.
  bool LoadCancellable() const { return Loading() && !loading_bound_; }

  // "Открыть заново в ...": the file read again in `encoding` (asking first
  // when the text has changes), and the choice remembered for it.
  void ReopenIn(Encoding encoding);
  // "Сохранять в ...": the text written in `encoding` from now on.
  void SaveIn(Encoding encoding);
  // "Окончания строк ...": the lines ended so from now on.
  void SetLineEnds(LineEnd line_end);
  // "Кодировка новых скриптов": the form of new and pure-ASCII scripts. An
  // untitled text that nothing has been typed into follows the choice.
  void SetNewScriptEncoding(Encoding encoding);

  // At start: offers the text an ended window left unsaved for the script
  // this one started on (or, without one, an untitled text). Waits for a
  // script still loading.
  void OfferRecovery();
  // "Восстановить...": the texts ended windows left unsaved.
  void ShowLeftCopies();
  // Restores the recovery copy called `name` (a file in the recovery
  // folder); another window asks this of a new one.
  void RestoreLeftCopy(const QString& name);

 Q_SIGNALS:
  // The file the text belongs to, or its state of changes, may have changed.
  void FileChanged();
  // The encoding or line ends changed, or what may be chosen of them.
  void FormChanged();
  // A background load began or ended.
  void LoadingChanged();
  // The window was bound to Game Maker's script.
  void BoundToScript();

 private:
  bool Load(const QString& path, bool bound);
  void StartLoad(const QString& path, bool bound);
  void StopLoad();
  void PauseBackgroundWork(bool paused);
  void LoadFinished(const QString& path);
  void LoadFailed(const QString& error);
  void Bind(const QString& path);
  void SetFile(const QString& path);
  bool IsBoundFile(const QString& path) const;
  bool SaveCurrent();
  bool SaveAsChosen();
  bool StartAnother(const QStringList& arguments);
  bool AdoptRestoredText(const QString& script_path);
  void ColourUnlessFormatted(bool formatted);
  Encoding AsciiEncodingFor(const QString& path) const;
  void SetTextForm(const TextForm& form);
  void TakeForm(const QString& path, const TextForm& read);
  bool DecodeFileAs(const QString& path, Encoding encoding);
  bool OfferUtf8(const QString& error);
  std::optional<QByteArray> BoundScriptHoldsText() const;

  Parts parts_;
  ScriptLoader* loader_;
  QString script_path_;  // the script the window was started on
  QString bound_path_;
  QPointer<QTextDocument> bound_document_;
  QString file_;
  TextForm form_;
  Encoding new_script_encoding_ = Encoding::kCp1251;
  bool from_rtf_ = false;
  bool written_on_exit_ = false;
  bool loading_bound_ = false;     // the running load is the bound script's
  bool ending_ = false;            // ended from outside: no question, no write-back
  bool offer_after_load_ = false;  // OfferRecovery waits for the load
};

}  // namespace vestrel
