/*
 * Fits the 640x350 picture to the terminal's cells and turns each new frame into a sixel string
 * that covers just the area that changed. The layout gives scale, size and top-left cell, and the
 * painter derives from it once a table of which frame row each picture row shows, so a new layout
 * needs a new painter. Each call compares the frame with the copy kept from the last one, cuts the
 * image to the changes and remembers the frame as shown.
 */
#include "hosts/terminal/sixel_screen.h"

#include <algorithm>

namespace hosts {

namespace {

constexpr int kFrameWidth = console::kPixelWidth;
constexpr int kFrameHeight = console::kPixelHeight;

int divide_up(int a, int b) { return (a + b - 1) / b; }

// The changed columns of one row, [first, last) in frame pixels.
struct Span {
    // Starts out empty in a way that suits add(): 640 and 0 give way to the first real span, and
    // adding an empty span changes nothing.
    int first = kFrameWidth;
    int last = 0;
    bool empty() const { return first >= last; }
    void add(const Span& other) { first = std::min(first, other.first), last = std::max(last, other.last); }
};

}  // namespace

SixelLayout choose_sixel_layout(int columns, int rows, PixelSize cell) {
    SixelLayout layout;
    layout.cell = cell;
    if (!cell.known()) return layout;
    const int width = columns * cell.width;
    const int height = (rows - 1) * cell.height;
    const int tall = kFrameWidth * 3 / 4;  // 480: the height of a 4:3 picture at scale 1
    // With 80x25 cells of 10x20 pixels this is min(800 / 640, 480 / 480) = 1, so 4:3 fits and the
    // picture starts at column (80 - 64) / 2 + 1 = 9, row 1. Cells of 8x16 leave 384 pixels of
    // height, which gives 0 and leads to the unstretched size below.
    int scale = std::min(width / kFrameWidth, height / tall);
    if (scale >= 1) {
        layout.fourThree = true;
        layout.height = tall * scale;
    } else {
        scale = std::min(width / kFrameWidth, height / kFrameHeight);
        layout.fits = scale >= 1;
        // A terminal that is too small still gets a usable layout at scale 1; only `fits` tells
        // the caller.
        scale = std::max(scale, 1);
        layout.height = kFrameHeight * scale;
    }
    layout.scale = scale;
    layout.width = kFrameWidth * scale;
    layout.column = std::max(0, (columns - divide_up(layout.width, cell.width)) / 2) + 1;
    layout.row = std::max(0, (rows - 1 - divide_up(layout.height, cell.height)) / 2) + 1;
    return layout;
}

SixelPainter::SixelPainter(const SixelLayout& layout) : layout_(layout) {
    // The height is at least 350, so no frame row is skipped and a changed one is sure to reach
    // the picture. At height 480, picture rows 0 to 3 show frame rows 0, 1, 1 and 2.
    sourceRow_.resize(static_cast<std::size_t>(layout_.height));
    for (int y = 0; y < layout_.height; ++y) {
        sourceRow_[static_cast<std::size_t>(y)] =
            static_cast<int>((2L * y + 1) * kFrameHeight / (2L * layout_.height));  // by the row's centre
    }
}

std::string SixelPainter::frame(const std::vector<std::uint32_t>& frame) {
    const bool full = shown_.size() != frame.size();
    std::vector<Span> changed(kFrameHeight);
    bool any = full;
    for (int y = 0; y < kFrameHeight; ++y) {
        Span& span = changed[static_cast<std::size_t>(y)];
        if (full) {
            span = {0, kFrameWidth};
            continue;
        }
        const std::uint32_t* now = &frame[static_cast<std::size_t>(y) * kFrameWidth];
        const std::uint32_t* was = &shown_[static_cast<std::size_t>(y) * kFrameWidth];
        // Trimmed from both ends: changes at columns 10 and 20 give [10, 21), with the equal
        // pixels between them sent again.
        int first = 0, last = kFrameWidth;
        while (first < last && now[first] == was[first]) ++first;
        while (last > first && now[last - 1] == was[last - 1]) --last;
        if (first < last) span = {first, last}, any = true;
    }
    if (!any) return "";

    const int scale = layout_.scale;
    // The picture rows that show a changed frame row, and the leftmost
    // changed column.
    int top = layout_.height, bottom = 0, left = layout_.width, right = 0;
    for (int y = 0; y < layout_.height; ++y) {
        const Span& span = changed[static_cast<std::size_t>(source_row(y))];
        if (span.empty()) continue;
        top = std::min(top, y), bottom = y + 1;
        left = std::min(left, span.first * scale), right = std::max(right, span.last * scale);
    }
    // The image starts at the top-left corner of a cell: the first cell row
    // and column that hold a change, when the cell size is known.
    const PixelSize cell = layout_.cell;
    // With cells of 10x20, a change at left 33, top 45 starts the image at cell column 3, row 2,
    // that is at pixel 30, 40. The pixels before the change stay transparent.
    const int cellRow = cell.known() ? top / cell.height : 0;
    const int cellColumn = cell.known() ? left / cell.width : 0;
    const int originY = cellRow * cell.height, originX = cellColumn * cell.width;

    SixelImage image;
    image.width = right - originX;
    image.height = bottom - originY;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, kSixelTransparent);
    // Registers are numbered in order of first use, which holds only while the changed area has at
    // most 255 colours.
    auto register_of = [&image](std::uint32_t rgb) {
        const auto at = std::find(image.colours.begin(), image.colours.end(), rgb);
        if (at != image.colours.end()) return static_cast<std::uint8_t>(at - image.colours.begin());
        image.colours.push_back(rgb);
        return static_cast<std::uint8_t>(image.colours.size() - 1);
    };
    for (int bandTop = 0; bandTop < image.height; bandTop += 6) {
        const int bandEnd = std::min(bandTop + 6, image.height);
        Span span;
        for (int y = bandTop; y < bandEnd; ++y)
            span.add(changed[static_cast<std::size_t>(source_row(originY + y))]);
        if (span.empty()) continue;  // sent as an empty band
        const int first = span.first * scale - originX, last = span.last * scale - originX;
        for (int y = bandTop; y < bandEnd; ++y) {
            const std::uint32_t* source =
                &frame[static_cast<std::size_t>(source_row(originY + y)) * kFrameWidth];
            std::uint8_t* out = &image.pixels[static_cast<std::size_t>(y) * image.width];
            for (int x = first; x < last; ++x) out[x] = register_of(source[(originX + x) / scale]);
        }
    }

    std::string out;
    if (full) out = "\x1b[?25l\x1b[0m\x1b[2J";  // no text cursor, default colours, cleared (old images too)
    out += "\x1b[" + std::to_string(layout_.row + cellRow) + ';' +
           std::to_string(layout_.column + cellColumn) + 'H';  // CUP: the image's top-left cell
    out += encode_sixel(image);
    // From here on the frame counts as shown, so the caller must write the returned string or call
    // invalidate().
    shown_ = frame;
    return out;
}

}  // namespace hosts
