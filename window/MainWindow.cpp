#include "window/MainWindow.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <memory>
#include <type_traits>

#include "actions/Action.h"
#include "actions/PalettePage.h"
#include "actions/ParameterDialog.h"
#include "actions/RunAction.h"
#include "actions/TabbedNotebook.h"
#include "check/SyntaxCheck.h"
#include "editor/ActiveGameMaker.h"
#include "editor/GoToLine.h"
#include "editor/LoadScript.h"
#include "files/ChosenEncodings.h"
#include "files/ScriptFile.h"
#include "gml/Messages.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"
#include "recovery/Recovery.h"
#include "recovery/RecoveryCopy.h"
#include "recovery/RecoveryKeeper.h"
#include "search/FindBar.h"
#include "ui/AnotherWindow.h"
#include "ui/ErrorBox.h"
#include "ui/FirstPaint.h"
#include "ui/PixelFont.h"
#include "ui/ProductSite.h"
#include "ui/Questions.h"
#include "ui/ShellOpen.h"
#include "ui/SvgArt.h"
#include "window/EditorFrame.h"
#include "window/RecentFiles.h"
#include "window/ScriptLoader.h"
#include "window/ShortcutsDialog.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

// The window's outer size at start and its smallest outer size.
constexpr QSize kInitialOuterSize(839, 699);
constexpr QSize kMinimumOuterSize(615, 580);
// Until the window system reports the real frame, assume a classic one.
constexpr QSize kAssumedFrame(8, 34);

constexpr int kNotebookWidth = 300;
constexpr int kWorkAreaHeight = 626;

// The title after the open file's name; "[*]" marks unsaved changes.
QString WindowTitle() {
  return QString::fromUtf8(ApplicationTitle) + u"  —  "_s +
         Tr("команда Vestrel, vestrel@example.org");
}

// The file dialogs' filters, in the language shown.
QStringList FileFilters() {
  return {u"Game Maker Language file (gml) (*.gml)"_s, Tr("RTF файлы (*.rtf)"),
          Tr("TXT файлы (*.txt)"), Tr("Все файлы (*.*) (*.*)")};
}

// A name typed without an extension takes the chosen filter's: .gml, .rtf or
// .txt ("Все файлы" adds none).
void FollowFilterExtension(QFileDialog* dialog) {
  const auto follow = [dialog](const QString& filter) {
    const qsizetype index = dialog->nameFilters().indexOf(filter);
    static constexpr const char16_t* kExtensions[] = {u"gml", u"rtf", u"txt", u""};
    dialog->setDefaultSuffix(index >= 0 && index < 4 ? QString::fromUtf16(kExtensions[index])
                                                     : QString());
  };
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog, follow);
  follow(dialog->selectedNameFilter());
}

// Gives `dialog` the filters in the language shown now, the same one chosen.
void RetranslateFilters(QFileDialog* dialog) {
  if (!dialog) return;
  const qsizetype chosen = dialog->nameFilters().indexOf(dialog->selectedNameFilter());
  const QStringList filters = FileFilters();
  dialog->setNameFilters(filters);
  if (chosen >= 0 && chosen < filters.size()) dialog->selectNameFilter(filters[chosen]);
}

// A caption as shown, without the "&" that marks its mnemonic.
QString WithoutMnemonic(QString caption) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') caption.remove(i, 1);  // "&&" keeps one
  }
  return caption;
}

// The platform's keys for a command and `also`.
QList<QKeySequence> KeysAnd(QKeySequence::StandardKey key, const QKeySequence& also) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (!keys.contains(also)) keys.append(also);
  return keys;
}

// The platform's keys for a command, with `usual` added where the platform
// has other keys or none (generic X11 has no key for replace, Windows none
// for save as).
QList<QKeySequence> KeysWith(QKeySequence::StandardKey key, const QKeySequence& usual) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (!keys.contains(usual)) keys.prepend(usual);
  return keys;
}

}  // namespace

