#pragma once

#include <array>

class QAction;

namespace vestrel {

// The main window's commands that others act on, each by its own handle, so
// that nothing looks an item up by its objectName (given beside each).
struct MenuItems {
  QAction* new_script = nullptr;       // N2
  QAction* open = nullptr;             // N3
  QAction* save = nullptr;             // Save1
  QAction* save_as = nullptr;          // N4
  QAction* recover = nullptr;          // Recover1
  QAction* undo = nullptr;             // N15
  QAction* redo = nullptr;             // Redo1
  QAction* cut = nullptr;              // N18
  QAction* paste = nullptr;            // N20
  QAction* find = nullptr;             // Find1
  QAction* replace = nullptr;          // Replace1
  QAction* go_to_line = nullptr;       // GoToLine1
  QAction* go_to_script = nullptr;     // GoToScript1
  QAction* go_to_section = nullptr;    // GoToSection1
  QAction* find_next = nullptr;        // FindNext1
  QAction* find_previous = nullptr;    // FindPrevious1
  QAction* view_project = nullptr;     // ViewProject1
  QAction* view_palette = nullptr;     // ViewPalette1
  QAction* view_hints = nullptr;       // ViewHints1
  QAction* view_logo = nullptr;        // ViewLogo1
  QAction* view_status_bar = nullptr;  // ViewStatusBar1
  QAction* word_wrap = nullptr;        // WordWrap1
  QAction* line_numbers = nullptr;     // LineNumbers1
  QAction* check_syntax = nullptr;     // CheckSyntax1
  QAction* indent_tabs = nullptr;      // IndentWithTabs1
  QAction* show_splash = nullptr;      // ShowSplash1, read at the next start
  QAction* new_utf8 = nullptr;         // NewScriptsUtf81
  QAction* cancel_load = nullptr;      // CancelLoad1

  // What would change, save or replace a text that is not whole yet ("Новый"
  // aside, which may stop the load instead).
  std::array<QAction*, 14> ChangingText() const {
    return {open, save,    save_as,    undo,      redo,          cut,           paste,
            find, replace, go_to_line, find_next, find_previous, go_to_section, recover};
  }
};

}  // namespace vestrel
