// Any drawing string: no crash, no hang, nothing written outside the
// surface (the sanitizers watch the pixel buffer), attributes stay 0-15.
#include <cstdlib>
#include <string_view>

#include "console/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    console::Screen screen;
    screen.kind = console::ScreenKind::Graphics;
    screen.pixels.assign(console::kPixelWidth * console::kPixelHeight, 0);
    console::draw(screen, std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto p : screen.pixels)
        if (p > 15) std::abort();
    if (screen.drawingColour < 0 || screen.drawingColour > 15) std::abort();
    return 0;
}
