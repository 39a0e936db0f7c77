#include "window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <memory>

#include "actions/Action.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "actions/TabbedNotebook.h"
#include "check/SyntaxCheck.h"
#include "editor/ActiveGameMaker.h"
#include "editor/GoToLine.h"
#include "files/ChosenEncodings.h"
#include "gml/Messages.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"
#include "recovery/Recovery.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryKeeper.h"
#include "search/FindBar.h"
#include "ui/FirstPaint.h"
#include "ui/PixelFont.h"
#include "ui/ProductSite.h"
#include "ui/ShellOpen.h"
#include "ui/SvgArt.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainMenus.h"
#include "window/PalettePanel.h"
#include "window/ProjectKeeper.h"
#include "window/ProjectPanel.h"
#include "window/RecentFiles.h"
#include "window/ScriptNavigator.h"
#include "window/ScriptSession.h"
#include "window/SectionPicker.h"
#include "window/ShortcutsDialog.h"
#include "window/StatusLine.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The window's outer size at start and its smallest outer size.
constexpr QSize kInitialOuterSize(839, 699);
constexpr QSize kMinimumOuterSize(615, 580);
// Until the window system reports the real frame, assume a classic one.
constexpr QSize kAssumedFrame(8, 34);

// The title after the open file's name; "[*]" marks unsaved changes.
QString WindowTitle() {
  return QString::fromUtf8(ApplicationTitle) + u"  —  "_s +
         Tr("команда Vestrel, vestrel@example.org");
}

}  // namespace

MainWindow::MainWindow(const QString& script_path, QWidget* parent) : QMainWindow(parent) {
  setObjectName(u"Form1"_s);
  setWindowIcon(SvgIcon(u":/pictures/vestrel.svg"_s));
  setFont(PixelFont(11));

  // The editor and the palette side by side, the line between them movable.
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(u"MainSplitter"_s);
  work_area_ = new EditorFrame(splitter_);
  work_area_->setObjectName(u"WorkArea"_s);
  palette_ = new PalettePanel(splitter_);
  splitter_->addWidget(work_area_);
  splitter_->addWidget(palette_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setCollapsible(0, false);
  setCentralWidget(splitter_);
  status_ = new StatusLine(statusBar(), this);

  CodeEditor* editor = Editor();
  syntax_check_ = new SyntaxCheck(editor, this);
  recent_ = new RecentFiles(this);
  encodings_ = new ChosenEncodings(this);
  recovery_ = new Recovery(editor, this, RecoveryFolder());
  dialogs_ = new FileDialogs(this);
  session_ = new ScriptSession(
      {editor, this, statusBar(), dialogs_, recent_, encodings_, recovery_, syntax_check_});
  projects_ = new ProjectKeeper(this);
  navigator_ = new ScriptNavigator({editor, session_, status_, this});
  menus_ = new MainMenus(*this);
  status_->SetFormMenu(menus_->EncodingMenu());  // the same items as Файл → Кодировка

  // What the parts tell each other.
  connect(syntax_check_, &SyntaxCheck::Checked, this, &MainWindow::ShowProblems);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this, &MainWindow::ShowVersion);
  connect(session_, &ScriptSession::FileChanged, this, &MainWindow::UpdateTitle);
  connect(session_, &ScriptSession::FormChanged, this, &MainWindow::ShowForm);
  connect(session_, &ScriptSession::LoadingChanged, this, &MainWindow::ShowLoading);
  connect(session_, &ScriptSession::BoundToScript, menus_, &MainMenus::ShowBound);
  connect(dialogs_, &FileDialogs::FolderChosen, this, &MainWindow::FileFolderChosen);
  // A script of a Game Maker 8.2 project brings its project along.
  connect(session_, &ScriptSession::FileChanged, projects_,
          [this] { projects_->FollowScript(session_->CurrentFile()); });
  // The game's names go to whatever uses them: the check, the hint list, the
  // colours.
  connect(projects_, &ProjectKeeper::Changed, this, [this] {
    status_->ShowProject(projects_->Name());
    syntax_check_->SetGameNames(projects_->Names());
    work_area_->SetGameNames(projects_->Names());
    if (project_panel_) project_panel_->ShowProject(projects_->Project());
    navigator_->SetProject(projects_->Project(), projects_->Names());
  });
  auto* project_menu = new QMenu(this);
  SetShown(project_menu->addAction(QString(), this, &MainWindow::ChooseProject), "text",
           Ui("Открыть другой проект..."));
  SetShown(project_menu->addAction(QString(), projects_, &ProjectKeeper::Close), "text",
           Ui("Закрыть проект"));
  status_->SetProjectMenu(project_menu);
  status_->ShowProject(projects_->Name());
  connect(recovery_->Keeper(), &RecoveryKeeper::WriteFailed, status_,
          &StatusLine::ShowRecoveryFailure);
  connect(recovery_->Keeper(), &RecoveryKeeper::Written, status_, &StatusLine::HideRecoveryWarning);
  connect(palette_, &PalettePanel::ActionChosen, this, &MainWindow::RunPaletteAction);
  connect(palette_, &PalettePanel::LogoClicked, this, &MainWindow::OpenProductSite);
  connect(palette_, &PalettePanel::LeaveRequested, this,
          [editor] { editor->setFocus(Qt::OtherFocusReason); });
  const auto show_caret = [this, editor] { status_->ShowCaret(*editor); };
  connect(editor, &QPlainTextEdit::cursorPositionChanged, this, show_caret);
  connect(editor, &QPlainTextEdit::selectionChanged, this, show_caret);
  connect(editor, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
  ShowVersion();
  ShowForm();

  // The classic outer size, centred, on screens that have room for it; on
  // smaller ones the window takes the screen's available area and no more.
  const QRect area = AvailableArea();
  const QSize outer = kInitialOuterSize.boundedTo(area.size());
  resize(outer - kAssumedFrame);
  // The palette gets its whole width, room for a scroll bar included.
  splitter_->setSizes({outer.width() - palette_->maximumWidth(), palette_->maximumWidth()});
  UpdateMinimumSize();
  move(area.topLeft() +
       QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2));
  editor->setFocus();

  session_->Start(script_path);
  UpdateTitle();
}

