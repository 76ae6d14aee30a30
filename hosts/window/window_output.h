// How the native frame reaches the window. Two ways, chosen when the window
// opens:
//  - the window's own framebuffer, written directly by the picture scaler,
//    with only the changed rectangle sent to the display: the way without a
//    GPU (SDL's software path with framebuffer acceleration off);
//  - an SDL renderer with a streaming texture of the picture's size, written
//    by the same scaler and shown pixel for pixel: the way with a GPU.
// Both place the picture by picture_rect() in the window's drawable pixels
// and fill the rest with black, so both show the same pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "hosts/window/picture_scaler.h"
#include "hosts/window/window_layout.h"

namespace hosts {

class WindowOutput {
public:
    virtual ~WindowOutput() = default;
    // The native frame (640 pixels by `height`) changed in source `rows` and
    // `columns`: show that change.
    virtual void update(const std::uint32_t* frame, int height, PixelSpan rows, PixelSpan columns) = 0;
    // Shows the whole window again (after it was shown, exposed or resized).
    virtual void redraw(const std::uint32_t* frame, int height) = 0;
    virtual const char* name() const = 0;
};

// Nothing when the window's framebuffer is not 32-bit RGB.
std::unique_ptr<WindowOutput> make_framebuffer_output(SDL_Window* window, ScaleMode mode);
std::unique_ptr<WindowOutput> make_renderer_output(SDL_Window* window, ScaleMode mode, std::string& error);

}  // namespace hosts
