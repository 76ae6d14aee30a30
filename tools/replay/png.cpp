/*
 * Turns 0xRRGGBB pixels into a complete PNG byte stream. write_png_rgb builds the body of each
 * chunk in memory, and write_chunk frames it with its length and checksum and sends it to the
 * stream in file order.
 */
#include "tools/replay/png.h"

#include <array>
#include <string>
#include <vector>

namespace replay {

namespace {

// Table-driven CRC; the table is built on the first call. Inverting on entry and exit lets an
// earlier result be passed as crc to carry on over more bytes.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void write_chunk(std::ostream& out, const char* type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunk;
    put32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence the skip of four bytes.
    put32(chunk, crc32(chunk.data() + 4, chunk.size() - 4));
    out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
}

}  // namespace

void write_png_rgb(std::ostream& out, const std::uint32_t* pixels, int width, int height) {
    static const std::uint8_t signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    out.write(reinterpret_cast<const char*>(signature), 8);

    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    write_chunk(out, "IHDR", header);

    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[y * width + x];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }

    // zlib stream of stored deflate blocks, then the Adler-32 of the data.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t offset = 0;
    do {
        // A stored block's length field has 16 bits, so 65535 bytes is its limit: a 640 by 350
        // image makes 672350 raw bytes, ten full blocks and a last one of 17000. Empty data still
        // gets one final block.
        const std::size_t block = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + block == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(block));
        z.push_back(static_cast<std::uint8_t>(block >> 8));
        // The length is repeated as its one's complement, low byte first: 17000 goes out as 68 42,
        // then 97 BD in hex.
        z.push_back(static_cast<std::uint8_t>(~block));
        z.push_back(static_cast<std::uint8_t>(~block >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                 raw.begin() + static_cast<std::ptrdiff_t>(offset + block));
        offset += block;
    } while (offset < raw.size());
    // Reducing at every byte keeps both sums below 65521, so each fits its 16 bits when they are
    // joined.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    write_chunk(out, "IDAT", z);
    write_chunk(out, "IEND", {});
}

}  // namespace replay
