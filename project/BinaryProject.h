#pragma once

#include <QByteArrayView>
#include <QString>

#include "project/GameProject.h"

namespace vestrel {

// Reads the names of a Game Maker 6 (.gm6, format 600), 7 (.gmk, format 701),
// 8.0 (.gmk, format 800) or 8.1 (.gm81, format 810) project file held in
// `bytes`: constants, resources, scripts with their code, extension packages
// and the resource tree. `path` names the project. A damaged, truncated,
// foreign, older or newer file gives an error that says which; nothing is
// ever read past the bytes given, and no picture or sound is unpacked.
ProjectRead ReadBinaryProject(QByteArrayView bytes, const QString& path);

}  // namespace vestrel
