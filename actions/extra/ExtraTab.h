#pragma once

#include <span>

#include "actions/Action.h"
#include "actions/Palette.h"

namespace vestrel {

// The "Экстра" page of the palette: particles, CD audio, cursor and web address.
Tab ExtraTab();

// The actions whose icons stand only on this page.
std::span<const Action> ExtraActions();

}  // namespace vestrel
