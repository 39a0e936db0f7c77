#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "dictionary/GameMakerVersion.h"
#include "files/TextForm.h"
#include "i18n/Language.h"
#include "window/MenuItems.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vestrel {

class MainWindow;

// The keys of a command.
struct CommandKeys {
  enum class Way {
    kNone,
    kOwn,           // `usual` alone
    kPlatform,      // the platform's keys for `standard`
    kUsualFirst,    // `usual`, then the platform's others (where it has other keys or none)
    kPlatformAlso,  // the platform's keys, then `usual` where they lack it
  };
  Way way = Way::kNone;
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
  QKeySequence usual;

  QList<QKeySequence> Keys() const;
};

// One row of the window's command table: a menu, a submenu, a separator, an
// item, or a key of the window that is in no menu.
struct MenuRow {
  enum class Kind { kMenu, kSubmenu, kSeparator, kItem, kWindowKey };
  enum class Check { kNone, kOff, kOn };  // a check mark, and how it starts
  Kind kind = Kind::kItem;
  QString name;     // objectName
  QString caption;  // Russian (Ui), translated where shown
  CommandKeys keys;
  QAction* MenuItems::*handle = nullptr;  // where others find it
  Check check = Check::kNone;
  QObject* receiver = nullptr;        // whose command it is; the window when null
  std::function<void()> run;          // on a click or key
  std::function<void(bool)> toggled;  // when its check mark changes, however
  std::function<void(QMenu*)> fill;   // a submenu's items
  QAction* action = nullptr;          // the built item, the menu's action for menus
};

// The window's menus (MainMenu1) and keys, built from one table of rows. The
// items others act on are kept by handle (Items), so nothing looks an item
// up by its objectName.
class MainMenus : public QObject {
  Q_OBJECT

 public:
  explicit MainMenus(MainWindow& window);

  const MenuItems& Items() const { return items_; }
  // The table the menus were built from, each row with its item.
  const std::vector<MenuRow>& Rows() const { return rows_; }

  // "Файл → Кодировка", whose items the status bar's form button offers too.
  QMenu* EncodingMenu() const { return encoding_menu_; }
  // "Версия Game Maker" and "Язык / Language": one item per choice, checked
  // as the active version and language change, however they change.
  QAction* GameMakerItem(GameMakerVersion version) const;
  QAction* LanguageItem(Language language) const;

  // The encoding and line ends of the text checked; "Открыть заново в ..."
  // offered when `may_reopen`, for the other encoding only.
  void ShowForm(const TextForm& form, bool may_reopen);
  // During a load, what would change, save or replace the text is disabled;
  // "Новый" and Esc stay while the load may be cancelled.
  void ShowLoading(bool loading, bool cancellable);
  // The window is bound to Game Maker's script: the commands that open
  // another text say that it goes to another window.
  void ShowBound();

 private:
  std::vector<MenuRow> Table();
  void Build();
  void FillEncodings(QMenu* menu);
  void FillNewScriptEncodings(QMenu* menu);
  void FillVersions(QMenu* menu);
  void FillLanguages(QMenu* menu);

  MainWindow& window_;
  QMenuBar* bar_;
  std::vector<MenuRow> rows_;
  MenuItems items_;
  QMenu* encoding_menu_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QAction* reopen_items_[2] = {};    // by Encoding
  QAction* save_items_[2] = {};      // by Encoding
  QAction* line_end_items_[3] = {};  // by LineEnd
  QAction* gm7_item_ = nullptr;
  QAction* gm81_item_ = nullptr;
  QAction* language_items_[3] = {};  // by Language
};

}  // namespace vestrel
