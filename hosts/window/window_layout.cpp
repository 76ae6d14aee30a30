#include "hosts/window/window_layout.h"

#include <algorithm>
#include <cmath>

namespace hosts {

namespace {
constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;
}  // namespace

PictureRect picture_rect(int width, int height) {
    PictureRect rect;
    const int whole = std::min(width / kBaseWidth, height / kBaseHeight);
    if (whole >= 1) {
        rect.width = kBaseWidth * whole;
        rect.height = kBaseHeight * whole;
    } else {
        // A window smaller than 640x480: no whole multiple fits, keep 4:3.
        const double scale = std::min(static_cast<double>(width) / kBaseWidth, static_cast<double>(height) / kBaseHeight);
        rect.width = std::max(1, static_cast<int>(std::lround(kBaseWidth * scale)));
        rect.height = std::max(1, static_cast<int>(std::lround(kBaseHeight * scale)));
    }
    rect.x = (width - rect.width) / 2;
    rect.y = (height - rect.height) / 2;
    return rect;
}

WindowSize default_window_size(int usableWidth, int usableHeight) {
    const int whole = std::clamp(std::min(usableWidth / kBaseWidth, usableHeight / kBaseHeight), 1, 2);
    return {kBaseWidth * whole, kBaseHeight * whole};
}

}  // namespace hosts
