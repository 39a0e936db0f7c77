#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Главные" page of the palette: instances, sprite, sounds, rooms, timing, information, game
// and resources.
Tab MainTab();

// The actions whose icons stand only on this page, as Game Maker 7 has them.
std::span<const Action> MainActions();

// The actions of this page that Game Maker 8.1 declares otherwise: each takes
// the place of the one of its id in MainActions() while 8.1 is the version.
std::span<const Action> MainGm81Actions();

}  // namespace vestrel
