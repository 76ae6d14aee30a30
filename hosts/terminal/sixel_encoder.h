// Sixel images: the picture format a terminal draws as pixels, in bands six
// pixels high. Used to show the graphics screen in terminals that have it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hosts {

// A pixel that the image leaves as the terminal shows it.
constexpr std::uint8_t kSixelTransparent = 0xFF;

// An image of colour registers: `pixels` holds width x height register
// numbers row by row (or kSixelTransparent); register n has colour
// `colours[n]` as 0xRRGGBB. At most 255 registers.
struct SixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> pixels;
};

// The whole image as one device control string, drawn with its top-left
// pixel at the top-left of the cursor's cell: square pixels, every register
// defined by its colour in percent, then band after band from the top, in
// each band one pass per register that the band uses (in register order),
// runs of four or more equal columns written as a repeat. Transparent pixels
// are not drawn, so what the terminal shows there stays; a band with nothing
// to draw costs one byte.
std::string encode_sixel(const SixelImage& image);

}  // namespace hosts
