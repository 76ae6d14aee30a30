// Drawing a problem's figure step by step.
#include <cmath>

#include "triangles/drill.h"

namespace triangles {

namespace {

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

struct StepDrawer {
    console::Console& console;
    DrillState& state;

    void operator()(const DrawString& step) const { console.draw(step.commands); }
    void operator()(const Line& step) const {
        console.draw_line(static_cast<float>(step.from.x), static_cast<float>(step.from.y),
                          static_cast<float>(step.to.x), static_cast<float>(step.to.y), step.attribute,
                          step.styleMask);
    }
    void operator()(const Circle& step) const {
        console.draw_circle(static_cast<float>(step.centre.x), static_cast<float>(step.centre.y), step.radius,
                            step.attribute);
    }
    void operator()(const PixelLabel& step) const { draw_label(console, state, step); }
    void operator()(const TextAt& step) const {
        console.set_color(step.attribute);
        console.locate(step.row, step.column);
        console.print_text(step.text, console::LineEnd::Yes);
    }
    void operator()(const BoltRing&) const { draw_bolt_ring(console); }
};

}  // namespace

void draw_figure(console::Console& console, DrillState& state, const std::vector<FigureStep>& figure) {
    for (const FigureStep& step : figure) std::visit(StepDrawer{console, state}, step);
}

}  // namespace triangles
