#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSettings>
#include <QString>
#include <optional>

#include "dictionary/GameMakerVersion.h"
#include "i18n/Language.h"

namespace vestrel {

// Where the main window stood: its inner geometry in its normal state, and
// whether it was maximized over it.
struct WindowPlacement {
  QRect normal;
  bool maximized = false;
};

// The user's settings, kept in one INI file. Every value is read back checked:
// anything missing, unreadable, of the wrong type or out of range reads as
// "not set", so that the caller keeps its own default. A file that cannot be
// read or is garbage gives no values; one that cannot be written loses the
// changes silently. Neither ever raises an error.
class UserSettings {
 public:
  explicit UserSettings(const QString& file);

  std::optional<QFont> EditorFont() const;
  void SetEditorFont(const QFont& font);

  std::optional<QColor> BackColour() const;
  void SetBackColour(const QColor& colour);

  // The check items of "Установки ввода", by their key.
  static constexpr char kWordWrap[] = "editor/word_wrap";
  static constexpr char kLineNumbers[] = "editor/line_numbers";
  static constexpr char kCheckSyntax[] = "editor/check_syntax";
  static constexpr char kIndentWithTabs[] = "editor/indent_with_tabs";
  static constexpr char kShowSplash[] = "start/show_splash";
  // New and pure-ASCII scripts in UTF-8 rather than code page 1251.
  static constexpr char kNewScriptsUtf8[] = "files/new_scripts_utf8";
  // The items of "Вид".
  static constexpr char kShowPalette[] = "view/palette";
  static constexpr char kShowHints[] = "view/hint_list";
  static constexpr char kShowLogo[] = "view/logo";
  static constexpr char kShowStatusBar[] = "view/status_bar";
  static constexpr char kShowProject[] = "view/project";
  std::optional<bool> Flag(const char* key) const;
  void SetFlag(const char* key, bool on);

  // The Game Maker version chosen under "Версия Game Maker".
  std::optional<GameMakerVersion> GameMaker() const;
  void SetGameMaker(GameMakerVersion version);

  // The language chosen under "Язык / Language".
  std::optional<Language> UiLanguage() const;
  void SetUiLanguage(Language language);

  // Where a splitter's lines stand (QSplitter::saveState), by key; and, the
  // same way, where the window's side panels stand (QMainWindow::saveState).
  static constexpr char kMainSplitter[] = "window/main_splitter";
  static constexpr char kWorkAreaSplitter[] = "window/work_area_splitter";
  static constexpr char kSidePanels[] = "window/side_panels";
  std::optional<QByteArray> SplitterState(const char* key) const;
  void SetSplitterState(const char* key, const QByteArray& state);

  std::optional<WindowPlacement> Placement() const;
  void SetPlacement(const WindowPlacement& placement);

  // The scripts last opened or saved, most recent first.
  std::optional<QStringList> RecentFiles() const;
  void SetRecentFiles(const QStringList& paths);

  // The encodings chosen for particular files (ChosenEncodings::Entries).
  std::optional<QStringList> ChosenEncodings() const;
  void SetChosenEncodings(const QStringList& entries);

  // The folder the file dialogs were last in; only a folder that still exists.
  // The game's project last chosen, while it still exists.
  std::optional<QString> GameProject() const;
  void SetGameProject(const QString& path);  // empty: none
  // Game Maker's extensions folder; none when unset or gone.
  std::optional<QString> ExtensionFolder() const;
  void SetExtensionFolder(const QString& folder);
  std::optional<QString> FileFolder() const;
  void SetFileFolder(const QString& folder);

  QString FileName() const { return settings_.fileName(); }

 private:
  QSettings settings_;
};

// Whether a window at `rect` can be seen and reached on the screens whose
// available areas are `screens`: it must fit within them and show a good part
// of itself on one of them.
bool PlacementFitsScreens(const QRect& rect, const QList<QRect>& screens);

}  // namespace vestrel
