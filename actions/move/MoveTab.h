#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Движение" page of the palette: motion, jumps, paths and planned motion.
Tab MoveTab();

// The actions whose icons stand only on this page.
std::span<const Action> MoveActions();

}  // namespace vestrel
