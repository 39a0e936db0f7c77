#pragma once

#include <QColor>
#include <QMainWindow>

#include "editor/CodeEditor.h"
#include "window/MenuItems.h"

class QDialog;
class QSplitter;

namespace vestrel {

class ChosenEncodings;
class EditorFrame;
class FileDialogs;
class MainMenus;
class PalettePanel;
class ProjectKeeper;
class ProjectPanel;
class ScriptNavigator;
class SectionPicker;
class ParameterDialog;
class RecentFiles;
class Recovery;
class ScriptSession;
class StatusLine;
class SyntaxCheck;

// The main window (form TForm1, object Form1): the script editor with its hint
// list, the action palette, the menus and the status bar. It makes the parts
// and connects them; what each does is its own. Started with a script path,
// it loads that script and writes the editor's text back there when it
// closes (see ScriptSession).
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Loads `script_path` when it is not empty; a failure is reported and the
  // window opens empty. A large script goes on loading after the window is
  // shown. The caller shows the window.
  explicit MainWindow(const QString& script_path = QString(), QWidget* parent = nullptr);
  ~MainWindow() override;  // writes the command-line script back once more

  // The parts.
  EditorFrame* WorkArea() const { return work_area_; }
  CodeEditor* Editor() const;
  PalettePanel* Palette() const { return palette_; }
  // Between the editor and the palette; its place is the user's.
  QSplitter* MainSplitter() const { return splitter_; }
  StatusLine* Status() const { return status_; }
  ScriptSession* Session() const { return session_; }
  FileDialogs* Dialogs() const { return dialogs_; }
  MainMenus* Menus() const { return menus_; }
  const MenuItems& Items() const;
  // The check of the script as Game Maker compiles it; the status bar tells
  // what it found: "Ошибок: 1 — строка 3: ...".
  SyntaxCheck* Checker() const { return syntax_check_; }
  RecentFiles* Recent() const { return recent_; }  // "Файл → Недавние файлы"
  // The encoding chosen for each file by "Открыть заново в ..." or
  // "Сохранять в ...".
  ChosenEncodings* Encodings() const { return encodings_; }
  // The game's project whose names the editor knows.
  ProjectKeeper* Projects() const { return projects_; }
  // "Проект": the project's resources, beside the editor while shown; made
  // the first time it is asked for (a window whose panel never shows makes
  // none), in the place the user last left it.
  ProjectPanel* ProjectView();
  ProjectPanel* ProjectViewIfMade() const { return project_panel_; }
  // From a name in the text to its script (F12, Ctrl+click, "Проект").
  ScriptNavigator* Navigator() const { return navigator_; }
  // The list "Перейти к разделу..." shows, made the first time it is asked for.
  SectionPicker* Sections();
  // Recovery of unsaved text: this window's copy, and those others left.
  Recovery* Recoverer() const { return recovery_; }
  // Creates the parameter dialog if it does not exist yet (at start-up it is
  // created after the main window) and returns it.
  vestrel::ParameterDialog* ParameterDialog();

  // The editor's background, and the colour "Цвет зада" offers next.
  void SetBackColour(const QColor& colour);
  // The box "О программе..." opens; without one a plain box is shown.
  void SetAboutBox(QDialog* about) { about_ = about; }

  // The window's own commands.
  void ChooseProject();        // "Открыть проект игры..."
  void ChooseExtensionFolder();  // "Папка расширений Game Maker..."
  void ChooseFont();           // "Шрифт" (N11Click)
  void ChooseBackColour();     // "Цвет зада" (N12Click)
  void ToggleWordWrap();       // "Перенос по словам" (WordWrap1Click)
  void ToggleLineNumbers();    // "Номера строк" (LineNumbers1Click)
  void ShowAbout();            // "О программе..." (N8Click)
  void ShowShortcuts();        // "Сочетания клавиш": every key of the program
  void OpenProductSite();      // the palette's logo (Frame7LogoClick)
  void OpenFindBar();          // "Найти..." (Find1Click)
  void OpenReplaceBar();       // "Заменить..." (Replace1Click): with the replace field
  void PromptGoToLine();       // "Перейти к строке..." (GoToLine1Click)
  void GoToNextProblem();      // F8: the next error or warning the check found
  void GoToPreviousProblem();  // Shift+F8
  void GoToScriptAtCaret();    // F12: "Перейти к скрипту"
  void PickSection();          // "Перейти к разделу...": the text's "#define" lines
  // "Вид → Проект": shows or hides the panel and sets the item's check mark.
  void ShowProjectPanel(bool shown);
  // F6 and Shift+F6: the focus goes round the editor, the find bar while it
  // shows, the palette and the hint list, those that are shown.
  void CycleFocus(bool forward);
  // Shows or hides the line numbers and sets the menu item's check mark.
  void SetLineNumbersVisible(bool visible);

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
  void ShowProblems(const QString& summary);
  void ShowVersion();
  void ShowForm();
  void ShowLoading();
  void UpdateTitle();
  void RunPaletteAction(const QString& action_id);
  void ShowProblemAtCaret();
  void UpdateMinimumSize();
  void FitFrameOnScreen();
  QRect AvailableArea() const;

  bool frame_fitted_ = false;  // the frame has been brought onto the screen once
  QSplitter* splitter_ = nullptr;
  EditorFrame* work_area_ = nullptr;
  PalettePanel* palette_ = nullptr;
  StatusLine* status_ = nullptr;
  SyntaxCheck* syntax_check_ = nullptr;
  RecentFiles* recent_ = nullptr;
  ChosenEncodings* encodings_ = nullptr;
  Recovery* recovery_ = nullptr;
  FileDialogs* dialogs_ = nullptr;
  ScriptSession* session_ = nullptr;
  MainMenus* menus_ = nullptr;
  ProjectKeeper* projects_ = nullptr;
  ProjectPanel* project_panel_ = nullptr;
  ScriptNavigator* navigator_ = nullptr;
  SectionPicker* section_picker_ = nullptr;
  vestrel::ParameterDialog* parameter_dialog_ = nullptr;
  QDialog* about_ = nullptr;
  QColor back_colour_ = Qt::white;  // what "Цвет зада" offers next
};

}  // namespace vestrel
