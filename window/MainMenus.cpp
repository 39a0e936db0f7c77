#include "window/MainMenus.h"

#include <QActionGroup>
#include <QApplication>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "actions/TabbedNotebook.h"
#include "check/SyntaxCheck.h"
#include "editor/ActiveGameMaker.h"
#include "i18n/LiveText.h"
#include "i18n/Tr.h"
#include "search/FindBar.h"
#include "window/EditorFrame.h"
#include "window/MainWindow.h"
#include "window/PalettePanel.h"
#include "window/RecentFiles.h"
#include "window/ScriptSession.h"

using namespace Qt::StringLiterals;

// Each row of the table names only the fields it uses.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace vestrel {

QList<QKeySequence> CommandKeys::Keys() const {
  QList<QKeySequence> keys;
  switch (way) {
    case Way::kNone:
      break;
    case Way::kOwn:
      keys = {usual};
      break;
    case Way::kPlatform:
      keys = QKeySequence::keyBindings(standard);
      break;
    case Way::kUsualFirst:
      keys = QKeySequence::keyBindings(standard);
      if (!keys.contains(usual)) keys.prepend(usual);
      break;
    case Way::kPlatformAlso:
      keys = QKeySequence::keyBindings(standard);
      if (!keys.contains(usual)) keys.append(usual);
      break;
  }
  return keys;
}

namespace {

using Kind = MenuRow::Kind;
using Check = MenuRow::Check;
using Way = CommandKeys::Way;

MenuRow Menu(const QString& name, const QString& caption) {
  return {.kind = Kind::kMenu, .name = name, .caption = caption};
}

MenuRow Separator(const QString& name = QString()) {
  return {.kind = Kind::kSeparator, .name = name};
}

CommandKeys Platform(QKeySequence::StandardKey standard) { return {Way::kPlatform, standard, {}}; }
CommandKeys Own(const QKeySequence& key) { return {Way::kOwn, QKeySequence::UnknownKey, key}; }

}  // namespace

MainMenus::MainMenus(MainWindow& window)
    : QObject(&window), window_(window), bar_(window.menuBar()) {
  bar_->setObjectName(u"MainMenu1"_s);
  rows_ = Table();
  Build();
}

