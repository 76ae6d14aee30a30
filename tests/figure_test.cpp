// Figures drawn from their steps: each step kind does what its primitive
// does with every field it carries, steps run in order, and pixel labels
// carry the label colour from one label, and one figure, to the next.
#include "console/figure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console_fixture.h"

namespace {

using console::Console;
using console::Figure;
using console::PixelLabel;
using testing_support::ScriptedConsole;

// The base class is built first, so its console exists when the constructor switches it to
// graphics. Each object starts with a fresh screen, which lets two of them be compared.
struct GraphicsConsole : ScriptedConsole {
    GraphicsConsole() { console.set_screen_mode(console::ScreenKind::Graphics); }
};

// The attributes of the pixels that are lit, as one text, row by row.
std::string lit(const console::Screen& screen) {
    // A pixel of attribute 9 in the corner reads "0,0:9 ". Pixels of attribute 0 are left out, so
    // an empty text means that nothing was drawn.
    std::string pixels;
    for (int y = 0; y < console::kPixelHeight; ++y) {
        for (int x = 0; x < console::kPixelWidth; ++x) {
            if (screen.pixel(x, y) != 0)
                pixels += std::to_string(x) + "," + std::to_string(y) + ":" +
                          std::to_string(screen.pixel(x, y)) + " ";
        }
    }
    return pixels;
}

// A plain function, so the same code can serve as the custom step and as the direct call it is
// compared with.
void mark_corner(Console& console) { console.set_pixel(0, 0, 9); }

TEST(Figure, EachStepDrawsWhatItsPrimitiveDrawsWithAllItsFields) {
    // A step and the direct console call that must have the same effect.
    struct Case {
        const char* name;
        console::FigureStep step;
        std::function<void(Console&)> direct;
    };
    // The arc and the dashed box set every field to a value of their own, so a field dropped on
    // the way changes the picture. The full circle and the solid line leave fields out and compare
    // the defaults on both sides.
    const Case cases[] = {
        {"drawing string", console::DrawString{"C12BM100,100R30D10"},
         [](Console& c) { c.draw("C12BM100,100R30D10"); }},
        {"arc with aspect", console::Circle{{300, 150}, 60, 10, console::Arc{0.5f, 2.5f}, 0.41f},
         [](Console& c) {
             c.draw_circle(300, 150, 60, 10, console::Arc{0.5f, 2.5f}, 0.41f);
         }},
        {"full circle", console::Circle{{200, 100}, 30, 15},
         [](Console& c) { c.draw_circle(200, 100, 30, 15); }},
        {"dashed box", console::Line{{50, 60}, {150, 90}, 14, console::kDashedMask, console::LineForm::Box},
         [](Console& c) { c.draw_line(50, 60, 150, 90, 14, console::kDashedMask, console::LineForm::Box); }},
        {"solid line", console::Line{{10, 10}, {90, 40}, 3},
         [](Console& c) { c.draw_line(10, 10, 90, 40, 3); }},
        {"own step", console::CustomStep{mark_corner}, mark_corner},
    };
    for (const Case& c : cases) {
        // Separate consoles keep the pixels, pen and colour of one drawing out of the other, and
        // of the next case.
        GraphicsConsole viaFigure;
        GraphicsConsole direct;
        int labelColour = 14;
        console::draw_figure(viaFigure.console, Figure{c.step}, labelColour);
        c.direct(direct.console);
        // Without this check a case in which both sides draw nothing would pass.
        EXPECT_FALSE(lit(direct.screen()).empty()) << c.name;
        EXPECT_EQ(lit(viaFigure.screen()), lit(direct.screen())) << c.name;
        // The pen and the drawing colour are compared as well as the pixels, because a later
        // drawing string may start from either.
        EXPECT_EQ(viaFigure.screen().pen.x, direct.screen().pen.x) << c.name;
        EXPECT_EQ(viaFigure.screen().pen.y, direct.screen().pen.y) << c.name;
        EXPECT_EQ(viaFigure.screen().drawingColour, direct.screen().drawingColour) << c.name;
    }
}

TEST(Figure, ADrawingStringWithoutAColourDrawsInTheColourTheStepBeforeLeft) {
    GraphicsConsole s;
    int labelColour = 14;
    // The circle leaves colour 10 behind and the string has no "C" command. Its line runs from x =
    // 100 to 104 on row 200, clear of the circle, so the pixel at 102 can only come from the
    // string.
    console::draw_figure(s.console, {console::Circle{{320, 100}, 20, 10}, console::DrawString{"BM100,200R4"}},
                         labelColour);
    EXPECT_EQ(s.screen().pixel(102, 200), 10);
}

TEST(Figure, ALabelWithoutAColourTakesTheOneTheLastLabelSetAcrossFigures) {
    GraphicsConsole s;
    int labelColour = 14;
    // labelColour is passed by reference and holds the colour between calls. The first label
    // changes it from 14 to 12, and the second, having no colour, uses 12.
    console::draw_figure(s.console, {PixelLabel{{100, 50}, "A", 12}, PixelLabel{{200, 50}, "A"}},
                         labelColour);
    EXPECT_EQ(labelColour, 12);
    // A new figure with no colour of its own: 12 must come from the caller's variable, as nothing
    // in this figure sets it.
    console::draw_figure(s.console, {PixelLabel{{300, 50}, "A"}}, labelColour);
    console::draw_label(s.console, PixelLabel{{400, 50}, "A", 5}, labelColour);
    EXPECT_EQ(labelColour, 5);
    // The capital A's top row has pixels at x + 3 and x + 4.
    for (const auto& [x, attribute] : {std::pair{100, 12}, {200, 12}, {300, 12}, {400, 5}}) {
        EXPECT_EQ(s.screen().pixel(x + 3, 50), attribute) << x;
    }
}

TEST(Figure, ATextLabelIsPrintedAtItsCellInItsAttributeWithALineEnd) {
    GraphicsConsole s;
    int labelColour = 14;
    console::draw_figure(s.console, {console::TextLabel{5, 49, 11, "TANGENT"}}, labelColour);
    // The seven letters from column 49 end at column 55.
    EXPECT_EQ(s.row_text(5, 49, 55), "TANGENT");
    EXPECT_EQ(s.screen().cell(5, 49).foreground, 11);
    // The line end moves the cursor to the start of row 6; without it the cursor would stand
    // behind the text at column 56 of row 5.
    EXPECT_EQ(s.cursor(), std::make_pair(6, 1));
}

}  // namespace
