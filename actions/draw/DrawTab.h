#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Рисование" page of the palette: drawing, drawing settings, effects and screen.
Tab DrawTab();

// The actions whose icons stand only on this page.
std::span<const Action> DrawActions();

}  // namespace vestrel
