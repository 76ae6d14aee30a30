// The window's title, in UTF-8 whatever the program's locale. SDL converts
// a title through the C library's locale for X11, and a program that never
// sets a locale (these do not) loses every character beyond ASCII there:
// the title bar would show the old title or mangled bytes.
#pragma once

#include <SDL.h>

#include <string>

namespace hosts {

void set_window_title(SDL_Window* window, const std::string& title);

}  // namespace hosts
