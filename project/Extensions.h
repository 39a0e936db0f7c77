#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "project/GameProject.h"

namespace vestrel {

// A function an extension package adds to GML.
struct ExtensionFunction {
  QString name;
  int arguments = 0;  // -1: any number
};

// What Vestrel reads of an extension package's description: its functions and
// constants, of all its files together.
struct ExtensionPackage {
  QString name;
  std::vector<ExtensionFunction> functions;
  std::vector<GameConstant> constants;
};

// Reads an extension package description (a .ged file, as Game Maker keeps
// each installed package in its extensions folder): the package's name,
// then its files, each with its functions (name, number of arguments) and
// constants. Little-endian 32-bit numbers, strings after their length.
// Nothing when the bytes are not a description or are damaged anywhere.
std::optional<ExtensionPackage> ReadExtensionDescription(QByteArrayView bytes);

// The packages of `names` found in `folder`, Game Maker's extensions folder:
// a package's description is NAME.ged, or failing that any .ged there with
// that package name. `missing` gets the names not found, or whose
// description could not be read, in the order given.
struct FoundExtensions {
  std::vector<ExtensionPackage> packages;
  QStringList missing;
};
FoundExtensions FindExtensions(const QStringList& names, const QString& folder);

}  // namespace vestrel
