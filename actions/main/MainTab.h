#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Главные" page of the palette: instances, sprite, sounds, rooms, timing, information, game
// and resources.
Tab MainTab();

// The actions whose icons stand only on this page.
std::span<const Action> MainActions();

}  // namespace vestrel
