// Sends part of the window's framebuffer to an X server without waiting for
// its answer. SDL's own update waits for a round trip to the server after
// every picture, which wakes the program a second time for each change of
// the blinking cursor; a small change sent this way costs one wake-up (the
// blink's own). Larger pictures still go SDL's way, through shared memory.
#pragma once

#include <SDL.h>

#include <memory>

namespace hosts {

class X11Upload {
public:
    // Nothing where the window is not on an X server with a 24-bit true
    // colour visual, or the build has no X11.
    static std::unique_ptr<X11Upload> open(SDL_Window* window);
    virtual ~X11Upload() = default;
    // Sends `rect` of `surface` (the window's framebuffer, 32-bit 0xRRGGBB).
    virtual void send(const SDL_Surface& surface, const SDL_Rect& rect) = 0;
};

}  // namespace hosts
