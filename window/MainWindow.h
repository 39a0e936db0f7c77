#pragma once

#include <QColor>
#include <QMainWindow>
#include <functional>
#include <optional>

#include "dictionary/GameMakerVersion.h"
#include "editor/CodeEditor.h"
#include "i18n/Language.h"
#include "window/MenuItems.h"
#include "window/ScriptSession.h"

class QDialog;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QToolButton;

namespace vestrel {

class ChosenEncodings;
class ParameterDialog;
class EditorFrame;
class RecentFiles;
class Recovery;
class SyntaxCheck;
class ScriptLoader;
class TabbedNotebook;

// The main window (form TForm1, object Form1): the script editor with its hint list, the action
// palette, the menus and the status bar. Started with a script path, it loads
// that script and writes the editor's text back there when it closes.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Loads `script_path` when it is not empty; a failure is reported and the
  // window opens empty. A large script goes on loading after the window is
  // shown (see Loading). The caller shows the window.
  explicit MainWindow(const QString& script_path = QString(), QWidget* parent = nullptr);
  ~MainWindow() override;  // writes the command-line script back once more

  EditorFrame* WorkArea() const { return work_area_; }
  CodeEditor* Editor() const;
  TabbedNotebook* Notebook() const { return notebook_; }
  // Between the editor and the palette; its place is the user's.
  QSplitter* MainSplitter() const { return splitter_; }
  QScrollArea* PaletteArea() const { return palette_area_; }
  QLabel* StatusText() const { return status_; }

  // Whether the window is bound to the script it was started on: Game
  // Maker's script, written back when the window closes. A bound window
  // keeps that script's text for its whole life; "Новый", "Открыть...",
  // "Недавние файлы" and a recovery copy of another text open in another
  // Vestrel instead.
  bool OpenedFromCommandLine() const { return session_.Bound(); }

  // Creates the parameter dialog if it does not exist yet (at start-up it is
  // created after the main window) and returns it.
  vestrel::ParameterDialog* ParameterDialog();

  // The commands others act on, by their handles.
  const MenuItems& Items() const { return items_; }
  QAction* WordWrapItem() const { return word_wrap_; }
  QAction* ShowSplashItem() const { return show_splash_; }  // read at the next start

  // The editor's background, and the colour "Цвет зада" offers next.
  void SetBackColour(const QColor& colour);
  // The folder the file dialogs start in when they are first opened.
  void SetFileFolder(const QString& folder) { file_folder_ = folder; }

  // The box "О программе..." opens; without one a plain box is shown.
  void SetAboutBox(QDialog* about) { about_ = about; }

  // The file commands without their dialogs. Failures are shown in the
  // standard error box; the return value says whether the command succeeded.
  // A large script is loaded in the background: OpenScript then returns once
  // the load has started, and a failure is shown when it happens. Nothing is
  // saved while a load runs. A bound window opens the script in another
  // Vestrel, and saving it elsewhere writes a copy: the window stays its
  // script's, with its mark of changes not yet written back.
  bool OpenScript(const QString& path);
  bool SaveScript(const QString& path);
  // Writes the bound script's own text back to its path; without one, does
  // nothing. When code page 1251 cannot hold the text it offers UTF-8 first,
  // unless `may_ask` is false.
  bool WriteBack(bool may_ask = true);
  // Restores the recovery copy called `name` (a file in the recovery folder),
  // as "Восстановить..." does; another window asks this of a new one.
  void RestoreLeftCopy(const QString& name);

  // Whether a script is being loaded in the background. Until it is whole
  // the editor is read-only, the palette inserts nothing, and the commands
  // that would change or save the text are disabled; a close or "Выход"
  // first stops the load, so that nothing but a whole text is ever written.
  bool Loading() const;
  ScriptLoader* Loader() const { return loader_; }
  // Esc, or "Новый" (CancelLoad1Click): stops a load started by "Открыть..."
  // and gives the editor back as it was. The command-line script's load is
  // not cancelled this way (closing the window does, writing nothing back).
  void CancelLoad();

  // The file "Сохранить" writes and the title names: the command-line script
  // when it was loaded, else the file last opened, saved or restored; empty
  // after "Новый" or at a bare start.
  QString CurrentFile() const { return session_.File(); }

