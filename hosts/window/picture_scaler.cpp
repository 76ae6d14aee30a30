#include "hosts/window/picture_scaler.h"

#include <algorithm>
#include <cstring>

namespace hosts {

void PictureScaler::set_sizes(int width, int height, int sourceWidth, int sourceHeight) {
    width_ = width, height_ = height, sourceWidth_ = sourceWidth, sourceHeight_ = sourceHeight;
    rowSource_.resize(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) rowSource_[y] = nearest_source(y, height, sourceHeight);
    columnSource_.resize(static_cast<std::size_t>(std::max(width, 0)));
    for (int x = 0; x < width; ++x) columnSource_[x] = nearest_source(x, width, sourceWidth);
    factor_ = (sourceWidth > 0 && width % sourceWidth == 0) ? width / sourceWidth : 0;
}

PictureScaler::Written PictureScaler::scale(const std::uint32_t* source, PixelSpan rows, PixelSpan columns,
                                            std::uint32_t* out, int outPitch) const {
    Written written;
    if (rows.empty() || columns.empty() || width_ <= 0 || height_ <= 0) return written;
    // Output columns showing the source columns: the mapping is monotonic,
    // so they form one run.
    const auto firstColumn = std::lower_bound(columnSource_.begin(), columnSource_.end(), columns.first);
    const auto endColumn = std::upper_bound(columnSource_.begin(), columnSource_.end(), columns.last);
    const auto firstRow = std::lower_bound(rowSource_.begin(), rowSource_.end(), rows.first);
    const auto endRow = std::upper_bound(rowSource_.begin(), rowSource_.end(), rows.last);
    if (firstColumn >= endColumn || firstRow >= endRow) return written;
    const int x0 = static_cast<int>(firstColumn - columnSource_.begin());
    const int x1 = static_cast<int>(endColumn - columnSource_.begin()) - 1;
    const int y0 = static_cast<int>(firstRow - rowSource_.begin());
    const int y1 = static_cast<int>(endRow - rowSource_.begin()) - 1;

    const std::size_t runBytes = static_cast<std::size_t>(x1 - x0 + 1) * sizeof(std::uint32_t);
    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        if (y > y0 && rowSource_[y] == rowSource_[y - 1]) {
            // The same source row as the line above: copy it.
            std::memcpy(line + x0, line - outPitch + x0, runBytes);
            continue;
        }
        const std::uint32_t* in = source + static_cast<std::ptrdiff_t>(rowSource_[y]) * sourceWidth_;
        if (factor_ == 2) {
            for (int x = x0; x <= x1; ++x) line[x] = in[x >> 1];
        } else if (factor_ > 0) {
            for (int x = x0; x <= x1; ++x) line[x] = in[x / factor_];
        } else {
            for (int x = x0; x <= x1; ++x) line[x] = in[columnSource_[x]];
        }
    }
    written.rows = {y0, y1};
    written.columns = {x0, x1};
    return written;
}

}  // namespace hosts