MainWindow::MainWindow(const QString& script_path, QWidget* parent) : QMainWindow(parent) {
  setObjectName(u"Form1"_s);
  setWindowIcon(SvgIcon(u":/pictures/vestrel.svg"_s));
  setFont(PixelFont(11));
  run_file_dialog_ = [](QFileDialog& dialog) { return dialog.exec() == QDialog::Accepted; };

  // The editor and the palette side by side, the line between them movable.
  // The palette scrolls where the window is too small to show it whole.
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(u"MainSplitter"_s);
  work_area_ = new EditorFrame(splitter_);
  work_area_->setObjectName(u"WorkArea"_s);
  palette_area_ = new QScrollArea(splitter_);
  palette_area_->setObjectName(u"PaletteArea"_s);
  palette_area_->setFrameShape(QFrame::NoFrame);
  palette_area_->setWidgetResizable(true);
  palette_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  notebook_ = new TabbedNotebook(3);
  notebook_->setObjectName(u"TabbedNotebook1"_s);
  notebook_->setFixedWidth(kNotebookWidth);
  palette_area_->setWidget(notebook_);
  palette_area_->setMaximumWidth(kNotebookWidth +
                                 palette_area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  splitter_->addWidget(work_area_);
  splitter_->addWidget(palette_area_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setCollapsible(0, false);
  setCentralWidget(splitter_);

  status_ = new QLabel(u"1:1"_s, this);
  status_->setObjectName(u"StatusText"_s);
  statusBar()->setObjectName(u"StatusBar1"_s);
  statusBar()->addWidget(status_, 1);
  problems_ = new QLabel(this);
  problems_->setObjectName(u"ProblemsText"_s);
  problems_->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(problems_, 4);
  version_text_ = new QLabel(this);
  version_text_->setObjectName(u"VersionText"_s);
  // How the text is written, at the right: a click offers the other forms.
  form_button_ = new QToolButton(this);
  form_button_->setObjectName(u"FormButton"_s);
  form_button_->setAutoRaise(true);
  form_button_->setPopupMode(QToolButton::InstantPopup);
  form_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // A plain field, as the status bar's others are; its arrow would cover the text.
  form_button_->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0px; }"_s);
  statusBar()->addPermanentWidget(form_button_);
  statusBar()->addPermanentWidget(version_text_);

  syntax_check_ = new SyntaxCheck(work_area_->Editor(), this);
  connect(syntax_check_, &SyntaxCheck::Checked, this, &MainWindow::ShowProblems);
  recent_ = new RecentFiles(this);
  encodings_ = new ChosenEncodings(this);
  connect(recent_, &RecentFiles::FileChosen, this, [this](const QString& path) {
    if (!Loading() && (session_.Bound() || MayDiscardText())) OpenScript(path);
  });
  CreateMenus();
  form_button_->setMenu(encoding_menu_);  // the same items as Файл → Кодировка
  CreatePalette();
  loader_ = new ScriptLoader(work_area_->Editor(), statusBar(), this);
  connect(loader_, &ScriptLoader::Finished, this, &MainWindow::LoadFinished);
  connect(loader_, &ScriptLoader::Failed, this, &MainWindow::LoadFailed);
  cancel_load_ = new QAction(this);
  SetShown(cancel_load_, "text", Ui("Остановить загрузку"));
  cancel_load_->setObjectName(u"CancelLoad1"_s);
  cancel_load_->setShortcut(QKeySequence(Qt::Key_Escape));
  cancel_load_->setEnabled(false);  // Esc belongs to others but during a load
  addAction(cancel_load_);
  connect(cancel_load_, &QAction::triggered, this, &MainWindow::CancelLoad);
  recovery_ = new Recovery(work_area_->Editor(), this, RecoveryFolder());
  connect(recovery_->Keeper(), &RecoveryKeeper::WriteFailed, this,
          &MainWindow::ShowRecoveryFailure);
  connect(recovery_->Keeper(), &RecoveryKeeper::Written, this, [this] {
    if (recovery_warning_) recovery_warning_->hide();
  });
  recovery_->SetAdopter([this](const RecoveryRecord& record) {
    if (!AdoptRestoredText(record.script_path)) return false;
    // A copy that records its form sets it once restored (Restored, below).
    if (!record.form) SetTextForm(NewScriptForm(NewScriptEncoding()));
    text_from_rtf_ = false;
    return true;
  });
  connect(recovery_, &Recovery::Restored, this, [this](const std::optional<TextForm>& form) {
    if (form) SetTextForm(*form);  // written back as the file was
    UpdateTitle();
  });

  QPlainTextEdit* editor = Editor();
  connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &MainWindow::UpdateStatus);
  connect(editor, &QPlainTextEdit::selectionChanged, this, &MainWindow::UpdateStatus);
  connect(editor, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);

  // The classic outer size, centred, on screens that have room for it; on
  // smaller ones the window takes the screen's available area and no more.
  const QRect area = AvailableArea();
  const QSize outer = kInitialOuterSize.boundedTo(area.size());
  resize(outer - kAssumedFrame);
  // The palette gets its whole width, room for a scroll bar included.
  splitter_->setSizes(
      {outer.width() - palette_area_->maximumWidth(), palette_area_->maximumWidth()});
  UpdateMinimumSize();
  move(area.topLeft() +
       QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2));
  editor->setFocus();

  SetTextForm(NewScriptForm(NewScriptEncoding()));
  if (!script_path.isEmpty()) {
    script_path_ = script_path;
    QString error;
    bool formatted = false;
    QByteArray digest;
    TextForm form;
    if (ScriptLoader::LoadsInBackground(script_path)) {
      StartLoad(script_path, true);
    } else if (LoadScript(script_path, *editor, &error, &formatted, &digest, &form,
                          AsciiEncodingFor(script_path))) {
      ColourUnlessFormatted(formatted);
      recovery_->Keeper()->SetOrigin(script_path, digest);
      Bind(script_path);
      TakeForm(script_path, form);
    } else {
      ShowError(this, error);
    }
  }
  UpdateTitle();
}

MainWindow::~MainWindow() {
  StopLoad();
  if (session_.Bound() && !written_on_exit_ && !ending_) WriteBack(false);
}

CodeEditor* MainWindow::Editor() const { return work_area_->Editor(); }

vestrel::ParameterDialog* MainWindow::ParameterDialog() {
  if (!form5_) form5_ = new vestrel::ParameterDialog(Editor(), this);
  return form5_;
}

