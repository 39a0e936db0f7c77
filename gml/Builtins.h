#pragma once

#include <QString>
#include <QStringView>

#include "dictionary/GameMakerVersion.h"

namespace vestrel::gml {

// A built-in function of `version` one edit away from `name` (a letter left
// out, added, changed, or two neighbours swapped), for "did you mean"; empty
// when there is none. `name` itself is not a built-in function. The checker
// finds the built-in names themselves in the version's dictionary index
// (IndexFor).
QString NearestBuiltinFunction(QStringView name, GameMakerVersion version);

}  // namespace vestrel::gml
