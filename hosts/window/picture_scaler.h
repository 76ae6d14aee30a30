// Scales the native frame into the window's pixels, sharp at any scale.
//
// Every source pixel covers a span of scale output pixels (scale >= 1). An
// output pixel wholly inside one source pixel shows it exactly; one that
// straddles the edge between two source pixels shows the two mixed by how
// much of it each covers, so that a source pixel of 1.5 output pixels looks
// 1.5 wide instead of alternately one and two pixels wide (the result of the
// "sharp bilinear" method: whole pixels, and a filter only for the
// fractional rest). The output pixel at each source pixel's centre always
// shows it exactly, so no source column or row ever vanishes, even where a
// source pixel covers less than two output pixels. Below scale 1 (a picture
// smaller than its source) each output pixel shows its nearest source pixel.
//
// Only the part that changed is redone, so a blinking cursor costs a few
// thousand pixels, not the whole window.
#pragma once

#include <cstdint>
#include <vector>

namespace hosts {

struct PixelSpan {
    int first = 0, last = -1;  // inclusive; empty when first > last
    bool empty() const { return first > last; }
};

class PictureScaler {
public:
    // A picture of `width` x `height` output pixels from a source of
    // `sourceWidth` x `sourceHeight`.
    void set_sizes(int width, int height, int sourceWidth, int sourceHeight);

    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the output pixels that show source rows `rows` and source
    // columns `columns` of `source` (sourceWidth pixels a row) into
    // `out` (its picture origin, `outPitch` pixels a row). Returns the output
    // rows and columns written.
    struct Written {
        PixelSpan rows, columns;
    };
    Written scale(const std::uint32_t* source, PixelSpan rows, PixelSpan columns, std::uint32_t* out,
                  int outPitch);

    // What one output row or column shows: source pixel `source`, mixed
    // with the next one by weight/256 (0: exactly `source`).
    struct Tap {
        int source = 0;
        int weight = 0;
        bool operator==(const Tap& o) const { return source == o.source && weight == o.weight; }
    };
    const std::vector<Tap>& column_taps() const { return columnTaps_; }
    const std::vector<Tap>& row_taps() const { return rowTaps_; }

private:
    // Source row `row`, columns x0..x1 of the output, scaled horizontally.
    const std::uint32_t* scaled_line(const std::uint32_t* source, int row, int x0, int x1);

    int width_ = 0, height_ = 0, sourceWidth_ = 0, sourceHeight_ = 0;
    std::vector<Tap> rowTaps_;     // per output row
    std::vector<Tap> columnTaps_;  // per output column
    bool exactColumns_ = false;    // no output column mixes two source columns
    // The last two source rows scaled horizontally within one scale() call.
    std::vector<std::uint32_t> lines_[2];
    int lineRow_[2] = {-1, -1};
};

// The taps of `outputSize` output pixels showing `sourceSize` source pixels.
std::vector<PictureScaler::Tap> scaler_taps(int outputSize, int sourceSize);

// The output pixel that holds the centre of source pixel n.
inline int centre_output(int n, int outputSize, int sourceSize) {
    return static_cast<int>((2LL * n + 1) * outputSize / (2LL * sourceSize));
}

// The source pixel whose span holds the centre of output pixel i.
inline int nearest_source(int i, int outputSize, int sourceSize) {
    return static_cast<int>((2LL * i + 1) * sourceSize / (2LL * outputSize));
}

}  // namespace hosts