void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(u"MainMenu1"_s);
  auto add_menu = [&](const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(QString());
    SetShown(menu, "title", caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
  };
  // A command of the window, or of the editor when the handler is one of its
  // own slots: the edit commands go straight to it.
  auto add_item = [&](QMenu* menu, const QString& name, const QString& caption, auto handler) {
    QAction* action = menu->addAction(QString());
    SetShown(action, "text", caption);
    action->setObjectName(name);
    if constexpr (std::is_same_v<decltype(handler), void (QPlainTextEdit::*)()>)
      connect(action, &QAction::triggered, Editor(), handler);
    else
      connect(action, &QAction::triggered, this, handler);
    return action;
  };

  // Standard keys are shown in the menus. Those the editor handles itself
  // (undo, redo, the clipboard, select all) reach it first while it has the
  // focus, and the menu item only when the focus is elsewhere, so no key
  // acts twice.
  using Keys = QKeySequence;
  auto keep = [](QAction*& handle, QAction* action) { return handle = action; };
  QMenu* file = add_menu(u"N1"_s, Ui("&Файл"));
  keep(items_.new_script, add_item(file, u"N2"_s, Ui("&Новый"), &MainWindow::NewScript))
      ->setShortcuts(Keys::New);
  keep(items_.open, add_item(file, u"N3"_s, Ui("&Открыть..."), &MainWindow::OpenScriptDialog))
      ->setShortcuts(Keys::Open);
  keep(items_.save, add_item(file, u"Save1"_s, Ui("&Сохранить"), &MainWindow::SaveCurrentScript))
      ->setShortcuts(Keys::Save);
  keep(items_.save_as, add_item(file, u"N4"_s, Ui("Сохранить &как..."), &MainWindow::SaveScriptAs))
      ->setShortcuts(KeysWith(Keys::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
  encoding_menu_ = file->addMenu(QString());
  SetShown(encoding_menu_, "title", Ui("Ко&дировка"));
  encoding_menu_->setObjectName(u"Encoding1"_s);
  encoding_menu_->menuAction()->setObjectName(u"Encoding1"_s);
  reopen_items_[int(Encoding::kCp1251)] =
      add_item(encoding_menu_, u"ReopenCp12511"_s, Ui("Открыть заново в &Windows-1251"),
               [this] { ReopenIn(Encoding::kCp1251); });
  reopen_items_[int(Encoding::kUtf8)] =
      add_item(encoding_menu_, u"ReopenUtf81"_s, Ui("Открыть заново в &UTF-8"),
               [this] { ReopenIn(Encoding::kUtf8); });
  encoding_menu_->addSeparator();
  auto* save_group = new QActionGroup(encoding_menu_);
  save_items_[int(Encoding::kCp1251)] =
      add_item(encoding_menu_, u"SaveCp12511"_s, Ui("Сохранять в W&indows-1251"),
               [this] { SaveIn(Encoding::kCp1251); });
  save_items_[int(Encoding::kUtf8)] =
      add_item(encoding_menu_, u"SaveUtf81"_s, Ui("Сохранять в U&TF-8"),
               [this] { SaveIn(Encoding::kUtf8); });
  for (QAction* item : save_items_) {
    item->setCheckable(true);
    save_group->addAction(item);
  }
  encoding_menu_->addSeparator();
  auto* line_end_group = new QActionGroup(encoding_menu_);
  const std::tuple<LineEnd, QString, QString> line_ends[] = {
      {LineEnd::kCrLf, u"LineEndsCrLf1"_s, Ui("Окончания строк CR LF (&Windows)")},
      {LineEnd::kLf, u"LineEndsLf1"_s, Ui("Окончания строк LF (Game Maker 8.2, &Linux)")},
      {LineEnd::kCr, u"LineEndsCr1"_s, Ui("Окончания строк &CR")}};
  for (const auto& [line_end, name, caption] : line_ends) {
    QAction* item =
        add_item(encoding_menu_, name, caption, [this, line_end] { SetLineEnds(line_end); });
    item->setCheckable(true);
    line_end_group->addAction(item);
    line_end_items_[int(line_end)] = item;
  }
  keep(items_.recover,
       add_item(file, u"Recover1"_s, Ui("&Восстановить..."), &MainWindow::ShowLeftCopies));
  QMenu* recent = recent_->Menu();
  SetShown(recent, "title", Ui("Недавние &файлы"));
  recent->setObjectName(u"RecentFiles1"_s);
  recent->menuAction()->setObjectName(u"RecentFiles1"_s);
  file->addMenu(recent);
  file->addSeparator()->setObjectName(u"N5"_s);
  add_item(file, u"N6"_s, Ui("В&ыход"), &MainWindow::Quit)
      ->setShortcuts(KeysWith(Keys::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));  // none on Windows

  QMenu* edit = add_menu(u"N14"_s, Ui("&Правка"));
  keep(items_.undo, add_item(edit, u"N15"_s, Ui("&Отменить"), &QPlainTextEdit::undo))
      ->setShortcuts(Keys::Undo);
  // Ctrl+Y too, as on Windows, wherever the platform's key is another.
  keep(items_.redo, add_item(edit, u"Redo1"_s, Ui("&Повторить"), &QPlainTextEdit::redo))
      ->setShortcuts(KeysAnd(Keys::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)));
  edit->addSeparator()->setObjectName(u"N17"_s);
  keep(items_.cut, add_item(edit, u"N18"_s, Ui("Вы&резать"), &QPlainTextEdit::cut))
      ->setShortcuts(Keys::Cut);
  add_item(edit, u"N19"_s, Ui("&Копировать"), &QPlainTextEdit::copy)->setShortcuts(Keys::Copy);
  keep(items_.paste, add_item(edit, u"N20"_s, Ui("Вст&авить"), &QPlainTextEdit::paste))
      ->setShortcuts(Keys::Paste);
  add_item(edit, u"SelectAll1"_s, Ui("Выделить &всё"), &QPlainTextEdit::selectAll)
      ->setShortcuts(Keys::SelectAll);
  edit->addSeparator()->setObjectName(u"SearchSeparator"_s);
  keep(items_.find, add_item(edit, u"Find1"_s, Ui("&Найти..."), &MainWindow::OpenFindBar))
      ->setShortcuts(Keys::Find);
  keep(items_.replace,
       add_item(edit, u"Replace1"_s, Ui("&Заменить..."), &MainWindow::OpenReplaceBar))
      ->setShortcuts(KeysWith(Keys::Replace, QKeySequence(Qt::CTRL | Qt::Key_H)));
  keep(items_.go_to_line,
       add_item(edit, u"GoToLine1"_s, Ui("Перейти к &строке..."), &MainWindow::PromptGoToLine))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  edit->addSeparator()->setObjectName(u"ProblemsSeparator"_s);
  add_item(edit, u"NextProblem1"_s, Ui("Сл&едующая ошибка"), &MainWindow::GoToNextProblem)
      ->setShortcut(QKeySequence(Qt::Key_F8));
  add_item(edit, u"PreviousProblem1"_s, Ui("Пре&дыдущая ошибка"), &MainWindow::GoToPreviousProblem)
      ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));

  // Keys of the window that are in no menu; their captions name them in
  // "Сочетания клавиш".
  auto add_key = [&](const QString& name, const QString& caption, const QKeySequence& key,
                     auto* receiver, auto handler) {
    auto* action = new QAction(this);
    SetShown(action, "text", caption);
    action->setObjectName(name);
    action->setShortcut(key);
    addAction(action);
    connect(action, &QAction::triggered, receiver, handler);
    return action;
  };
  // F3 goes on with the last search, also while the find bar is closed. Not
  // the platform's "find next" keys: on some platforms they include Ctrl+G.
  keep(items_.find_next, add_key(u"FindNext1"_s, Ui("Найти далее"), QKeySequence(Qt::Key_F3), this,
                                 [this] { work_area_->Search()->FindNext(); }));
  keep(items_.find_previous,
       add_key(u"FindPrevious1"_s, Ui("Найти назад"), QKeySequence(Qt::SHIFT | Qt::Key_F3), this,
               [this] { work_area_->Search()->FindPrevious(); }));
  // F10 opens the first menu; F6 and Shift+F6 take the focus round the
  // window's parts.
  add_key(u"OpenMenu1"_s, Ui("Открыть меню"), QKeySequence(Qt::Key_F10), this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
  add_key(u"NextPane1"_s, Ui("Следующая часть окна"), QKeySequence(Qt::Key_F6), this,
          [this] { CycleFocus(true); });
  add_key(u"PreviousPane1"_s, Ui("Предыдущая часть окна"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
          this, [this] { CycleFocus(false); });

  QMenu* input = add_menu(u"N10"_s, Ui("&Установки ввода"));
  add_item(input, u"N11"_s, Ui("&Шрифт"), &MainWindow::ChooseFont);
  add_item(input, u"N12"_s, Ui("&Цвет зада"), &MainWindow::ChooseBackColour);
  word_wrap_ =
      add_item(input, u"WordWrap1"_s, Ui("&Перенос по словам"), &MainWindow::ToggleWordWrap);
  word_wrap_->setCheckable(true);
  line_numbers_ =
      add_item(input, u"LineNumbers1"_s, Ui("&Номера строк"), &MainWindow::ToggleLineNumbers);
  line_numbers_->setCheckable(true);
  line_numbers_->setChecked(true);
  check_syntax_ = input->addAction(QString());
  SetShown(check_syntax_, "text", Ui("Проверять с&интаксис"));
  check_syntax_->setObjectName(u"CheckSyntax1"_s);
  check_syntax_->setCheckable(true);
  check_syntax_->setChecked(true);
  connect(check_syntax_, &QAction::toggled, syntax_check_, &SyntaxCheck::SetEnabled);
  // A level of indentation is four spaces, or a tab.
  indent_tabs_ = input->addAction(QString());
  SetShown(indent_tabs_, "text", Ui("О&тступ табуляцией"));
  indent_tabs_->setObjectName(u"IndentWithTabs1"_s);
  indent_tabs_->setCheckable(true);
  connect(indent_tabs_, &QAction::toggled, work_area_->Editor(), &CodeEditor::SetIndentWithTabs);
  show_splash_ = input->addAction(QString());
  SetShown(show_splash_, "text", Ui("Показывать &заставку"));
  show_splash_->setObjectName(u"ShowSplash1"_s);
  show_splash_->setCheckable(true);
  show_splash_->setChecked(true);
  QMenu* new_encoding = input->addMenu(QString());
  SetShown(new_encoding, "title", Ui("Ко&дировка новых скриптов"));
  new_encoding->setObjectName(u"NewScriptEncoding1"_s);
  new_encoding->menuAction()->setObjectName(u"NewScriptEncoding1"_s);
  auto* new_group = new QActionGroup(new_encoding);
  QAction* new_cp1251 = new_encoding->addAction(u"&Windows-1251"_s);
  new_cp1251->setObjectName(u"NewScriptsCp12511"_s);
  new_utf8_ = new_encoding->addAction(QString());
  SetShown(new_utf8_, "text", Ui("&UTF-8 (Game Maker 8.2)"));
  new_utf8_->setObjectName(u"NewScriptsUtf81"_s);
  for (QAction* item : {new_cp1251, new_utf8_}) {
    item->setCheckable(true);
    new_group->addAction(item);
  }
  new_cp1251->setChecked(true);
  // An untitled text that nothing has been typed into follows the choice.
  connect(new_utf8_, &QAction::toggled, this, [this] {
    if (CurrentFile().isEmpty() && !Editor()->document()->isModified() &&
        Editor()->document()->isEmpty())
      SetTextForm(NewScriptForm(NewScriptEncoding()));
  });
  QMenu* versions = input->addMenu(QString());
  SetShown(versions, "title", Ui("&Версия Game Maker"));
  versions->setObjectName(u"GameMakerVersion1"_s);
  versions->menuAction()->setObjectName(u"GameMakerVersion1"_s);
  auto* version_group = new QActionGroup(versions);  // exclusive
  auto add_version = [&](const QString& name, const QString& caption, GameMakerVersion version) {
    QAction* item = versions->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    version_group->addAction(item);
    connect(item, &QAction::triggered, this,
            [version] { ActiveGameMaker::Instance().SetVersion(version); });
    return item;
  };
  gm7_item_ = add_version(u"GameMaker7"_s, u"Game Maker &7"_s, GameMakerVersion::Gm7);
  gm81_item_ = add_version(u"GameMaker81"_s, u"Game Maker &8.1"_s, GameMakerVersion::Gm81);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this, &MainWindow::ShowVersion);
  ShowVersion(ActiveVersion());

  // "Язык / Language" names itself in both languages, so that it can be
  // found whichever one is shown; each language is named in itself.
  QMenu* languages = input->addMenu(QString());
  SetShown(languages, "title", Ui("&Язык / Language"));
  languages->setObjectName(u"Language1"_s);
  languages->menuAction()->setObjectName(u"Language1"_s);
  auto* language_group = new QActionGroup(languages);  // exclusive
  auto add_language = [&](const QString& name, Language language) {
    QAction* item = languages->addAction(QString());
    item->setObjectName(name);
    item->setCheckable(true);
    language_group->addAction(item);
    connect(item, &QAction::triggered, this,
            [language] { ActiveLanguage::Instance().SetChoice(language); });
    language_items_[int(language)] = item;
    return item;
  };
  SetShown(add_language(u"LanguageSystem1"_s, Language::System), "text",
           Ui("&Как в системе / System"));
  SetShown(add_language(u"LanguageRussian1"_s, Language::Russian), "text", Ui("&Русский"));
  add_language(u"LanguageEnglish1"_s, Language::English)->setText(u"&English"_s);
  connect(&ActiveLanguage::Instance(), &ActiveLanguage::Changed, this,
          [this](Language language) { LanguageItem(language)->setChecked(true); });
  LanguageItem(ActiveLanguage::Instance().Choice())->setChecked(true);

  // "Вид": which parts of the window show.
  QMenu* view = add_menu(u"View1"_s, Ui("&Вид"));
  auto add_part = [&](const QString& name, const QString& caption, auto show) {
    QAction* item = view->addAction(QString());
    SetShown(item, "text", caption);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setChecked(true);
    connect(item, &QAction::toggled, this, show);
    return item;
  };
  keep(items_.view_palette, add_part(u"ViewPalette1"_s, Ui("&Палитра"), [this](bool on) {
         palette_area_->setVisible(on);
         if (!on && palette_area_->isAncestorOf(QApplication::focusWidget())) Editor()->setFocus();
       }));
  keep(items_.view_hints, add_part(u"ViewHints1"_s, Ui("&Список подсказок"), [this](bool on) {
         work_area_->HintList()->setVisible(on);
         if (!on && work_area_->HintList()->hasFocus()) Editor()->setFocus();
       }));
  keep(items_.view_logo, add_part(u"ViewLogo1"_s, Ui("&Логотип"),
                                  [this](bool on) { notebook_->SetLogosVisible(on); }));
  keep(items_.view_status_bar, add_part(u"ViewStatusBar1"_s, Ui("Строка с&остояния"),
                                        [this](bool on) { statusBar()->setVisible(on); }));

  QMenu* help = add_menu(u"N7"_s, Ui("По&мощь"));
  add_item(help, u"Shortcuts1"_s, Ui("&Сочетания клавиш"), &MainWindow::ShowShortcuts);
  add_item(help, u"N8"_s, Ui("&О программе..."), &MainWindow::ShowAbout);
}

