// The triangle drill's screens rebuilt pixel by pixel in the plainest way:
// lines by their closed-form rule, circles by the midpoint walk, labels
// from the ROM font and text cells from the 8x14 font. The figures are
// given as the segments their drawing strings trace, worked out by hand, so
// a screen of the program can be compared with one made without the
// console's drawing code.
#pragma once

#include "tests/reference_picture.h"

namespace triangles_reference {
using reference::Picture;
using reference::pixel_differences;
}  // namespace triangles_reference
