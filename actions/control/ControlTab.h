#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Контроллеры" page of the palette: questions, blocks, variables and script calls.
Tab ControlTab();

// The actions whose icons stand only on this page.
std::span<const Action> ControlActions();

}  // namespace vestrel
