#include "hosts/window/window_title.h"

#ifdef DRILLS_WINDOW_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace hosts {

namespace {

#ifdef DRILLS_WINDOW_X11
// The title for WM_NAME, which holds Latin-1: ASCII as it is, anything else
// as '-' (the titles have nothing else beyond ASCII than the dash).
std::string latin1_fallback(const std::string& utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else if ((byte & 0xC0) == 0xC0) {
            text += '-';  // the first byte of a character beyond ASCII
        }
    }
    return text;
}

void set_x11_title(SDL_Window* window, const std::string& title) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, xwindow, netName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    const std::string latin1 = latin1_fallback(title);
    XChangeProperty(display, xwindow, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    XFlush(display);
}
#endif

}  // namespace

void set_window_title(SDL_Window* window, const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
#ifdef DRILLS_WINDOW_X11
    set_x11_title(window, title);
#endif
}

}  // namespace hosts