  // How the open and save dialogs are run; tests answer them without a screen.
  using FileDialogRunner = std::function<bool(QFileDialog& dialog)>;
  void SetFileDialogRunner(FileDialogRunner runner) { run_file_dialog_ = std::move(runner); }
  QFileDialog* OpenDialog();
  QFileDialog* SaveDialog();

  // Menu commands. Those that would replace or drop a text with unsaved
  // changes ask first whether to save it (see MayDiscardText).
  void NewScript();         // "Новый" (N2Click): empties the editor as one undoable step
  void OpenScriptDialog();  // "Открыть..." (N3Click)
  void SaveScriptAs();      // "Сохранить..." (N4Click)
  void Quit();              // "Выход" (N6Click): writes a command-line script back first
  void ChooseFont();        // "Шрифт" (N11Click)
  void ChooseBackColour();  // "Цвет зада" (N12Click)
  void ToggleWordWrap();    // "Перенос по словам" (WordWrap1Click)
  void ShowAbout();         // "О программе..." (N8Click)
  void ShowShortcuts();     // "Сочетания клавиш": every key of the program
  void OpenProductSite();   // the palette's logo (Frame7LogoClick)

  // Menu commands beside the classic ones.
  void SaveCurrentScript();  // "Сохранить" (Save1Click): asks for a name when there is none
  void OpenFindBar();        // "Найти..." (Find1Click)
  void OpenReplaceBar();     // "Заменить..." (Replace1Click): with the replace field
  void PromptGoToLine();     // "Перейти к строке..." (GoToLine1Click)
  void ToggleLineNumbers();  // "Номера строк" (LineNumbers1Click)
  void ShowLeftCopies();     // "Восстановить...": the texts ended windows left unsaved
  void GoToNextProblem();    // F8: the next error or warning the check found
  void GoToPreviousProblem();  // Shift+F8
  // Shows or hides the line numbers and sets the menu item's check mark.
  void SetLineNumbersVisible(bool visible);
  QAction* LineNumbersItem() const { return line_numbers_; }

  // The check of the script as Game Maker compiles it, and where it tells
  // what it found: "Ошибок: 1 — строка 3: ..." in the status bar.
  SyntaxCheck* Checker() const { return syntax_check_; }
  QLabel* ProblemsText() const { return problems_; }
  QAction* CheckSyntaxItem() const { return check_syntax_; }
  QAction* IndentWithTabsItem() const { return indent_tabs_; }

  // "Файл → Недавние файлы".
  RecentFiles* Recent() const { return recent_; }

  // How the text is written to its file: the encoding and line ends it was
  // read in, or chosen since. "Файл → Кодировка" and the button at the status
  // bar's right show it and change it; "Установки ввода → Кодировка новых
  // скриптов" gives the form of new and pure-ASCII scripts.
  const TextForm& Form() const { return session_.Form(); }
  QMenu* EncodingMenu() const { return encoding_menu_; }
  QToolButton* FormButton() const { return form_button_; }
  QAction* NewScriptsUtf8() const { return new_utf8_; }
  ChosenEncodings* Encodings() const { return encodings_; }
  // "Открыть заново в ...": the file read again in `encoding` (asking first
  // when the text has changes), and the choice remembered for it.
  void ReopenIn(Encoding encoding);
  // "Сохранять в ...": the text written in `encoding` from now on.
  void SaveIn(Encoding encoding);
  // "Окончания строк ...": the lines ended so from now on.
  void SetLineEnds(LineEnd line_end);

  // Recovery of unsaved text: this window's copy, and those others left.
  Recovery* Recoverer() const { return recovery_; }
  // At start: offers the text an ended window left unsaved for the script
  // this one started on (or, without one, an untitled text). Waits for a
  // script still loading.
  void OfferRecovery();
  // Ends the program at a request from outside (a signal, the session's
  // end) rather than the user's: the unsaved text goes into the recovery
  // copy, nothing is asked, and the command-line script is not written back.
  void EndKeepingCopy(int exit_code);

  // When the text has unsaved changes, asks whether to save them; true when
  // the text may go: it was saved, the user chose not to save it, or it had
  // no changes. "Отмена", or a save that fails or is cancelled, gives false.
  bool MayDiscardText();

  // "Версия Game Maker": the items of the submenu, one per version. Choosing
  // one makes its version the active one; the items and the status bar
  // follow the active version however it changes.
  QAction* GameMakerItem(GameMakerVersion version) const;
  QLabel* VersionText() const { return version_text_; }  // at the status bar's right