// Standard keys are shown in the menus. Those the editor handles itself
// (undo, redo, the clipboard, select all) reach it first while it has the
// focus, and the menu item only when the focus is elsewhere, so no key acts
// twice. The edit commands go straight to the editor.
std::vector<MenuRow> MainMenus::Table() {
  MainWindow& w = window_;
  ScriptSession* session = w.Session();
  CodeEditor* editor = w.Editor();
  using Keys = QKeySequence;
  const Keys ctrl_shift_s(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  return {
      Menu(u"N1"_s, Ui("&Файл")),
      {.name = u"N2"_s,
       .caption = Ui("&Новый"),
       .keys = Platform(Keys::New),
       .handle = &MenuItems::new_script,
       .receiver = session,
       .run = [session] { session->NewScript(); }},
      {.name = u"N3"_s,
       .caption = Ui("&Открыть..."),
       .keys = Platform(Keys::Open),
       .handle = &MenuItems::open,
       .receiver = session,
       .run = [session] { session->OpenScriptDialog(); }},
      {.name = u"Save1"_s,
       .caption = Ui("&Сохранить"),
       .keys = Platform(Keys::Save),
       .handle = &MenuItems::save,
       .receiver = session,
       .run = [session] { session->SaveCurrentScript(); }},
      {.name = u"N4"_s,
       .caption = Ui("Сохранить &как..."),
       .keys = {Way::kUsualFirst, Keys::SaveAs, ctrl_shift_s},
       .handle = &MenuItems::save_as,
       .receiver = session,
       .run = [session] { session->SaveScriptAs(); }},
      {.kind = Kind::kSubmenu,
       .name = u"Encoding1"_s,
       .caption = Ui("Ко&дировка"),
       .fill = [this](QMenu* menu) { FillEncodings(menu); }},
      {.name = u"Recover1"_s,
       .caption = Ui("&Восстановить..."),
       .handle = &MenuItems::recover,
       .receiver = session,
       .run = [session] { session->ShowLeftCopies(); }},
      {.kind = Kind::kSubmenu, .name = u"RecentFiles1"_s, .caption = Ui("Недавние &файлы")},
      {.name = u"OpenProject1"_s,
       .caption = Ui("Открыть проект &игры..."),
       .run = [&w] { w.ChooseProject(); }},
      Separator(u"N5"_s),
      // Ctrl+Q also where the platform has no key to quit (Windows).
      {.name = u"N6"_s,
       .caption = Ui("В&ыход"),
       .keys = {Way::kUsualFirst, Keys::Quit, Keys(Qt::CTRL | Qt::Key_Q)},
       .receiver = session,
       .run = [session] { session->Quit(); }},

      Menu(u"N14"_s, Ui("&Правка")),
      {.name = u"N15"_s,
       .caption = Ui("&Отменить"),
       .keys = Platform(Keys::Undo),
       .handle = &MenuItems::undo,
       .receiver = editor,
       .run = [editor] { editor->undo(); }},
      // Ctrl+Y too, as on Windows, wherever the platform's key is another.
      {.name = u"Redo1"_s,
       .caption = Ui("&Повторить"),
       .keys = {Way::kPlatformAlso, Keys::Redo, Keys(Qt::CTRL | Qt::Key_Y)},
       .handle = &MenuItems::redo,
       .receiver = editor,
       .run = [editor] { editor->redo(); }},
      Separator(u"N17"_s),
      {.name = u"N18"_s,
       .caption = Ui("Вы&резать"),
       .keys = Platform(Keys::Cut),
       .handle = &MenuItems::cut,
       .receiver = editor,
       .run = [editor] { editor->cut(); }},
      {.name = u"N19"_s,
       .caption = Ui("&Копировать"),
       .keys = Platform(Keys::Copy),
       .receiver = editor,
       .run = [editor] { editor->copy(); }},
      {.name = u"N20"_s,
       .caption = Ui("Вст&авить"),
       .keys = Platform(Keys::Paste),
       .handle = &MenuItems::paste,
       .receiver = editor,
       .run = [editor] { editor->paste(); }},
      {.name = u"SelectAll1"_s,
       .caption = Ui("Выделить &всё"),
       .keys = Platform(Keys::SelectAll),
       .receiver = editor,
       .run = [editor] { editor->selectAll(); }},
      Separator(u"SearchSeparator"_s),
      {.name = u"Find1"_s,
       .caption = Ui("&Найти..."),
       .keys = Platform(Keys::Find),
       .handle = &MenuItems::find,
       .run = [&w] { w.OpenFindBar(); }},
      // Generic X11 has no key to replace.
      {.name = u"Replace1"_s,
       .caption = Ui("&Заменить..."),
       .keys = {Way::kUsualFirst, Keys::Replace, Keys(Qt::CTRL | Qt::Key_H)},
       .handle = &MenuItems::replace,
       .run = [&w] { w.OpenReplaceBar(); }},
      {.name = u"GoToLine1"_s,
       .caption = Ui("Перейти к &строке..."),
       .keys = Own(Keys(Qt::CTRL | Qt::Key_G)),
       .handle = &MenuItems::go_to_line,
       .run = [&w] { w.PromptGoToLine(); }},
      // From a name to its script: a section of this text, or the game's.
      {.name = u"GoToScript1"_s,
       .caption = Ui("Перейти к скр&ипту"),
       .keys = Own(Keys(Qt::Key_F12)),
       .handle = &MenuItems::go_to_script,
       .run = [&w] { w.GoToScriptAtCaret(); }},
      {.name = u"GoToSection1"_s,
       .caption = Ui("Перейти к разде&лу..."),
       .keys = Own(Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
       .handle = &MenuItems::go_to_section,
       .run = [&w] { w.PickSection(); }},
      Separator(u"ProblemsSeparator"_s),
      {.name = u"NextProblem1"_s,
       .caption = Ui("Сл&едующая ошибка"),
       .keys = Own(Keys(Qt::Key_F8)),
       .run = [&w] { w.GoToNextProblem(); }},
      {.name = u"PreviousProblem1"_s,
       .caption = Ui("Пре&дыдущая ошибка"),
       .keys = Own(Keys(Qt::SHIFT | Qt::Key_F8)),
       .run = [&w] { w.GoToPreviousProblem(); }},

      // Keys of the window that are in no menu; their captions name them in
      // "Сочетания клавиш". F3 goes on with the last search, also while the
      // find bar is closed; not the platform's "find next" keys, which on
      // some platforms include Ctrl+G.
      {.kind = Kind::kWindowKey,
       .name = u"FindNext1"_s,
       .caption = Ui("Найти далее"),
       .keys = Own(Keys(Qt::Key_F3)),
       .handle = &MenuItems::find_next,
       .run = [&w] { w.WorkArea()->Search()->FindNext(); }},
      {.kind = Kind::kWindowKey,
       .name = u"FindPrevious1"_s,
       .caption = Ui("Найти назад"),
       .keys = Own(Keys(Qt::SHIFT | Qt::Key_F3)),
       .handle = &MenuItems::find_previous,
       .run = [&w] { w.WorkArea()->Search()->FindPrevious(); }},
      // F10 opens the first menu; F6 and Shift+F6 take the focus round the
      // window's parts.
      {.kind = Kind::kWindowKey,
       .name = u"OpenMenu1"_s,
       .caption = Ui("Открыть меню"),
       .keys = Own(Keys(Qt::Key_F10)),
       .run = [this] { bar_->setActiveAction(bar_->actions().constFirst()); }},
      {.kind = Kind::kWindowKey,
       .name = u"NextPane1"_s,
       .caption = Ui("Следующая часть окна"),
       .keys = Own(Keys(Qt::Key_F6)),
       .run = [&w] { w.CycleFocus(true); }},
      {.kind = Kind::kWindowKey,
       .name = u"PreviousPane1"_s,
       .caption = Ui("Предыдущая часть окна"),
       .keys = Own(Keys(Qt::SHIFT | Qt::Key_F6)),
       .run = [&w] { w.CycleFocus(false); }},
      // Esc belongs to others but during a load.
      {.kind = Kind::kWindowKey,
       .name = u"CancelLoad1"_s,
       .caption = Ui("Остановить загрузку"),
       .keys = Own(Keys(Qt::Key_Escape)),
       .handle = &MenuItems::cancel_load,
       .receiver = session,
       .run = [session] { session->CancelLoad(); }},

      Menu(u"N10"_s, Ui("&Установки ввода")),
      {.name = u"N11"_s, .caption = Ui("&Шрифт"), .run = [&w] { w.ChooseFont(); }},
      {.name = u"N12"_s, .caption = Ui("&Цвет зада"), .run = [&w] { w.ChooseBackColour(); }},
      {.name = u"WordWrap1"_s,
       .caption = Ui("&Перенос по словам"),
       .handle = &MenuItems::word_wrap,
       .check = Check::kOff,
       .run = [&w] { w.ToggleWordWrap(); }},
      {.name = u"LineNumbers1"_s,
       .caption = Ui("&Номера строк"),
       .handle = &MenuItems::line_numbers,
       .check = Check::kOn,
       .run = [&w] { w.ToggleLineNumbers(); }},
      {.name = u"CheckSyntax1"_s,
       .caption = Ui("Проверять с&интаксис"),
       .handle = &MenuItems::check_syntax,
       .check = Check::kOn,
       .toggled = [check = w.Checker()](bool on) { check->SetEnabled(on); }},
      // A level of indentation is four spaces, or a tab.
      {.name = u"IndentWithTabs1"_s,
       .caption = Ui("О&тступ табуляцией"),
       .handle = &MenuItems::indent_tabs,
       .check = Check::kOff,
       .toggled = [editor](bool on) { editor->SetIndentWithTabs(on); }},
      {.name = u"ShowSplash1"_s,
       .caption = Ui("Показывать &заставку"),
       .handle = &MenuItems::show_splash,
       .check = Check::kOn},
      {.kind = Kind::kSubmenu,
       .name = u"NewScriptEncoding1"_s,
       .caption = Ui("Ко&дировка новых скриптов"),
       .fill = [this](QMenu* menu) { FillNewScriptEncodings(menu); }},
      {.kind = Kind::kSubmenu,
       .name = u"GameMakerVersion1"_s,
       .caption = Ui("&Версия Game Maker"),
       .fill = [this](QMenu* menu) { FillVersions(menu); }},
      // Where the descriptions of the game's extension packages are.
      {.name = u"ExtensionFolder1"_s,
       .caption = Ui("Папка &расширений Game Maker..."),
       .run = [&w] { w.ChooseExtensionFolder(); }},
      // "Язык / Language" names itself in both languages, so that it can be
      // found whichever one is shown.
      {.kind = Kind::kSubmenu,
       .name = u"Language1"_s,
       .caption = Ui("&Язык / Language"),
       .fill = [this](QMenu* menu) { FillLanguages(menu); }},

      // Which parts of the window show.
      Menu(u"View1"_s, Ui("&Вид")),
      {.name = u"ViewProject1"_s,
       .caption = Ui("Про&ект"),
       .handle = &MenuItems::view_project,
       .check = Check::kOff,
       .toggled = [&w](bool on) { w.ShowProjectPanel(on); }},
      {.name = u"ViewPalette1"_s,
       .caption = Ui("&Палитра"),
       .handle = &MenuItems::view_palette,
       .check = Check::kOn,
       .toggled =
           [&w](bool on) {
             w.Palette()->setVisible(on);
             if (!on && w.Palette()->isAncestorOf(QApplication::focusWidget()))
               w.Editor()->setFocus();
           }},
      {.name = u"ViewHints1"_s,
       .caption = Ui("&Список подсказок"),
       .handle = &MenuItems::view_hints,
       .check = Check::kOn,
       .toggled =
           [&w](bool on) {
             w.WorkArea()->HintList()->setVisible(on);
             if (!on && w.WorkArea()->HintList()->hasFocus()) w.Editor()->setFocus();
           }},
      {.name = u"ViewLogo1"_s,
       .caption = Ui("&Логотип"),
       .handle = &MenuItems::view_logo,
       .check = Check::kOn,
       .toggled = [&w](bool on) { w.Palette()->Notebook()->SetLogosVisible(on); }},
      {.name = u"ViewStatusBar1"_s,
       .caption = Ui("Строка с&остояния"),
       .handle = &MenuItems::view_status_bar,
       .check = Check::kOn,
       .toggled = [&w](bool on) { w.statusBar()->setVisible(on); }},

      Menu(u"N7"_s, Ui("По&мощь")),
      {.name = u"Shortcuts1"_s,
       .caption = Ui("&Сочетания клавиш"),
       .run = [&w] { w.ShowShortcuts(); }},
      {.name = u"N8"_s, .caption = Ui("&О программе..."), .run = [&w] { w.ShowAbout(); }},
  };
}

void MainMenus::Build() {
  QMenu* menu = nullptr;
  for (MenuRow& row : rows_) {
    const QString& caption = row.caption;
    switch (row.kind) {
      case Kind::kMenu:
        menu = bar_->addMenu(QString());
        SetShown(menu, "title", caption);
        menu->setObjectName(row.name);
        row.action = menu->menuAction();
        break;
      case Kind::kSubmenu: {
        QMenu* submenu = row.name == u"RecentFiles1"_s ? window_.Recent()->Menu() : new QMenu(menu);
        if (submenu == window_.Recent()->Menu()) {
          recent_menu_ = submenu;
          menu->addMenu(submenu);
        } else {
          menu->addMenu(submenu);
        }
        SetShown(submenu, "title", caption);
        submenu->setObjectName(row.name);
        row.action = submenu->menuAction();
        if (row.fill) row.fill(submenu);
        break;
      }
      case Kind::kSeparator:
        row.action = menu->addSeparator();
        row.action->setObjectName(row.name);
        continue;
      case Kind::kItem:
        row.action = menu->addAction(QString());
        break;
      case Kind::kWindowKey:
        row.action = new QAction(&window_);
        window_.addAction(row.action);
        break;
    }
    row.action->setObjectName(row.name);
    if (row.kind == Kind::kMenu || row.kind == Kind::kSubmenu) continue;
    SetShown(row.action, "text", caption);
    if (row.keys.way != Way::kNone) row.action->setShortcuts(row.keys.Keys());
    if (row.check != Check::kNone) {
      row.action->setCheckable(true);
      row.action->setChecked(row.check == Check::kOn);
    }
    QObject* receiver = row.receiver ? row.receiver : &window_;
    if (row.run) connect(row.action, &QAction::triggered, receiver, row.run);
    if (row.toggled) connect(row.action, &QAction::toggled, receiver, row.toggled);
    if (row.handle) items_.*row.handle = row.action;
  }
  items_.cancel_load->setEnabled(false);  // Esc belongs to others but during a load
}

void MainMenus::FillEncodings(QMenu* menu) {
  encoding_menu_ = menu;
  ScriptSession* session = window_.Session();
  auto add = [&](const QString& name, const QString& caption, auto run) {
    QAction* item = menu->addAction(QString());
    SetShown(item, "text", caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, session, run);
    return item;
  };
  reopen_items_[int(Encoding::kCp1251)] =
      add(u"ReopenCp12511"_s, Ui("Открыть заново в &Windows-1251"),
          [session] { session->ReopenIn(Encoding::kCp1251); });
  reopen_items_[int(Encoding::kUtf8)] = add(u"ReopenUtf81"_s, Ui("Открыть заново в &UTF-8"),
                                            [session] { session->ReopenIn(Encoding::kUtf8); });
  menu->addSeparator();
  auto* save_group = new QActionGroup(menu);
  save_items_[int(Encoding::kCp1251)] = add(u"SaveCp12511"_s, Ui("Сохранять в W&indows-1251"),
                                            [session] { session->SaveIn(Encoding::kCp1251); });
  save_items_[int(Encoding::kUtf8)] = add(u"SaveUtf81"_s, Ui("Сохранять в U&TF-8"),
                                          [session] { session->SaveIn(Encoding::kUtf8); });
  for (QAction* item : save_items_) {
    item->setCheckable(true);
    save_group->addAction(item);
  }
  menu->addSeparator();
  auto* line_end_group = new QActionGroup(menu);
  const std::tuple<LineEnd, QString, QString> line_ends[] = {
      {LineEnd::kCrLf, u"LineEndsCrLf1"_s, Ui("Окончания строк CR LF (&Windows)")},
      {LineEnd::kLf, u"LineEndsLf1"_s, Ui("Окончания строк LF (Game Maker 8.2, &Linux)")},
      {LineEnd::kCr, u"LineEndsCr1"_s, Ui("Окончания строк &CR")}};
  for (const auto& [line_end, name, caption] : line_ends) {
    QAction* item = add(name, caption, [session, line_end] { session->SetLineEnds(line_end); });
    item->setCheckable(true);
    line_end_group->addAction(item);
    line_end_items_[int(line_end)] = item;
  }
}

void MainMenus::FillNewScriptEncodings(QMenu* menu) {
  auto* group = new QActionGroup(menu);
  QAction* cp1251 = menu->addAction(u"&Windows-1251"_s);
  cp1251->setObjectName(u"NewScriptsCp12511"_s);
  items_.new_utf8 = menu->addAction(QString());
  SetShown(items_.new_utf8, "text", Ui("&UTF-8 (Game Maker 8.2)"));
  items_.new_utf8->setObjectName(u"NewScriptsUtf81"_s);
  for (QAction* item : {cp1251, items_.new_utf8}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  cp1251->setChecked(true);
  ScriptSession* session = window_.Session();
  connect(items_.new_utf8, &QAction::toggled, session, [session](bool utf8) {
    session->SetNewScriptEncoding(utf8 ? Encoding::kUtf8 : Encoding::kCp1251);
  });
}

void MainMenus::FillVersions(QMenu* menu) {
  auto* group = new QActionGroup(menu);  // exclusive
  auto add = [&](const QString& name, const QString& caption, GameMakerVersion version) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this,
            [version] { ActiveGameMaker::Instance().SetVersion(version); });
    return item;
  };
  gm7_item_ = add(u"GameMaker7"_s, u"Game Maker &7"_s, GameMakerVersion::Gm7);
  gm81_item_ = add(u"GameMaker81"_s, u"Game Maker &8.1"_s, GameMakerVersion::Gm81);
  connect(&ActiveGameMaker::Instance(), &ActiveGameMaker::Changed, this,
          [this](GameMakerVersion version) { GameMakerItem(version)->setChecked(true); });
  GameMakerItem(ActiveVersion())->setChecked(true);
}

// Each language is named in itself.
void MainMenus::FillLanguages(QMenu* menu) {
  auto* group = new QActionGroup(menu);  // exclusive
  auto add = [&](const QString& name, Language language) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this,
            [language] { ActiveLanguage::Instance().SetChoice(language); });
    language_items_[int(language)] = item;
    return item;
  };
  SetShown(add(u"LanguageSystem1"_s, Language::System), "text", Ui("&Как в системе / System"));
  SetShown(add(u"LanguageRussian1"_s, Language::Russian), "text", Ui("&Русский"));
  add(u"LanguageEnglish1"_s, Language::English)->setText(u"&English"_s);
  connect(&ActiveLanguage::Instance(), &ActiveLanguage::Changed, this,
          [this](Language language) { LanguageItem(language)->setChecked(true); });
  LanguageItem(ActiveLanguage::Instance().Choice())->setChecked(true);
}

