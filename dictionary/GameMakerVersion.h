#pragma once

namespace vestrel {

// The Game Maker whose language the editor speaks: its dictionary feeds the
// hint list, the colours of built-in names and the call tips, and a few
// palette actions write different calls for it.
enum class GameMakerVersion {
  Gm7,   // Game Maker 6 and 7: the classic dictionary
  Gm81,  // Game Maker 8.0 and 8.1, and the community's 8.2
};

}  // namespace vestrel
