// The graphics screen in a terminal that draws sixel images: where the
// picture goes and how large, and the output that brings the terminal from
// what it shows to a new frame by redrawing only the bands that changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen.h"
#include "hosts/terminal/sixel_encoder.h"

namespace hosts {

// A size in pixels; 0 when the terminal did not tell.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool known() const { return width > 0 && height > 0; }
};

struct SixelLayout {
    int scale = 1;                     // each frame pixel this many terminal pixels wide
    bool fourThree = false;            // rows stretched (by whole pixels) so that the picture is 4:3
    int width = console::kPixelWidth;  // the picture in terminal pixels
    int height = console::kPixelHeight;
    int row = 1, column = 1;  // the terminal cell (from 1) of its top-left corner
    PixelSize cell;           // of a terminal cell, when known
    bool fits = true;         // false: the terminal is known to be too small even at scale 1
};

// The largest whole scale at which the picture fits the terminal's text area
// with its last row to spare (a sixel image that reached it could scroll the
// screen): at 4:3 when that fits, else at the frame's own 640x350. Centred by
// whole cells. Without the cell size: scale 1 at 640x350 in the top-left
// corner.
SixelLayout choose_sixel_layout(int columns, int rows, PixelSize cell);

class SixelPainter {
public:
    explicit SixelPainter(const SixelLayout& layout);

    const SixelLayout& layout() const { return layout_; }

    // Forget what the terminal shows: the next frame clears it and sends
    // the whole picture.
    void invalidate() { shown_.clear(); }

    // The output that makes the terminal show `frame` (640x350 pixels as
    // 0xRRGGBB, as console::render_frame gives them); empty when nothing
    // changed. After the first frame only the six-pixel bands with changed
    // pixels carry data, from the first cell row and column that hold a
    // change (so a one-cell change costs a few bands of that cell's width).
    std::string frame(const std::vector<std::uint32_t>& frame);

    // The frame row that picture row `y` (0 at its top) shows.
    int source_row(int y) const { return sourceRow_[static_cast<std::size_t>(y)]; }

private:
    SixelLayout layout_;
    std::vector<int> sourceRow_;
    std::vector<std::uint32_t> shown_;  // the frame the terminal shows; empty when unknown
};

}  // namespace hosts
