// Where the screen's picture goes in the window, and how big the window
// opens. The old screen showed its 640x350 (or 640x344) pixels on a 4:3
// monitor, so the picture is always shown at 4:3, centred, with black
// around it where the window's shape differs. Sizes are in the window's
// drawable pixels (device pixels on a HiDPI display). The web page uses the
// same rule with the same numbers.
#pragma once

#include <optional>
#include <string_view>

namespace hosts {

enum class ScaleMode {
    Fit,      // the largest 4:3 rectangle that fits
    Integer,  // a whole multiple of 640x480 (square pixels), as Fit below 640x480
};

// DRILLS_SCALE's value: "fit" or "integer"; nothing for anything else.
std::optional<ScaleMode> scale_mode_named(std::string_view name);

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowSize {
    int width = 0, height = 0;
};

// The picture's place in an output of `width` x `height` pixels:
//   Fit      if W*3 <= H*4: w = W, h = floor(3W/4); else h = H, w = floor(4H/3)
//   Integer  k = min(floor(W/640), floor(H/480)); 640k x 480k when k >= 1, else Fit
//   then x = floor((W-w)/2), y = floor((H-h)/2).
PictureRect picture_rect(int width, int height, ScaleMode mode);

// The smallest window, and the size it opens at: 4:3 at about 80 % of the
// display's usable height (and within 80 % of its width), never below the
// smallest.
constexpr WindowSize kMinimumWindow{640, 480};
WindowSize default_window_size(int usableWidth, int usableHeight);

}  // namespace hosts
