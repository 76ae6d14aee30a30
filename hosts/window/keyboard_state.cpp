#include "hosts/window/keyboard_state.h"

#ifdef DRILLS_WINDOW_X11
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#endif
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace hosts {

bool caps_lock_on_keyboard(SDL_Window* window) {
#ifdef DRILLS_WINDOW_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XkbStateRec state{};
        if (XkbGetState(info.info.x11.display, XkbUseCoreKbd, &state) == Success) {
            return (state.locked_mods & LockMask) != 0;
        }
    }
#elif defined(_WIN32)
    (void)window;
    // The toggle bit of the key's state, which Windows keeps from before the
    // window had the focus.
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#else
    (void)window;
#endif
    return (SDL_GetModState() & KMOD_CAPS) != 0;
}

}  // namespace hosts
