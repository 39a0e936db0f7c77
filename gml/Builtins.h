#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "dictionary/GameMakerVersion.h"

namespace vestrel::gml {

// What the checker needs to know of a built-in name of one Game Maker
// version, from its dictionary.
enum class BuiltinKind { kFunction, kVariable, kReadOnlyVariable, kConstant };

struct Builtin {
  BuiltinKind kind = BuiltinKind::kVariable;
  int min_arguments = 0;  // functions only
  int max_arguments = 0;  // -1: no upper bound
};

// The built-in `name` of `version`, if it is one. Case counts.
std::optional<Builtin> FindBuiltin(QStringView name, GameMakerVersion version);

// A built-in function of `version` one edit away from `name` (a letter left
// out, added, changed, or two neighbours swapped), for "did you mean"; empty
// when there is none. `name` itself is not a built-in function.
QString NearestBuiltinFunction(QStringView name, GameMakerVersion version);

}  // namespace vestrel::gml
