// The bolt ring of the circular-plate problem, drawn from its angles.
#include <cmath>

#include "triangles/problems.h"

namespace triangles {

// Ten bolts, 36 degrees apart, on a ring of radius 50 around (320, 160),
// squashed to 38 vertically; the eleventh step lands on the first bolt again.
// Worked in single precision with 3.1416 for pi, so the squares sit exactly
// where they always have.
void draw_bolt_ring(console::Console& console) {
    for (int degrees = 0; degrees <= 360; degrees += 36) {
        const float radians = static_cast<float>(degrees) * 3.1416f / 180.0f;
        const float x = 50.0f * std::cos(radians) + 320.0f;
        const float y = 160.0f - 38.0f * std::sin(radians);
        // The pixel puts the pen on the bolt and makes 14 the drawing
        // colour; the square's lower-right corner is the bolt point.
        console.set_pixel(x, y, 14);
        console.draw("U3L3D3R3");
    }
}

}  // namespace triangles
