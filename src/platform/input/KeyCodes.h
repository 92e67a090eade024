#pragma once
// The game's key codes (Z 90, arrows 37 to 40, Shift 16, Enter 13, ...) from SDL key symbols. Letters
// follow the keyboard layout, so a layout with Y or W where Z sits still finds a main-fire key.
#include <SDL.h>

namespace pf {

// 0 for a key the game has no code for.
int keyCodeFromSdl(SDL_Keycode sym);

} // namespace pf
