#pragma once

#include <QString>
#include <QStringList>

namespace vestrel {

// What the program was asked to do on its command line.
struct CommandLine {
  enum class Request {
    kRun,      // open the windows
    kHelp,     // print the options and stop
    kVersion,  // print the name and version and stop
    kError,    // print what was wrong and stop
  };

  Request request = Request::kRun;
  bool splash = true;
  QString script_path;  // empty: start with an empty editor
  QString message;      // the text for kHelp, kVersion and kError
};

// Reads `arguments`, the program's own path first. Qt's options (-platform
// and the like) are expected to be taken out already, as QApplication does;
// a request for help or the version is found even among options not taken
// out, so that it can be answered before any window system is touched.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace vestrel
