#include "hosts/launcher/window_class.h"

#include <stdlib.h>

namespace hosts {

void set_window_class(const std::string& name) {
#ifdef _WIN32
    // Windows has no such class: its taskbar goes by the program itself.
    (void)name;
#else
    // X11 takes it as the WM_CLASS of the window, Wayland as its app id.
    ::setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
#endif
}

}  // namespace hosts
