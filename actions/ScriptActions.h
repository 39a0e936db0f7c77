#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The ten script and flow-control actions that five palette tabs share.
std::span<const Action> ScriptActions();

// The "Скрипт" group as it stands on the right edge of a page: two columns of
// five icons. `names` are the page's own icon names, in the order of the
// actions Image1, Image25 .. Image28 (column 1) and Image29 .. Image33
// (column 2).
Group ScriptGroup(QPoint caption, QPoint frame, const std::array<QString, 10>& names);

}  // namespace vestrel
