// Where the screen's picture goes in the window. The old screen showed its
// 640x350 (or 640x344) pixels on a 4:3 monitor, so the picture is always
// shown at 4:3: the largest whole multiple of 640 pixels wide that fits,
// so that the horizontal scaling stays sharp, and centred with black bars
// where the window's shape differs.
#pragma once

namespace hosts {

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowSize {
    int width = 0, height = 0;
};

// The picture's place in an output of `width` x `height` pixels.
PictureRect picture_rect(int width, int height);

// The window to open on a display with this usable area: 1280x960, or the
// largest whole multiple of 640x480 that fits on a smaller display.
WindowSize default_window_size(int usableWidth, int usableHeight);

}  // namespace hosts
