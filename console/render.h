// Turns the screen model into the picture the student sees: 0xRRGGBB pixels
// at the screen's native size (640x350, or 640x344 on the 80x43 screen),
// every colour through the live palette. Hosts scale this frame; the replay
// tool writes it as a PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.h"

namespace console {

struct FrameOptions {
    bool blinkVisible = true;   // phase of blinking text (attributes 16-31)
    bool cursorVisible = true;  // phase of the blinking line-input cursor
};

// Renders native pixel rows firstY..lastY (inclusive) into `frame`, which
// holds frame_width() * frame_height() pixels.
void render_rows(const Screen& screen, std::uint32_t* frame, int firstY, int lastY,
                 FrameOptions options = {});

// The whole frame.
std::vector<std::uint32_t> render_frame(const Screen& screen, FrameOptions options = {});

// True when something on the screen blinks (text attributes 16-31), so a
// host knows whether it needs a blink timer at all.
bool has_blinking_text(const Screen& screen);

}  // namespace console
