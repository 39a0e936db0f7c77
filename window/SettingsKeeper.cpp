#include "window/SettingsKeeper.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>

#include "editor/ActiveGameMaker.h"
#include "files/ChosenEncodings.h"
#include "window/EditorFrame.h"
#include "window/FileDialogs.h"
#include "window/MainWindow.h"
#include "window/ProjectKeeper.h"
#include "window/RecentFiles.h"

namespace vestrel {

SettingsKeeper::SettingsKeeper(MainWindow& form, const QString& settings_file)
    : QObject(&form), form_(form), settings_(settings_file) {
  QPlainTextEdit* editor = form.Editor();
  if (const std::optional<QFont> font = settings_.EditorFont()) editor->setFont(*font);
  if (const std::optional<QColor> colour = settings_.BackColour()) form.SetBackColour(*colour);
  if (const std::optional<QString> folder = settings_.FileFolder())
    form.Dialogs()->SetFolder(*folder);
  if (const std::optional<QStringList> recent = settings_.RecentFiles())
    form.Recent()->SetPaths(*recent);
  connect(form.Recent(), &RecentFiles::Changed, this,
          [this] { settings_.SetRecentFiles(form_.Recent()->Paths()); });
  if (const std::optional<QStringList> chosen = settings_.ChosenEncodings())
    form.Encodings()->SetEntries(*chosen);
  connect(form.Encodings(), &ChosenEncodings::Changed, this,
          [this] { settings_.SetChosenEncodings(form_.Encodings()->Entries()); });
  KeepCheckItem(form.Items().new_utf8, UserSettings::kNewScriptsUtf8, {});
  KeepCheckItem(form.Items().word_wrap, UserSettings::kWordWrap, [editor](bool on) {
    editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  });
  KeepCheckItem(form.Items().line_numbers, UserSettings::kLineNumbers,
                [&form](bool on) { form.SetLineNumbersVisible(on); });
  KeepCheckItem(form.Items().check_syntax, UserSettings::kCheckSyntax, {});
  KeepCheckItem(form.Items().indent_tabs, UserSettings::kIndentWithTabs, {});
  const MenuItems& items = form.Items();
  for (const auto& [item, key] : {std::pair{items.view_palette, UserSettings::kShowPalette},
                                  std::pair{items.view_hints, UserSettings::kShowHints},
                                  std::pair{items.view_logo, UserSettings::kShowLogo},
                                  std::pair{items.view_status_bar, UserSettings::kShowStatusBar},
                                  std::pair{items.view_project, UserSettings::kShowProject}})
    KeepCheckItem(item, key, {});
  // A damaged state is refused by the splitter, which keeps its own.
  for (const auto& [splitter, key] :
       {std::pair{form.MainSplitter(), UserSettings::kMainSplitter},
        std::pair{form.WorkArea()->Splitter(), UserSettings::kWorkAreaSplitter}}) {
    if (const std::optional<QByteArray> state = settings_.SplitterState(key))
      splitter->restoreState(*state);
  }
  // The panels' places and widths; whether "Проект" shows is its item's.
  if (const std::optional<QByteArray> state = settings_.SplitterState(UserSettings::kSidePanels)) {
    form.restoreState(*state);
    form.ShowProjectPanel(items.view_project->isChecked());
  }
  KeepCheckItem(form.Items().show_splash, UserSettings::kShowSplash, {});
  KeepGameMaker();
  // Game Maker's temporary scripts say nothing of their game: the project
  // last chosen stays chosen.
  if (const std::optional<QString> folder = settings_.ExtensionFolder())
    form.Projects()->SetExtensionFolder(*folder);
  connect(form.Projects(), &ProjectKeeper::ExtensionFolderChanged, this,
          [this, &form] { settings_.SetExtensionFolder(form.Projects()->ExtensionFolder()); });
  if (const std::optional<QString> project = settings_.GameProject())
    form.Projects()->Open(*project, true);
  connect(form.Projects(), &ProjectKeeper::Changed, this,
          [this, &form] { settings_.SetGameProject(form.Projects()->Path()); });
  KeepLanguage();
  RestorePlacement();

  connect(&form, &MainWindow::EditorFontChosen, this,
          [this](const QFont& font) { settings_.SetEditorFont(font); });
  connect(&form, &MainWindow::BackColourChosen, this,
          [this](const QColor& colour) { settings_.SetBackColour(colour); });
  connect(&form, &MainWindow::FileFolderChosen, this,
          [this](const QString& folder) { settings_.SetFileFolder(folder); });
  // "Выход" ends the program without closing the window first.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &SettingsKeeper::StorePlacement);
  form.installEventFilter(this);
}

void SettingsKeeper::KeepCheckItem(QAction* item, const char* key,
                                   const std::function<void(bool)>& apply) {
  if (const std::optional<bool> on = settings_.Flag(key)) {
    item->setChecked(*on);
    if (apply) apply(*on);
  }
  connect(item, &QAction::toggled, this, [this, key](bool on) { settings_.SetFlag(key, on); });
}

void SettingsKeeper::KeepGameMaker() {
  // The version belongs to the whole program; the window's menu and status
  // bar follow it by themselves.
  ActiveGameMaker& active = ActiveGameMaker::Instance();
  if (const std::optional<GameMakerVersion> version = settings_.GameMaker())
    active.SetVersion(*version);
  connect(&active, &ActiveGameMaker::Changed, this,
          [this](GameMakerVersion version) { settings_.SetGameMaker(version); });
}

void SettingsKeeper::KeepLanguage() {
  // Like the version, the language belongs to the whole program; start-up
  // has applied the stored one before any window showed.
  ActiveLanguage& active = ActiveLanguage::Instance();
  if (const std::optional<Language> language = settings_.UiLanguage()) active.SetChoice(*language);
  connect(&active, &ActiveLanguage::Changed, this,
          [this](Language language) { settings_.SetUiLanguage(language); });
}

void SettingsKeeper::RestorePlacement() {
  const std::optional<WindowPlacement> placement = settings_.Placement();
  if (!placement) return;
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  if (!PlacementFitsScreens(placement->normal, screens)) return;
  form_.setGeometry(placement->normal);
  if (placement->maximized) form_.setWindowState(form_.windowState() | Qt::WindowMaximized);
}

void SettingsKeeper::StorePlacement() {
  // A window that never came up has no place of its own to keep.
  if (!form_.testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
  settings_.SetSplitterState(UserSettings::kMainSplitter, form_.MainSplitter()->saveState());
  settings_.SetSplitterState(UserSettings::kWorkAreaSplitter,
                             form_.WorkArea()->Splitter()->saveState());
  settings_.SetSplitterState(UserSettings::kSidePanels, form_.saveState());
  settings_.SetPlacement(
      {form_.normalGeometry(), form_.windowState().testFlag(Qt::WindowMaximized)});
}

bool SettingsKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::Close) StorePlacement();
  return QObject::eventFilter(watched, event);
}

}  // namespace vestrel