MainWindow::~MainWindow() {
  // While the editor is still whole: its text goes back to Game Maker.
  delete session_;
}

CodeEditor* MainWindow::Editor() const { return work_area_->Editor(); }

const MenuItems& MainWindow::Items() const { return menus_->Items(); }

vestrel::ParameterDialog* MainWindow::ParameterDialog() {
  if (!parameter_dialog_) parameter_dialog_ = new vestrel::ParameterDialog(Editor(), this);
  return parameter_dialog_;
}

void MainWindow::RunPaletteAction(const QString& action_id) {
  if (session_->Loading()) return;
  if (const Action* action = FindAction(action_id, ActiveVersion()))
    RunAction(*action, *ParameterDialog(), *Editor());
}

void MainWindow::UpdateTitle() {
  const QString name = QFileInfo(session_->CurrentFile()).fileName();
  setWindowTitle(name.isEmpty() ? u"[*]"_s + WindowTitle() : name + u"[*]  —  "_s + WindowTitle());
  setWindowModified(Editor()->document()->isModified());
  ShowForm();
}

void MainWindow::ShowForm() {
  status_->ShowForm(session_->Form());
  menus_->ShowForm(session_->Form(), !session_->CurrentFile().isEmpty() && !session_->FromRtf() &&
                                         !session_->Loading());
}

void MainWindow::ShowLoading() {
  const bool loading = session_->Loading();
  // The find bar cannot be used during the load; closed, it leaves Esc to
  // the load.
  if (FindBar* search = work_area_->SearchIfMade(); loading && search && search->isVisible())
    search->Close();
  menus_->ShowLoading(loading, session_->LoadCancellable());
  status_->FormButton()->setEnabled(!loading);
  ShowForm();
}

void MainWindow::ShowVersion() {
  const GameMakerVersion version = ActiveVersion();
  status_->ShowVersion(version, menus_->GameMakerItem(version)->text());
}

void MainWindow::ShowProblems(const QString& summary) {
  status_->ShowProblems(!syntax_check_->Enabled() || syntax_check_->Paused() ? QString()
                        : summary.isEmpty() ? Tr("Ошибок нет")
                                            : summary);
}

void MainWindow::GoToNextProblem() {
  if (syntax_check_->GoToNext(true)) ShowProblemAtCaret();
}

void MainWindow::GoToPreviousProblem() {
  if (syntax_check_->GoToNext(false)) ShowProblemAtCaret();
}

// The message of the problem the caret was taken to, beside it.
void MainWindow::ShowProblemAtCaret() {
  QPlainTextEdit* editor = Editor();
  const QStringList messages = syntax_check_->MessagesAt(editor->textCursor().position());
  if (messages.isEmpty()) return;
  // Below the line, where the call tip (above it) is never covered.
  QToolTip::showText(editor->viewport()->mapToGlobal(editor->cursorRect().bottomLeft()),
                     messages.join(u'\n'), editor->viewport());
  // It goes as soon as the caret leaves the problem, however it moves.
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [once] {
    QToolTip::hideText();
    QObject::disconnect(*once);
  });
}

void MainWindow::GoToScriptAtCaret() { navigator_->GoToNameAtCaret(Editor()); }

SectionPicker* MainWindow::Sections() {
  if (!section_picker_) section_picker_ = new SectionPicker(this);
  return section_picker_;
}

