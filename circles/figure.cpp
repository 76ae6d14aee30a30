// Drawing a figure step by step, and the one way the drill writes a text.
#include <variant>

#include "circles/drill.h"

namespace circles {

namespace {

// One overload for each kind of step; std::visit picks by the type the variant holds, so a new
// kind without an overload here fails to compile.
struct StepDrawer {
    console::Console& console;

    void operator()(const DrawString& step) const { console.draw(step.commands); }
    void operator()(const Circle& step) const {
        console.draw_circle(static_cast<float>(step.centre.x), static_cast<float>(step.centre.y), step.radius,
                            step.attribute, step.arc, step.aspect);
    }
    void operator()(const Line& step) const {
        console.draw_line(static_cast<float>(step.from.x), static_cast<float>(step.from.y),
                          static_cast<float>(step.to.x), static_cast<float>(step.to.y), step.attribute,
                          step.styleMask, step.form);
    }
    // A pixel label carries no colour of its own, so it gets the fixed label attribute.
    void operator()(const PixelLabel& step) const {
        console.draw_pixel_label(step.text, step.at.x, step.at.y, kLabelAttribute);
    }
    void operator()(const TextLabel& step) const {
        console.locate(step.row, step.column);
        console.set_color(step.attribute);
        console.print_text(step.text, console::LineEnd::Yes);
    }
};

}  // namespace

// Order matters: later steps paint over earlier ones, and a draw string that names no colour takes
// the one left before it.
void draw_figure(console::Console& console, const Figure& figure) {
    for (const FigureStep& step : figure) std::visit(StepDrawer{console}, step);
}

// The colour is not restored, so text printed afterwards without its own colour inherits this one.
void print_at(console::Console& console, int row, int column, int attribute, std::string_view text) {
    console.set_color(attribute);
    console.locate(row, column);
    console.print_text(text, console::LineEnd::Yes);
}

}  // namespace circles
