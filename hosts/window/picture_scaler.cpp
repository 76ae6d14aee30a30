/*
 * Turns a rectangle of changed source pixels into output pixels through two tables of taps, one
 * per axis, which set_sizes must build before scale can write anything. scale looks up which
 * output pixels read the changed source, scales the source rows they need horizontally into a
 * two-row cache, then copies one such row or mixes two. The cache is keyed by row number alone, so
 * it holds good only within one call.
 */
#include "hosts/window/picture_scaler.h"

#include <algorithm>
#include <cstring>

namespace hosts {

namespace {

// a and b (0xRRGGBB) mixed: b by weight/256, for weights 1..255.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // The weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and stays within
    // 16 bits: blue cannot carry into red. Blue 0 and 255 at weight 128 give 32640 >> 8 = 127.
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    const std::uint32_t green = (((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8) & 0x00FF00;
    return redBlue | green;
}

}  // namespace

std::vector<PictureScaler::Tap> scaler_taps(int outputSize, int sourceSize) {
    std::vector<PictureScaler::Tap> taps(static_cast<std::size_t>(std::max(outputSize, 0)));
    if (sourceSize <= 0) return taps;
    const long long out = outputSize, src = sourceSize;
    for (int i = 0; i < outputSize; ++i) {
        PictureScaler::Tap& tap = taps[i];
        if (out < src) {
            tap.source = nearest_source(i, outputSize, sourceSize);
            continue;
        }
        // In units where an output pixel is `src` long and a source pixel
        // `out`: output pixel i spans [i*src, (i+1)*src).
        const int a = static_cast<int>(i * src / out);
        tap.source = a;
        // With 3 output pixels from 2 source pixels, output 1 spans [2, 4) and the edge lies at 3:
        // weight (1 * 256 + 1) / 2 = 128.
        const long long edge = (a + 1) * out;
        const long long end = (i + 1) * src;
        if (end <= edge || a + 1 >= sourceSize) continue;  // wholly inside source pixel a
        // With 4 outputs from 3 sources, output 2 straddles sources 1 and 2 but holds the centre
        // of 1, so it stays pure.
        if (i == centre_output(a, outputSize, sourceSize)) continue;
        if (i == centre_output(a + 1, outputSize, sourceSize)) {
            tap.source = a + 1;
            continue;
        }
        const int weight = static_cast<int>(((end - edge) * 256 + src / 2) / src);
        // Rounding can reach 256 in large sources: 639 of 640 units give (639 * 256 + 320) / 640 =
        // 256, which is simply the next source pixel.
        if (weight >= 256) {
            tap.source = a + 1;
        } else {
            tap.weight = weight;
        }
    }
    return taps;
}

void PictureScaler::set_sizes(int width, int height, int sourceWidth, int sourceHeight) {
    width_ = width, height_ = height, sourceWidth_ = sourceWidth, sourceHeight_ = sourceHeight;
    rowTaps_ = scaler_taps(height, sourceHeight);
    columnTaps_ = scaler_taps(width, sourceWidth);
    exactColumns_ =
        std::none_of(columnTaps_.begin(), columnTaps_.end(), [](const Tap& t) { return t.weight > 0; });
    for (auto& line : lines_) line.assign(static_cast<std::size_t>(std::max(width, 0)), 0);
}

const std::uint32_t* PictureScaler::scaled_line(const std::uint32_t* source, int row, int x0, int x1) {
    // Neighbouring rows differ in their lowest bit, so fetching row + 1 leaves the line just
    // returned for row intact.
    const int slot = row & 1;
    std::uint32_t* line = lines_[slot].data();
    if (lineRow_[slot] == row) return line;
    lineRow_[slot] = row;
    const std::uint32_t* in = source + static_cast<std::ptrdiff_t>(row) * sourceWidth_;
    const Tap* taps = columnTaps_.data();
    if (exactColumns_) {
        for (int x = x0; x <= x1; ++x) line[x] = in[taps[x].source];
        return line;
    }
    for (int x = x0; x <= x1; ++x) {
        const Tap tap = taps[x];
        // An unmixed tap must not touch the next source pixel: at the last column there is none.
        line[x] = tap.weight == 0
                      ? in[tap.source]
                      : mix(in[tap.source], in[tap.source + 1], static_cast<std::uint32_t>(tap.weight));
    }
    return line;
}

namespace {

// The output pixels whose taps read source pixels first..last: taps are in
// source order, so they form one run.
PixelSpan output_span(const std::vector<PictureScaler::Tap>& taps, PixelSpan source) {
    // A mixed tap also reads the next source pixel. For taps 0, 0 mixed with 1, and 1, a change in
    // source pixel 1 yields outputs 1..2.
    const auto reaches = [](const PictureScaler::Tap& tap, int s) {
        return tap.source + (tap.weight > 0) < s;
    };
    const auto starts = [](int s, const PictureScaler::Tap& tap) { return s < tap.source; };
    const auto first = std::lower_bound(taps.begin(), taps.end(), source.first, reaches);
    const auto end = std::upper_bound(taps.begin(), taps.end(), source.last, starts);
    return {static_cast<int>(first - taps.begin()), static_cast<int>(end - taps.begin()) - 1};
}

}  // namespace

PictureScaler::Written PictureScaler::scale(const std::uint32_t* source, PixelSpan rows, PixelSpan columns,
                                            std::uint32_t* out, int outPitch) {
    Written written;
    if (rows.empty() || columns.empty() || width_ <= 0 || height_ <= 0) return written;
    const PixelSpan xs = output_span(columnTaps_, columns);
    const PixelSpan ys = output_span(rowTaps_, rows);
    // Below scale 1 a source pixel may show nowhere: 2 outputs from 4 sources read only 1 and 3,
    // so a change in 0 writes nothing.
    if (xs.empty() || ys.empty()) return written;
    const int x0 = xs.first, x1 = xs.last;
    lineRow_[0] = lineRow_[1] = -1;  // the source may have changed since the last call

    const std::size_t runBytes = static_cast<std::size_t>(x1 - x0 + 1) * sizeof(std::uint32_t);
    for (int y = ys.first; y <= ys.last; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        const Tap tap = rowTaps_[y];
        if (tap.weight == 0) {
            // From the scaled source row, still in the cache, rather than
            // from the line above, which may not be.
            std::memcpy(line + x0, scaled_line(source, tap.source, x0, x1) + x0, runBytes);
            continue;
        }
        const std::uint32_t* upper = scaled_line(source, tap.source, x0, x1);
        const std::uint32_t* lower = scaled_line(source, tap.source + 1, x0, x1);
        const auto weight = static_cast<std::uint32_t>(tap.weight);
        for (int x = x0; x <= x1; ++x) line[x] = mix(upper[x], lower[x], weight);
    }
    written.rows = ys;
    written.columns = xs;
    return written;
}

}  // namespace hosts
