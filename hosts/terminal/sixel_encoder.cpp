#include "hosts/terminal/sixel_encoder.h"

#include <algorithm>

namespace hosts {

namespace {

// A channel 0-255 as the 0-100 that sixel colours are given in.
int percent(std::uint32_t channel) { return static_cast<int>((channel * 200 + 255) / 510); }  // rounded

void append_run(std::string& out, char sixel, int count) {
    if (count >= 4) {
        out += '!';  // repeat: a count, then the sixel
        out += std::to_string(count);
        out += sixel;
    } else {
        out.append(static_cast<std::size_t>(count), sixel);
    }
}

}  // namespace

std::string encode_sixel(const SixelImage& image) {
    // DCS q with transparent background (P2 = 1); raster attributes: pixel
    // aspect 1:1 and the image's size.
    std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(image.width) + ';' + std::to_string(image.height);
    for (std::size_t n = 0; n < image.colours.size(); ++n) {
        const std::uint32_t rgb = image.colours[n];
        out += '#' + std::to_string(n) + ";2;" + std::to_string(percent((rgb >> 16) & 0xFF)) + ';' +
               std::to_string(percent((rgb >> 8) & 0xFF)) + ';' + std::to_string(percent(rgb & 0xFF));
    }

    const std::size_t width = static_cast<std::size_t>(image.width);
    std::vector<std::uint8_t> bits(width);
    std::vector<bool> used(image.colours.size());
    for (int top = 0; top < image.height; top += 6) {
        if (top > 0) out += '-';  // graphics new line: the next band
        const int rows = std::min(6, image.height - top);
        std::fill(used.begin(), used.end(), false);
        for (int k = 0; k < rows; ++k) {
            const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(top + k) * width];
            for (std::size_t x = 0; x < width; ++x) {
                if (row[x] < used.size()) used[row[x]] = true;
            }
        }
        bool firstPass = true;
        for (std::size_t n = 0; n < used.size(); ++n) {
            if (!used[n]) continue;
            std::fill(bits.begin(), bits.end(), 0);
            for (int k = 0; k < rows; ++k) {
                const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(top + k) * width];
                for (std::size_t x = 0; x < width; ++x) {
                    if (row[x] == n) bits[x] = static_cast<std::uint8_t>(bits[x] | (1 << k));
                }
            }
            std::size_t end = width;
            while (end > 0 && bits[end - 1] == 0) --end;  // nothing drawn after the last set column
            if (!firstPass) out += '$';  // graphics carriage return: same band, next register
            firstPass = false;
            out += '#' + std::to_string(n);
            for (std::size_t x = 0; x < end;) {
                std::size_t run = x + 1;
                while (run < end && bits[run] == bits[x]) ++run;
                append_run(out, static_cast<char>('?' + bits[x]), static_cast<int>(run - x));
                x = run;
            }
        }
    }
    out += "\x1b\\";  // ST
    return out;
}

}  // namespace hosts
