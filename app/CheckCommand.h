#pragma once

#include <QStringList>

#include "dictionary/GameMakerVersion.h"
#include "dictionary/GameNames.h"

class QTextStream;

namespace vestrel {

// What `vestrel --check` exits with: the worst of its files.
enum CheckStatus {
  kCheckClean = 0,        // no errors; warnings may have been printed
  kCheckFoundErrors = 1,  // a script has an error
  kCheckUnreadable = 2,   // a file could not be read, or is not text
};

// Checks each of `files` in turn, read as the editor reads it, as Game Maker
// of `version` compiles it. Every problem goes to `out` as one line,
// "FILE:LINE:COLUMN: ошибка: TEXT" or "FILE:LINE:COLUMN: предупреждение: TEXT",
// with FILE as given; why a file could not be read goes to `err`, and the
// other files are checked all the same. Both streams are flushed after each
// file.
// With the game's names (`game`), calls and names resolve against them too.
CheckStatus RunCheck(const QStringList& files, GameMakerVersion version, QTextStream& out,
                     QTextStream& err, const GameNames* game = nullptr);

// RunCheck on the program's standard output and error, in UTF-8, with the
// names of the game at `project_path` when it is not empty, and those of its
// extension packages described in `extensions_path` (Game Maker's extensions
// folder) when that is not empty. A project that cannot be read, or an
// extensions folder that is not there, is told on the error output, and
// nothing is checked.
CheckStatus RunCheckOnConsole(const QStringList& files, GameMakerVersion version,
                              const QString& project_path = QString(),
                              const QString& extensions_path = QString());

}  // namespace vestrel