void MainWindow::PickSection() {
  if (session_->Loading()) return;
  if (!Sections()->ShowFor(Editor())) status_->ShowNote(Tr("В тексте нет строк #define"));
}

ProjectPanel* MainWindow::ProjectView() {
  if (project_panel_) return project_panel_;
  // On the editor's left, or where the user last left it.
  project_panel_ = new ProjectPanel(this);
  project_panel_->hide();
  addDockWidget(Qt::LeftDockWidgetArea, project_panel_);
  restoreDockWidget(project_panel_);
  project_panel_->hide();
  project_panel_->ShowProject(projects_->Project());
  connect(project_panel_, &ProjectPanel::ScriptChosen, navigator_, &ScriptNavigator::GoToScript);
  connect(project_panel_, &ProjectPanel::OpenProjectRequested, this, &MainWindow::ChooseProject);
  connect(project_panel_, &ProjectPanel::Closed, this, [this] { ShowProjectPanel(false); });
  return project_panel_;
}

void MainWindow::ShowProjectPanel(bool shown) {
  Items().view_project->setChecked(shown);
  if (!shown && !project_panel_) return;
  ProjectView()->setVisible(shown);
  if (!shown && project_panel_->isAncestorOf(QApplication::focusWidget())) Editor()->setFocus();
}

void MainWindow::CycleFocus(bool forward) {
  enum Pane { kEditor, kFind, kPalette, kHints, kProject };
  FindBar* search = work_area_->SearchIfMade();
  QListView* hints = work_area_->HintList();
  QList<Pane> panes{kEditor};
  if (search && search->isVisible()) panes << kFind;
  if (palette_->isVisible()) panes << kPalette;
  if (hints->isVisible()) panes << kHints;
  if (project_panel_ && project_panel_->isVisible()) panes << kProject;
  const QWidget* focus = QApplication::focusWidget();
  Pane now = kEditor;
  if (focus && search && search->isAncestorOf(focus)) now = kFind;
  if (focus && palette_->isAncestorOf(focus)) now = kPalette;
  if (focus == hints) now = kHints;
  if (focus && project_panel_ && project_panel_->isAncestorOf(focus)) now = kProject;
  const qsizetype at = std::max<qsizetype>(0, panes.indexOf(now));
  switch (panes[(at + (forward ? 1 : panes.size() - 1)) % panes.size()]) {
    case kEditor:
      Editor()->setFocus(Qt::OtherFocusReason);
      break;
    case kFind:
      search->FindField()->setFocus(Qt::OtherFocusReason);
      search->FindField()->selectAll();
      break;
    case kPalette:
      palette_->Notebook()->FocusPage();
      break;
    case kHints:
      if (!hints->currentIndex().isValid() && hints->model()->rowCount() > 0)
        hints->setCurrentIndex(hints->model()->index(0, 0));
      hints->setFocus(Qt::OtherFocusReason);
      break;
    case kProject:
      project_panel_->TakeFocus();
      break;
  }
}

void MainWindow::ShowShortcuts() {
  // The keys that widgets handle themselves, beside the window's actions.
  const QList<ShortcutsDialog::KeyInfo> extra{
      {u"Ctrl+Space"_s, Tr("Имена у курсора (автодополнение)")},
      {u"Enter, Tab"_s, Tr("В списке имён: вставить выбранное имя")},
      {u"Tab, Shift+Tab"_s, Tr("Сдвинуть выделенные строки вправо, влево")},
      {u"Ctrl+/"_s, Tr("Закомментировать или раскомментировать строки")},
      {Tr("Стрелки, Home, End"), Tr("В палитре: другой значок")},
      {Tr("Enter, Пробел"), Tr("В палитре: выполнить действие значка")},
      {u"Ctrl+PgUp, Ctrl+PgDown, Ctrl+Tab"_s, Tr("В палитре: другая страница")},
      {u"Esc"_s, Tr("В палитре: вернуться в редактор")},
      {u"Enter"_s, Tr("В списке подсказок: вставить подсказку")},
      {u"Esc"_s, Tr("Закрыть подсказку к вызову, поиск или список имён")},
      {Tr("Ctrl+щелчок"), Tr("По имени скрипта игры: открыть скрипт")},
      {u"Enter"_s, Tr("В панели «Проект»: открыть выбранный скрипт")},
  };
  ShortcutsDialog dialog(this, extra, this);
  dialog.exec();
}

void MainWindow::OpenFindBar() { work_area_->Search()->OpenFind(); }
void MainWindow::OpenReplaceBar() { work_area_->Search()->OpenReplace(); }

void MainWindow::PromptGoToLine() {
  const std::unique_ptr<QInputDialog> dialog(MakeGoToLineDialog(*Editor(), this));
  if (dialog->exec() == QDialog::Accepted) GoToLine(*Editor(), dialog->intValue());
  Editor()->setFocus();
}

