// The keyboard's lock state when the window opens. SDL learns it only once
// the window has the focus, which is after the console has asked.
#pragma once

#include <SDL.h>

namespace hosts {

bool caps_lock_on_keyboard(SDL_Window* window);

}  // namespace hosts