void MainWindow::CreatePalette() {
  auto make_page = [this](const Tab& tab) {
    auto* page = new PalettePage(tab, QString::fromLatin1(ProductSiteAddress), notebook_);
    connect(page, &PalettePage::ActionClicked, this, &MainWindow::RunPaletteAction);
    connect(page, &PalettePage::LogoClicked, this, &MainWindow::OpenProductSite);
    return page;
  };
  // Only the first page shows at start; the others are made when turned to,
  // or once the window is on screen.
  for (const Tab& tab : PaletteTabs()) {
    if (notebook_->count() == 0)
      notebook_->AddPage(make_page(tab), tab.caption);
    else
      notebook_->AddPage([make_page, &tab] { return make_page(tab); }, tab.caption);
  }
  notebook_->setCurrentIndex(0);
  // Esc in the palette gives the keyboard back to the editor.
  connect(notebook_, &TabbedNotebook::LeaveRequested, this,
          [this] { Editor()->setFocus(Qt::OtherFocusReason); });
}

void MainWindow::RunPaletteAction(const QString& action_id) {
  if (Loading()) return;
  if (const Action* action = FindAction(action_id, ActiveVersion()))
    RunAction(*action, *ParameterDialog(), *Editor());
}

void MainWindow::UpdateStatus() {
  const QPlainTextEdit* editor = Editor();
  const int end = editor->textCursor().selectionEnd();
  const QTextBlock block = editor->document()->findBlock(end);
  status_->setText(u"%1:%2"_s.arg(block.blockNumber() + 1).arg(end - block.position() + 1));
}