void MainWindow::ChooseProject() {
  const QString path = dialogs_->ChooseProject();
  if (!path.isEmpty()) projects_->Open(path);
}

void MainWindow::ChooseExtensionFolder() {
  const QString folder = dialogs_->ChooseExtensionFolder(projects_->ExtensionFolder());
  if (!folder.isEmpty()) projects_->SetExtensionFolder(folder);
}

void MainWindow::ChooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, Editor()->font(), this);
  if (!ok) return;
  Editor()->setFont(font);
  Q_EMIT EditorFontChosen(font);
}

void MainWindow::ChooseBackColour() {
  const QColor colour = QColorDialog::getColor(back_colour_, this);
  if (!colour.isValid()) return;
  SetBackColour(colour);
  Q_EMIT BackColourChosen(colour);
}

void MainWindow::SetBackColour(const QColor& colour) {
  back_colour_ = colour;
  QPalette palette = Editor()->palette();
  palette.setColor(QPalette::Base, colour);
  Editor()->setPalette(palette);
}

void MainWindow::ToggleWordWrap() {
  QPlainTextEdit* editor = Editor();
  const bool wrap = editor->lineWrapMode() == QPlainTextEdit::NoWrap;
  editor->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  Items().word_wrap->setChecked(wrap);
}

void MainWindow::ToggleLineNumbers() { SetLineNumbersVisible(Items().line_numbers->isChecked()); }

void MainWindow::SetLineNumbersVisible(bool visible) {
  work_area_->Editor()->SetLineNumbersVisible(visible);
  Items().line_numbers->setChecked(visible);
}

void MainWindow::ShowAbout() {
  if (about_) {
    about_->exec();
    return;
  }
  QMessageBox::about(this, Tr("О программе..."),
                     u"Vestrel %1\n%2\n\n%3"_s.arg(QString::fromLatin1(ProgramVersion),
                                                   Tr("Редактор скриптов GML."),
                                                   QString::fromLatin1(ProductSiteAddress)));
}

void MainWindow::OpenProductSite() { ShellOpen(QString::fromLatin1(ProductSiteAddress), this); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // The texts made from the window's state; the lasting ones follow by
  // themselves (SetShown).
  UpdateTitle();
  status_->Retranslate();
  ShowVersion();
  if (!status_->ProblemsText()->text().isEmpty())
    ShowProblems(gml::Summary(syntax_check_->Diagnostics()));
  dialogs_->Retranslate();
}

QRect MainWindow::AvailableArea() const {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kInitialOuterSize);
}

// The classic minimum outer size, where the screen has room for it.
void MainWindow::UpdateMinimumSize() {
  QSize frame = frameGeometry().size() - size();
  if (frame.isEmpty()) frame = kAssumedFrame;
  const QSize outer = kMinimumOuterSize.boundedTo(AvailableArea().size());
  setMinimumSize((outer - frame).expandedTo(QSize(1, 1)));
}

// Once the window manager has put its frame round the window, the frame must
// be on the screen too: the size was chosen before the frame's real size was
// known, and the manager may have placed it lower than asked. Done once, so
// that the user's own moves and sizes are never undone.
void MainWindow::FitFrameOnScreen() {
  if (frame_fitted_ || !isVisible() || isMaximized() || isFullScreen() || !windowHandle()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;  // not framed yet, or never: nothing to fit
  frame_fitted_ = true;
  UpdateMinimumSize();  // for the real frame
  const QRect area = AvailableArea();
  const QSize frame_size(frame.left() + frame.right(), frame.top() + frame.bottom());
  // The size the window will have: the layout may hold it above the one set.
  const QSize now = size().expandedTo(minimumSize());
  QRect outer(frameGeometry().topLeft(), now + frame_size);
  if (area.contains(outer)) return;
  const QSize client = now.boundedTo(area.size() - frame_size).expandedTo(minimumSize());
  if (client != size()) resize(client);
  outer.setSize(client + frame_size);
  outer.moveLeft(std::clamp(outer.left(), area.left(),
                            std::max(area.left(), area.right() - outer.width() + 1)));
  outer.moveTop(std::clamp(outer.top(), area.top(),
                           std::max(area.top(), area.bottom() - outer.height() + 1)));
  move(outer.topLeft());
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  UpdateMinimumSize();
  FitFrameOnScreen();
  // A window manager frames the window before it is first painted, without
  // always moving it: the frame is known by then.
  if (!frame_fitted_) AfterFirstPaint(this, [this] { FitFrameOnScreen(); });
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window system reports its frame late; keep the outer minimum exact.
  UpdateMinimumSize();
  FitFrameOnScreen();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitFrameOnScreen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A load stops first: the command-line script's, before it is whole, is
  // not written back; another file's gives the editor its previous text back.
  if (!session_->MayEnd()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace vestrel
