// Oblique triangles: the law of sines and the law of cosines, drilled with
// ten figure problems in which the student types the value hidden behind "?".
#pragma once

#include "console/console.h"

namespace triangles {

void run_triangles(console::Console& console);

}  // namespace triangles
