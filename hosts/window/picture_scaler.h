// Scales the native frame into the window's pixels: every output row and
// column shows its nearest source row and column (pixel centres), which at
// the default size is exactly two columns per source column. Only the part
// that changed is redone, so a blinking cursor costs a few thousand pixels,
// not the whole window.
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
                  int outPitch) const;

private:
    int width_ = 0, height_ = 0, sourceWidth_ = 0, sourceHeight_ = 0;
    std::vector<int> rowSource_;     // per output row
    std::vector<int> columnSource_;  // per output column
    int factor_ = 0;                 // whole horizontal factor, 0 when there is none
};

// The nearest source index of output index i, for pixel centres.
inline int nearest_source(int i, int outputSize, int sourceSize) {
    return static_cast<int>((2L * i + 1) * sourceSize / (2L * outputSize));
}

}  // namespace hosts
