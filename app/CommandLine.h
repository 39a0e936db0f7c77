#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// What the program was asked to do on its command line.
struct CommandLine {
  enum class Request {
    kRun,      // open the windows
    kHelp,     // print the options and stop
    kVersion,  // print the name and version and stop
    kCheck,    // check the scripts in `check_files`, print what is wrong and stop
    kError,    // print what was wrong and stop
  };

  Request request = Request::kRun;
  bool splash = true;
  QString script_path;  // empty: start with an empty editor
  // --open: a script to open as any other file, bound to nothing and written
  // back nowhere (how a window bound to Game Maker's script opens another).
  QString open_path;
  // --restore: the name of a recovery copy to restore at start (how a bound
  // window hands a copy of another text to a window of its own).
  QString restore_copy;
  // --beside: the window opens a step beside where windows open, so that the
  // window that asked for it stays in sight.
  bool beside = false;
  QString message;  // the text for kHelp, kVersion and kError
  // Whether the answer is given before Qt looks for a display, so that it
  // works on a machine without one: help, the version, and the check along
  // with any mistake in asking for it (--check or --gm given).
  bool without_display = false;
  QStringList check_files;                     // kCheck: the scripts, in the order given
  std::optional<GameMakerVersion> game_maker;  // kCheck: --gm; none: the user's setting
  QString project_path;                        // kCheck: --project; empty: none
  QString extensions_path;                     // kCheck: --extensions; empty: none
};

// Reads `arguments`, the program's own path first. Qt's options (-platform
// and the like) are expected to be taken out already, as QApplication does;
// a request for help or the version is found even among options not taken
// out, so that it can be answered before any window system is touched. The
// check is answered that early too, so Qt's options given along with --check
// or --gm are taken for unknown ones.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace vestrel
