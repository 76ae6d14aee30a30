/*
 * Computes the 4:3 picture's size and place in the window, and the window's opening size, in
 * integer arithmetic with no shared state.
 */
#include "hosts/window/window_layout.h"

#include <algorithm>

namespace hosts {

namespace {
constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;

// Widths and heights as long long: a product of two sizes stays exact.
PictureRect fit(long long width, long long height) {
    PictureRect rect;
    // Compares the shapes without dividing: 1000x600 gives 3000 > 2400, so the height limits and
    // the picture is 800x600.
    if (width * 3 <= height * 4) {
        rect.width = static_cast<int>(width);
        rect.height = static_cast<int>(width * 3 / 4);
    } else {
        rect.height = static_cast<int>(height);
        rect.width = static_cast<int>(height * 4 / 3);
    }
    return rect;
}
}  // namespace

std::optional<ScaleMode> scale_mode_named(std::string_view name) {
    if (name == "fit") return ScaleMode::Fit;
    if (name == "integer") return ScaleMode::Integer;
    return std::nullopt;
}

PictureRect picture_rect(int width, int height, ScaleMode mode) {
    width = std::max(width, 0), height = std::max(height, 0);
    PictureRect rect = fit(width, height);
    // Zero when either side is smaller than the base size, which keeps the Fit result; 1920x1080
    // gives min(3, 2) = 2, so 1280x960.
    const int whole = std::min(width / kBaseWidth, height / kBaseHeight);
    if (mode == ScaleMode::Integer && whole >= 1) {
        rect.width = kBaseWidth * whole;
        rect.height = kBaseHeight * whole;
    }
    rect.x = (width - rect.width) / 2;
    rect.y = (height - rect.height) / 2;
    return rect;
}

WindowSize default_window_size(int usableWidth, int usableHeight) {
    // For 1920x1080 this is min(864, 1152) = 864, so the window opens at 1152x864.
    const long long height = std::min(usableHeight * 4LL / 5, usableWidth * 4LL / 5 * 3 / 4);
    if (height <= kMinimumWindow.height) return kMinimumWindow;
    return {static_cast<int>(height * 4 / 3), static_cast<int>(height)};
}

}  // namespace hosts
