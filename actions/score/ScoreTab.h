#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Очки" page of the palette: score, lives and health.
Tab ScoreTab();

// The actions whose icons stand only on this page.
std::span<const Action> ScoreActions();

}  // namespace vestrel