QAction* MainMenus::GameMakerItem(GameMakerVersion version) const {
  return version == GameMakerVersion::Gm81 ? gm81_item_ : gm7_item_;
}

QAction* MainMenus::LanguageItem(Language language) const { return language_items_[int(language)]; }

void MainMenus::ShowForm(const TextForm& form, bool may_reopen) {
  save_items_[int(form.encoding)]->setChecked(true);
  line_end_items_[int(form.line_end)]->setChecked(true);
  for (QAction* item : reopen_items_) item->setEnabled(may_reopen);
  reopen_items_[int(form.encoding)]->setEnabled(false);  // it is shown so already
}

void MainMenus::ShowLoading(bool loading, bool cancellable) {
  for (QAction* action : items_.ChangingText()) action->setEnabled(!loading);
  items_.new_script->setEnabled(!loading || cancellable);
  items_.cancel_load->setEnabled(cancellable);
  encoding_menu_->setEnabled(!loading);
}

void MainMenus::ShowBound() {
  // The keys list follows the captions.
  SetShown(items_.new_script, "text", Ui("&Новый — в другом окне"));
  SetShown(items_.open, "text", Ui("&Открыть в другом окне..."));
  SetShown(recent_menu_, "title", Ui("Недавние &файлы — в другом окне"));
}

}  // namespace vestrel
