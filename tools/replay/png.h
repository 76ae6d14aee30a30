// A minimal PNG writer: 8-bit RGB, deflate stored blocks (no compression
// library needed).
#pragma once

#include <cstdint>
#include <ostream>

namespace replay {

// Pixels are 0xRRGGBB, row after row.
void write_png_rgb(std::ostream& out, const std::uint32_t* pixels, int width, int height);

}  // namespace replay
