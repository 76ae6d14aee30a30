/*
 * Plays a figure onto a console: std::visit picks the StepDrawer overload for each step's type,
 * and that overload turns the step into console calls. The caller's label colour travels down by
 * reference, so a change made by one label reaches the next.
 */
#include "console/figure.h"

namespace console {

namespace {

// Built afresh for each step, so anything that must outlast a step lives behind these references.
// A type added to FigureStep needs an overload here or std::visit will not compile.
struct StepDrawer {
    Console& console;
    int& labelColour;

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
    void operator()(const PixelLabel& step) const { draw_label(console, step, labelColour); }
    void operator()(const TextLabel& step) const {
        // print_text takes neither attribute nor position, so both are set first; neither is put
        // back afterwards.
        console.set_color(step.attribute);
        console.locate(step.row, step.column);
        console.print_text(step.text, LineEnd::Yes);
    }
    // Gets only the console, so a custom step cannot read or change the label colour.
    void operator()(const CustomStep& step) const { step.draw(console); }
};

}  // namespace

void draw_label(Console& console, const PixelLabel& label, int& labelColour) {
    // Tests presence, not value, so 0 counts as a colour: labels with 14, none and 0 draw in 14,
    // 14 and 0.
    if (label.labelColour) labelColour = *label.labelColour;
    console.draw_pixel_label(label.text, label.at.x, label.at.y, labelColour);
}

void draw_figure(Console& console, const Figure& figure, int& labelColour) {
    for (const FigureStep& step : figure) std::visit(StepDrawer{console, labelColour}, step);
}

}  // namespace console
