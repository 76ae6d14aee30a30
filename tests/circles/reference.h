// The circle drill's screens are rebuilt with the shared reference picture.
#pragma once

#include "tests/reference_picture.h"

namespace circles_reference {
using reference::Picture;
using reference::pixel_differences;
}  // namespace circles_reference
