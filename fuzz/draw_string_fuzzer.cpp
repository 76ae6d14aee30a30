// Any drawing string: no crash, no hang, nothing written outside the
// surface (the sanitizers watch the pixel buffer), attributes stay 0-15.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One surface for every run; only the rows a run touched are checked
    // and cleared, which keeps the fuzzer fast.
    static console::Screen screen = [] {
        console::Screen s;
        s.kind = console::ScreenKind::Graphics;
        s.pixels.assign(console::kPixelWidth * console::kPixelHeight, 0);
        return s;
    }();
    screen.pen = {320, 175};
    screen.drawingColour = 15;
    screen.changes.rows.clear();
    console::draw(screen, std::string_view(reinterpret_cast<const char*>(data), size));
    const console::DirtyRows& rows = screen.changes.rows;
    if (!rows.empty()) {
        if (rows.top < 0 || rows.bottom >= console::kPixelHeight) std::abort();
        std::uint8_t* first = &screen.pixels[rows.top * console::kPixelWidth];
        const std::size_t count = static_cast<std::size_t>(rows.bottom - rows.top + 1) * console::kPixelWidth;
        std::uint8_t seen = 0;
        for (std::size_t i = 0; i < count; ++i) seen |= first[i];
        if (seen > 15) std::abort();
        std::memset(first, 0, count);
    }
    if (screen.drawingColour < 0 || screen.drawingColour > 15) std::abort();
    return 0;
}