QAction* MainWindow::GameMakerItem(GameMakerVersion version) const {
  return version == GameMakerVersion::Gm81 ? gm81_item_ : gm7_item_;
}

void MainWindow::ShowVersion(GameMakerVersion version) {
  GameMakerItem(version)->setChecked(true);
  const bool gm81 = version == GameMakerVersion::Gm81;
  version_text_->setText(gm81 ? u"GM 8.1"_s : u"GM 7"_s);
  const QString spelt_out =
      Tr("Версия Game Maker: %1").arg(WithoutMnemonic(GameMakerItem(version)->text()));
  version_text_->setToolTip(spelt_out);
  version_text_->setAccessibleName(spelt_out);
}

void MainWindow::UpdateTitle() {
  const QString name = QFileInfo(CurrentFile()).fileName();
  setWindowTitle(name.isEmpty() ? u"[*]"_s + WindowTitle() : name + u"[*]  —  "_s + WindowTitle());
  setWindowModified(Editor()->document()->isModified());
  ShowForm();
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

bool MainWindow::Loading() const { return loader_->Running(); }

void MainWindow::StartLoad(const QString& path, bool from_command_line) {
  // The find bar cannot be used during the load; closed, it leaves Esc to
  // the load.
  if (FindBar* search = work_area_->SearchIfMade(); search && search->isVisible()) search->Close();
  loading_command_line_ = from_command_line;
  recovery_->Keeper()->SetPaused(true);
  syntax_check_->SetPaused(true);
  loader_->Start(path, from_command_line ? QString() : Tr("Esc — отмена"), AsciiEncodingFor(path));
  UpdateCommandsForLoad();
}

void MainWindow::StopLoad() {
  if (!Loading()) return;
  loader_->Cancel();
  recovery_->Keeper()->SetPaused(false);
  syntax_check_->SetPaused(false);
  UpdateCommandsForLoad();
}

void MainWindow::CancelLoad() {
  if (Loading() && !loading_command_line_) StopLoad();
}

void MainWindow::LoadFinished(const QString& path) {
  UpdateCommandsForLoad();
  // Game Maker's temporary files are not worth remembering.
  if (!loading_command_line_) {
    session_.SetFile(path);
    recent_->Add(path);
  }
  recovery_->Keeper()->SetOrigin(loading_command_line_ ? path : CurrentFile(), loader_->Digest());
  text_from_rtf_ = !work_area_->Editor()->Highlighting();
  if (loading_command_line_) Bind(path);
  TakeForm(path, loader_->Form());
  recovery_->Keeper()->SetPaused(false);
  syntax_check_->SetPaused(false);
  UpdateTitle();
  if (offer_after_load_) OfferRecovery();
}

void MainWindow::LoadFailed(const QString& /*path*/, const QString& error) {
  UpdateCommandsForLoad();
  recovery_->Keeper()->SetPaused(false);
  syntax_check_->SetPaused(false);
  ShowError(this, error);
  if (offer_after_load_) OfferRecovery();
}

void MainWindow::UpdateCommandsForLoad() {
  const bool loading = Loading();
  // Whatever would change, save or replace a text that is not whole yet.
  for (QAction* action : items_.ChangingText()) action->setEnabled(!loading);
  const bool cancellable = loading && !loading_command_line_;
  items_.new_script->setEnabled(!loading || cancellable);
  cancel_load_->setEnabled(cancellable);
  encoding_menu_->setEnabled(!loading);
  form_button_->setEnabled(!loading);
  ShowForm();
}

// Game Maker's script stays in its window; whatever else is opened, restored
// or begun goes to a Vestrel of its own, an ordinary window that writes
// nothing back.
void MainWindow::Bind(const QString& path) {
  session_.Bind(path, Editor()->document());
  recovery_->SetOthersElsewhere(true);
  // The menu says so; the keys list follows its captions.
  SetShown(items_.new_script, "text", Ui("&Новый — в другом окне"));
  SetShown(items_.open, "text", Ui("&Открыть в другом окне..."));
  SetShown(recent_->Menu(), "title", Ui("Недавние &файлы — в другом окне"));
  UpdateTitle();
}

bool MainWindow::StartAnother(const QStringList& arguments) {
  if (StartAnotherVestrel(arguments)) return true;
  ShowError(this, Tr("Не удалось запустить ещё одно окно Vestrel."));
  return false;
}

// The text of another file replaces this window's: true once the window's
// text may go, and the restored text then belongs to `script_path`.
bool MainWindow::AdoptRestoredText(const QString& script_path) {
  if (!MayDiscardText()) return false;
  session_.SetFile(script_path);
  return true;
}

void MainWindow::RestoreLeftCopy(const QString& name) {
  if (Loading()) return;
  if (!recovery_->RestoreNamed(name))
    ShowError(this, Tr("Копии несохранённого текста %1 нет: её уже восстановили или удалили, "
                       "или она открыта в другом окне Vestrel.")
                        .arg(name));
}

Encoding MainWindow::NewScriptEncoding() const {
  return new_utf8_ && new_utf8_->isChecked() ? Encoding::kUtf8 : Encoding::kCp1251;
}

// A pure-ASCII file takes the encoding new scripts take (ReadScriptFile knows
// Game Maker 8.2's projects itself).
Encoding MainWindow::AsciiEncodingFor(const QString& path) const {
  return encodings_->For(path).value_or(NewScriptEncoding());
}

// The form `path` was just read in; an encoding chosen for that file before
// wins over what its bytes suggested (an RTF file keeps its own code pages).
void MainWindow::TakeForm(const QString& path, const TextForm& read) {
  SetTextForm(read);
  if (const std::optional<Encoding> chosen = encodings_->For(path);
      chosen && *chosen != read.encoding && !text_from_rtf_)
    DecodeFileAs(path, *chosen);
}

void MainWindow::SetTextForm(const TextForm& form) {
  session_.SetForm(form);
  recovery_->Keeper()->SetForm(form);
  ShowForm();
}

void MainWindow::ShowForm() {
  const TextForm& form = session_.Form();
  form_button_->setText(FormName(form));
  const QString told = Tr("Кодировка и окончания строк: %1. Щелчок — другие").arg(FormName(form));
  form_button_->setToolTip(told);
  form_button_->setAccessibleName(Tr("Кодировка и окончания строк: %1").arg(FormName(form)));
  save_items_[int(form.encoding)]->setChecked(true);
  line_end_items_[int(form.line_end)]->setChecked(true);
  const bool may_reopen = !CurrentFile().isEmpty() && !text_from_rtf_ && !Loading();
  for (QAction* item : reopen_items_) item->setEnabled(may_reopen);
  reopen_items_[int(form.encoding)]->setEnabled(false);  // it is shown so already
}

// Reads the file at `path` again as `encoding`, whatever its bytes suggest, in
// place of the text (which is given up), with no history to undo into.
bool MainWindow::DecodeFileAs(const QString& path, Encoding encoding) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScriptBytes) {
    ShowError(this, Tr("Не удалось прочитать файл «%1» заново.").arg(QFileInfo(path).fileName()) +
                        u"\n\n"_s + file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  TextForm form = DetectForm(bytes, encoding);
  form.bom = encoding == Encoding::kUtf8 && form.encoding == Encoding::kUtf8 && form.bom;
  form.encoding = encoding;
  QPlainTextEdit* editor = Editor();
  editor->setPlainText(DecodeText(bytes, form));
  editor->document()->setModified(false);
  recovery_->Keeper()->SetOrigin(path, bytes.isEmpty() ? QByteArray() : ContentDigest(bytes));
  SetTextForm(form);
  return true;
}

void MainWindow::ReopenIn(Encoding encoding) {
  const QString path = CurrentFile();
  if (path.isEmpty() || Loading() || text_from_rtf_) return;
  if (!MayDiscardText()) return;
  if (DecodeFileAs(path, encoding)) encodings_->Set(path, encoding);
}

void MainWindow::SaveIn(Encoding encoding) {
  TextForm form = session_.Form();
  if (form.encoding == encoding) return;
  form.encoding = encoding;
  form.bom = false;
  SetTextForm(form);
  // Not what the file holds any more; written at the next save.
  Editor()->document()->setModified(true);
  if (!CurrentFile().isEmpty()) encodings_->Set(CurrentFile(), encoding);
}

void MainWindow::SetLineEnds(LineEnd line_end) {
  TextForm form = session_.Form();
  if (form.line_end == line_end) return;
  form.line_end = line_end;
  SetTextForm(form);
  Editor()->document()->setModified(true);
}

// Code page 1251 cannot hold the text: the user may have it saved in UTF-8.
bool MainWindow::OfferUtf8(const QString& error) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ApplicationTitle), error,
                  QMessageBox::NoButton, this);
  box.setObjectName(u"Utf8Question"_s);
  QPushButton* utf8 = box.addButton(Tr("Сохранить в UTF-8"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(Tr("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(utf8);
  box.setEscapeButton(cancel);
  if (RunMessageBox(box) != utf8) return false;
  SaveIn(Encoding::kUtf8);
  return true;
}

bool MainWindow::OpenScript(const QString& path) {
  if (Loading()) return false;
  if (session_.Bound()) return StartAnother({u"--open="_s + QFileInfo(path).absoluteFilePath()});
  if (ScriptLoader::LoadsInBackground(path)) {
    StartLoad(path, false);
    return true;
  }
  QString error;
  bool formatted = false;
  QByteArray digest;
  TextForm form;
  if (!LoadScript(path, *Editor(), &error, &formatted, &digest, &form, AsciiEncodingFor(path))) {
    ShowError(this, error);
    return false;
  }
  ColourUnlessFormatted(formatted);
  session_.SetFile(path);
  recovery_->Keeper()->SetOrigin(CurrentFile(), digest);
  TakeForm(path, form);
  recent_->Add(path);
  UpdateTitle();
  return true;
}

bool MainWindow::SaveScript(const QString& path) {
  if (Loading()) {
    ShowError(this, Tr("Файл «%1» ещё загружается; сохранить можно, когда он загрузится.")
                        .arg(QFileInfo(loader_->Path()).fileName()));
    return false;
  }
  if (session_.IsBoundFile(path)) return WriteBack();
  QString error;
  QByteArray digest;
  bool unencodable = false;
  if (!WriteScript(path, *Editor()->document(), session_.Form(), &error, &digest, &unencodable)) {
    if (unencodable && OfferUtf8(error)) return SaveScript(path);
    ShowError(this, error);
    return false;
  }
  recent_->Add(path);
  // A bound window has written a copy; its text is still Game Maker's
  // script's, and unsaved until written back.
  if (session_.Bound()) return true;
  session_.SetFile(path);
  recovery_->Keeper()->SetOrigin(CurrentFile(), digest);
  Editor()->document()->setModified(false);  // the recovery copy goes
  UpdateTitle();
  return true;
}

bool MainWindow::WriteBack(bool may_ask) {
  if (!session_.Bound()) return true;
  if (Loading()) return false;
  QByteArray digest;
  if (const std::optional<QByteArray> held = BoundScriptHoldsText()) {
    digest = *held;
  } else {
    QString error;
    bool unencodable = false;
    if (!session_.WriteBack(&error, &digest, &unencodable)) {
      if (unencodable && may_ask && OfferUtf8(error)) return WriteBack(false);
      ShowError(this, error);
      return false;
    }
  }
  recovery_->Keeper()->SetOrigin(session_.BoundPath(), digest);
  if (QTextDocument* document = session_.BoundDocument())
    document->setModified(false);  // the recovery copy goes
  UpdateTitle();
  return true;
}

// The script's file already holds the text, in the form it is to be written
// in: it is left as it is, byte for byte, even where writing it would change
// it (mixed line ends, no line end at the end). Gives the file's digest.
std::optional<QByteArray> MainWindow::BoundScriptHoldsText() const {
  const QTextDocument* document = session_.BoundDocument();
  if (!document) return std::nullopt;
  QFile file(session_.BoundPath());
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxScriptBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  const TextForm& form = session_.Form();
  if (DetectForm(bytes, form.encoding) != form) return std::nullopt;
  QString text = DecodeText(bytes, form);
  text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
  if (text != document->toRawText().replace(QChar::ParagraphSeparator, u'\n')) return std::nullopt;
  return bytes.isEmpty() ? QByteArray() : ContentDigest(bytes);
}

QFileDialog* MainWindow::MakeFileDialog(const QString& name, const QString& title) {
  auto* dialog = new QFileDialog(this, Shown(title));
  SetShown(dialog, "windowTitle", title);
  dialog->setObjectName(name);
  dialog->setNameFilters(FileFilters());
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  if (!file_folder_.isEmpty()) dialog->setDirectory(file_folder_);
  return dialog;
}

bool MainWindow::RunFileDialog(QFileDialog& dialog) {
  const bool accepted = run_file_dialog_(dialog);
  // The name field's completion list can come up just as a quickly typed
  // name is accepted, and would stay over the window, taking the keys.
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (completer->popup()) completer->popup()->hide();
  }
  return accepted;
}

QFileDialog* MainWindow::OpenDialog() {
  if (!open_dialog_) {
    open_dialog_ = MakeFileDialog(u"OpenDialog1"_s, Ui("Открыть..."));
    open_dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    open_dialog_->setFileMode(QFileDialog::ExistingFile);
    open_dialog_->selectFile(u"*.gml"_s);
  }
  return open_dialog_;
}

QFileDialog* MainWindow::SaveDialog() {
  if (!save_dialog_) {
    save_dialog_ = MakeFileDialog(u"SaveDialog1"_s, Ui("Сохранить как..."));
    save_dialog_->setAcceptMode(QFileDialog::AcceptSave);
    save_dialog_->setFileMode(QFileDialog::AnyFile);
    save_dialog_->setOption(QFileDialog::DontConfirmOverwrite);
    FollowFilterExtension(save_dialog_);
  }
  return save_dialog_;
}

void MainWindow::ClearSaveName() {
  // A file dialog cannot be told to forget a typed name, so a fresh one takes
  // over the folder, the filter and the options, with an empty name box.
  QFileDialog* used = save_dialog_;
  save_dialog_ = MakeFileDialog(used->objectName(), KeptText(used, "windowTitle"));
  save_dialog_->setAcceptMode(used->acceptMode());
  save_dialog_->setFileMode(used->fileMode());
  save_dialog_->setOptions(used->options());
  save_dialog_->setDirectory(used->directory());
  save_dialog_->selectNameFilter(used->selectedNameFilter());
  FollowFilterExtension(save_dialog_);
  used->deleteLater();
}

void MainWindow::NewScript() {
  if (Loading()) {  // "Новый" stops a load instead
    CancelLoad();
    return;
  }
  if (session_.Bound()) {
    StartAnother({});
    return;
  }
  if (!MayDiscardText()) return;
  // Emptying is one undoable step, so a slip of the mouse costs nothing.
  QTextCursor cursor(Editor()->document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  Editor()->setTextCursor(cursor);
  // The empty script belongs to no file yet.
  session_.SetFile(QString());
  recovery_->Keeper()->SetOrigin(QString(), QByteArray());
  SetTextForm(NewScriptForm(NewScriptEncoding()));
  text_from_rtf_ = false;
  Editor()->document()->setModified(false);
  UpdateTitle();
  work_area_->Editor()->SetHighlighting(true);
}

// Plain scripts are shown in GML colours; a document read from RTF keeps its
// own formatting.
void MainWindow::ColourUnlessFormatted(bool formatted) {
  text_from_rtf_ = formatted;
  work_area_->Editor()->SetHighlighting(!formatted);
}

void MainWindow::OpenScriptDialog() {
  // A bound window keeps its text: the file opens in another window.
  if (Loading() || (!session_.Bound() && !MayDiscardText())) return;
  QFileDialog* dialog = OpenDialog();
  if (!RunFileDialog(*dialog) || dialog->selectedFiles().isEmpty()) return;
  const QString path = dialog->selectedFiles().constFirst();
  Q_EMIT FileFolderChosen(QFileInfo(path).absolutePath());
  OpenScript(path);
}

void MainWindow::SaveCurrentScript() { SaveCurrent(); }

bool MainWindow::SaveCurrent() {
  const QString path = CurrentFile();
  return path.isEmpty() ? SaveAsChosen() : SaveScript(path);
}

void MainWindow::SaveScriptAs() { SaveAsChosen(); }

bool MainWindow::SaveAsChosen() {
  QFileDialog* dialog = SaveDialog();
  // A real name to start from: the file's own, or "Без имени.gml"; after a
  // failed save, the name that failed, to be mended.
  static constexpr char kKeepName[] = "vestrelKeepName";
  if (!dialog->property(kKeepName).toBool()) {
    if (const QFileInfo file(CurrentFile()); !CurrentFile().isEmpty()) {
      dialog->setDirectory(file.absolutePath());
      dialog->selectFile(file.fileName());
    } else {
      dialog->selectFile(DisplayName() + u".gml"_s);
    }
  }
  if (!RunFileDialog(*dialog) || dialog->selectedFiles().isEmpty()) return false;
  const QString path = dialog->selectedFiles().constFirst();
  Q_EMIT FileFolderChosen(QFileInfo(path).absolutePath());
  if (!SaveScript(path)) {
    dialog->setProperty(kKeepName, true);
    return false;
  }
  ClearSaveName();
  return true;
}

QString MainWindow::DisplayName() const {
  const QString name = QFileInfo(CurrentFile()).fileName();
  return name.isEmpty() ? Tr("Без имени") : name;
}

bool MainWindow::MayDiscardText() {
  if (!Editor()->document()->isModified()) return true;
  switch (AskSaveChanges(this, DisplayName())) {
    case SaveAnswer::kSave:
      return SaveCurrent();
    case SaveAnswer::kDiscard:
      return true;
    case SaveAnswer::kCancel:
      break;
  }
  return false;
}

// The window goes, or the program ends: a command-line script is written
// back without a question, any other text with unsaved changes is asked
// about. False keeps the window open with its text.
bool MainWindow::MayEnd() {
  StopLoad();
  if (ending_) return true;
  // A script that cannot be written back keeps the window open with its text.
  if (session_.Bound()) return WriteBack();
  if (!MayDiscardText()) return false;
  recovery_->Keeper()->Discard();
  return true;
}

void MainWindow::Quit() {
  if (!MayEnd()) return;
  written_on_exit_ = true;
  QCoreApplication::exit(0);
}

void MainWindow::EndKeepingCopy(int exit_code) {
  StopLoad();  // gives the editor back the whole text a load would replace
  recovery_->Keeper()->WriteNow();
  ending_ = true;
  QCoreApplication::exit(exit_code);
}

void MainWindow::OfferRecovery() {
  offer_after_load_ = Loading();
  if (!offer_after_load_)
    recovery_->OfferFor(script_path_.isEmpty() ? session_.File() : script_path_);
}

void MainWindow::GoToNextProblem() {
  if (!syntax_check_->GoToNext(true)) return;
  ShowProblemAtCaret();
}

void MainWindow::GoToPreviousProblem() {
  if (!syntax_check_->GoToNext(false)) return;
  ShowProblemAtCaret();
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

// The parts the focus goes round, in order: the editor, the find bar while
// it shows, the palette and the hint list, those that are shown.
void MainWindow::CycleFocus(bool forward) {
  enum Pane { kEditor, kFind, kPalette, kHints };
  FindBar* search = work_area_->SearchIfMade();
  QListView* hints = work_area_->HintList();
  QList<Pane> panes{kEditor};
  if (search && search->isVisible()) panes << kFind;
  if (palette_area_->isVisible()) panes << kPalette;
  if (hints->isVisible()) panes << kHints;
  const QWidget* focus = QApplication::focusWidget();
  Pane now = kEditor;
  if (focus && search && search->isAncestorOf(focus)) now = kFind;
  if (focus && palette_area_->isAncestorOf(focus)) now = kPalette;
  if (focus == hints) now = kHints;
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
      notebook_->FocusPage();
      break;
    case kHints:
      if (!hints->currentIndex().isValid() && hints->model()->rowCount() > 0)
        hints->setCurrentIndex(hints->model()->index(0, 0));
      hints->setFocus(Qt::OtherFocusReason);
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
  };
  ShortcutsDialog dialog(this, extra, this);
  dialog.exec();
}

void MainWindow::ShowLeftCopies() {
  if (!Loading()) recovery_->ShowLeftCopies();
}

void MainWindow::ShowRecoveryFailure(const QString& reason) {
  if (!recovery_warning_) {
    recovery_warning_ = new QLabel(this);
    SetShown(recovery_warning_, "text", Ui("Копия для восстановления не записана"));
    recovery_warning_->setObjectName(u"RecoveryWarning"_s);
    statusBar()->addPermanentWidget(recovery_warning_);
  }
  recovery_failure_ = reason;
  ExplainRecoveryFailure();
  recovery_warning_->show();
}

void MainWindow::ExplainRecoveryFailure() {
  if (!recovery_warning_) return;
  recovery_warning_->setToolTip(
      Tr("Vestrel не может сохранить копию несохранённого текста (%1) и не вернёт его после "
         "сбоя. Сохраните текст сами.")
          .arg(recovery_failure_));
  recovery_warning_->setAccessibleName(recovery_warning_->toolTip());
}

void MainWindow::OpenFindBar() { work_area_->Search()->OpenFind(); }
void MainWindow::OpenReplaceBar() { work_area_->Search()->OpenReplace(); }

void MainWindow::PromptGoToLine() {
  const std::unique_ptr<QInputDialog> dialog(MakeGoToLineDialog(*Editor(), this));
  if (dialog->exec() == QDialog::Accepted) GoToLine(*Editor(), dialog->intValue());
  Editor()->setFocus();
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
  word_wrap_->setChecked(wrap);
}

void MainWindow::ToggleLineNumbers() { SetLineNumbersVisible(line_numbers_->isChecked()); }

void MainWindow::SetLineNumbersVisible(bool visible) {
  work_area_->Editor()->SetLineNumbersVisible(visible);
  line_numbers_->setChecked(visible);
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

void MainWindow::ShowProblems(const QString& summary) {
  problems_->setText(!syntax_check_->Enabled() || syntax_check_->Paused() ? QString()
                     : summary.isEmpty() ? Tr("Ошибок нет")
                                         : summary);
}

QAction* MainWindow::LanguageItem(Language language) const {
  return language_items_[int(language)];
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  // The texts made from the window's state; the lasting ones follow by
  // themselves (SetShown).
  UpdateTitle();
  ShowForm();
  ShowVersion(ActiveVersion());
  if (!problems_->text().isEmpty()) ShowProblems(gml::Summary(syntax_check_->Diagnostics()));
  ExplainRecoveryFailure();
  RetranslateFilters(open_dialog_);
  RetranslateFilters(save_dialog_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A load stops first: the command-line script's, before it is whole, is
  // not written back; another file's gives the editor its previous text back.
  if (!MayEnd()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace vestrel
