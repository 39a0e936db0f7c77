#pragma once

#include <QtGlobal>

#include "project/GameProject.h"
#include "project/ProjectBytes.h"

namespace vestrel {

// Reads the names of a Game Maker 6 (format 600) or 7 (format 701) project
// body into `project`: `in` stands at the game's id, after the header (and for
// format 701 is already undoing the obfuscation). Stops after the extension
// packages, where the names end; false when the body is damaged there.
bool ReadGm6Names(Bytes& in, qint32 version, GameProject& project);

// Passes over what lies between the names and the resource tree in such a
// file: the game information, the libraries' code and the room order.
void SkipGm6ToTree(Bytes& in);

}  // namespace vestrel