  // "Язык / Language": the items of the submenu, one per choice. Choosing one
  // shows the program in that language at once; the items follow the choice
  // however it changes.
  QAction* LanguageItem(Language language) const;

 Q_SIGNALS:
  // Choices made through the menus and dialogs, for the settings to keep.
  void EditorFontChosen(const QFont& font);
  void BackColourChosen(const QColor& colour);
  void FileFolderChosen(const QString& folder);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;  // texts made from state, in a new language

 private:
  void CreateMenus();
  void CreatePalette();
  void UpdateStatus();
  void ShowVersion(GameMakerVersion version);
  void ShowProblems(const QString& summary);
  void UpdateTitle();
  void UpdateMinimumSize();
  void FitFrameOnScreen();
  QRect AvailableArea() const;
  void RunPaletteAction(const QString& action_id);
  void StartLoad(const QString& path, bool from_command_line);
  void StopLoad();
  void LoadFinished(const QString& path);
  void LoadFailed(const QString& path, const QString& error);
  void UpdateCommandsForLoad();
  QFileDialog* MakeFileDialog(const QString& name, const QString& title);
  bool RunFileDialog(QFileDialog& dialog);
  void ClearSaveName();
  void ColourUnlessFormatted(bool formatted);
  void Bind(const QString& path);
  Encoding NewScriptEncoding() const;
  Encoding AsciiEncodingFor(const QString& path) const;
  void SetTextForm(const TextForm& form);
  void TakeForm(const QString& path, const TextForm& read);
  void ShowForm();
  bool DecodeFileAs(const QString& path, Encoding encoding);
  bool OfferUtf8(const QString& error);
  std::optional<QByteArray> BoundScriptHoldsText() const;
  bool StartAnother(const QStringList& arguments);
  bool AdoptRestoredText(const QString& script_path);
  bool SaveCurrent();
  bool SaveAsChosen();
  bool MayEnd();
  QString DisplayName() const;
  void ShowRecoveryFailure(const QString& reason);
  void ExplainRecoveryFailure();
  void ShowProblemAtCaret();
  void CycleFocus(bool forward);

  QString script_path_;    // the script the window was started on
  ScriptSession session_;  // the file of the text shown; Game Maker's script once bound
  bool written_on_exit_ = false;
  bool loading_command_line_ = false;  // the running load is the command-line script's
  bool ending_ = false;                // ended from outside: no question, no write-back
  bool offer_after_load_ = false;      // OfferRecovery waits for the load
  bool frame_fitted_ = false;          // the frame has been brought onto the screen once
  bool text_from_rtf_ = false;         // the text shows an RTF document's formatting

  QSplitter* splitter_ = nullptr;
  QScrollArea* palette_area_ = nullptr;
  EditorFrame* work_area_ = nullptr;
  TabbedNotebook* notebook_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* version_text_ = nullptr;
  QToolButton* form_button_ = nullptr;
  QMenu* encoding_menu_ = nullptr;
  QAction* reopen_items_[2] = {};    // by Encoding
  QAction* save_items_[2] = {};      // by Encoding
  QAction* line_end_items_[3] = {};  // by LineEnd
  QAction* new_utf8_ = nullptr;
  ChosenEncodings* encodings_ = nullptr;
  QAction* gm7_item_ = nullptr;
  QAction* gm81_item_ = nullptr;
  QAction* language_items_[3] = {};  // by Language
  MenuItems items_;
  QAction* word_wrap_ = nullptr;
  QAction* show_splash_ = nullptr;
  QAction* line_numbers_ = nullptr;
  vestrel::ParameterDialog* form5_ = nullptr;
  ScriptLoader* loader_ = nullptr;
  QAction* cancel_load_ = nullptr;
  Recovery* recovery_ = nullptr;
  RecentFiles* recent_ = nullptr;
  SyntaxCheck* syntax_check_ = nullptr;
  QLabel* problems_ = nullptr;
  QAction* check_syntax_ = nullptr;
  QAction* indent_tabs_ = nullptr;
  QLabel* recovery_warning_ = nullptr;
  QString recovery_failure_;  // why the recovery copy was not written
  QDialog* about_ = nullptr;
  QFileDialog* open_dialog_ = nullptr;
  QFileDialog* save_dialog_ = nullptr;
  FileDialogRunner run_file_dialog_;
  QColor back_colour_ = Qt::white;  // what "Цвет зада" offers next
  QString file_folder_;
};

}  // namespace vestrel
