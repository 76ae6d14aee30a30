// Whole figures of the drills drawn through the graphics primitives and
// compared with pixel maps from a separate rendering of the same rules
// (tests/fixtures/make_figure_fixtures.py). The text the programs print into
// cells beside these figures is left out; it never overlaps their pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/graphics.h"
#include "tests/pixel_art.h"

namespace {

using console::Arc;
using console::Screen;
using testing_support::graphics_screen;
using testing_support::hex_digit;

// The expected pixels of one box on the screen: left and top place its upper left corner, and each
// row holds one hex digit per pixel, the pixel's attribute.
struct PixelMap {
    int left = 0;
    int top = 0;
    std::vector<std::string> rows;
};

// Blank lines and lines starting with "#" are skipped. The first other line must read "at", left,
// top; lines before it are dropped, and those after it are pixel rows. A file that cannot be
// opened gives a map without rows, which expect_matches() reports.
PixelMap read_map(const std::string& name) {
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name);
    PixelMap map;
    std::string line;
    bool placed = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!placed) {
            std::istringstream at(line);
            std::string word;
            at >> word >> map.left >> map.top;
            placed = word == "at";
            continue;
        }
        map.rows.push_back(line);
    }
    return map;
}

// Every pixel of the map's box as the map has it, and nothing drawn outside.
void expect_matches(const Screen& s, const std::string& name) {
    const PixelMap map = read_map(name);
    ASSERT_FALSE(map.rows.empty()) << "no pixel map in " << name;
    // The first row sets the width for the whole box, so a map row of another length shows up as a
    // mismatch.
    const int width = static_cast<int>(map.rows.front().size());
    const int height = static_cast<int>(map.rows.size());
    int wrongRows = 0;
    for (int r = 0; r < height; ++r) {
        std::string drawn;
        for (int x = map.left; x < map.left + width; ++x) drawn.push_back(hex_digit(s.pixel(x, map.top + r)));
        // The count goes up only for rows that differ. Five are printed in full and the rest
        // merely counted, so a shifted figure does not flood the output.
        if (drawn != map.rows[r] && ++wrongRows <= 5) {
            ADD_FAILURE() << name << ", pixel row " << map.top + r << " from x " << map.left
                          << "\n  drawn    " << drawn << "\n  expected " << map.rows[r];
        }
    }
    EXPECT_EQ(wrongRows, 0) << name;
    for (int y = 0; y < console::kPixelHeight; ++y) {
        for (int x = 0; x < console::kPixelWidth; ++x) {
            const bool inside = x >= map.left && x < map.left + width && y >= map.top && y < map.top + height;
            if (!inside && s.pixel(x, y) != 0) {
                ADD_FAILURE() << name << ": pixel " << x << "," << y << " drawn outside the map";
                // One stray pixel is enough to fail, so the scan stops at the first.
                return;
            }
        }
    }
}

TEST(FigureFixtures, CirclesPropositionsIntroFigure) {
    Screen s = graphics_screen();
    // Swapping the two angles gives the other part of the circle, so the arcs in 15 and 12 close
    // it between them. Radii 45 and 44 make the outline two pixels thick.
    console::draw_circle(s, 320, 40, 45, 15, Arc{1.9f, 0.4f});
    console::draw_circle(s, 320, 40, 44, 15, Arc{1.9f, 0.4f});
    console::draw_circle(s, 320, 40, 45, 12, Arc{0.4f, 1.9f});
    console::draw_circle(s, 320, 40, 44, 12, Arc{0.4f, 1.9f});
    console::draw(s, "C15BM306,12M+52,+15C10BM275,40R90C14BM320,40D32");
    console::draw(s, "C12BM385,8L30G5");
    console::draw(s, "C15BM345,23F12R65");
    console::draw(s, "C10BM262,23R25F15");
    console::draw(s, "C14BM262,51R50F3");
    console::draw(s, "C11BM270,73R100 E5");
    expect_matches(s, "circles_intro_figure.txt");
    EXPECT_EQ(s.drawingColour, 11);
    // The last string moves to 270,73, draws 100 to the right and then 5 diagonally up and right,
    // ending at 375,68.
    EXPECT_EQ(s.pen.x, 375);
    EXPECT_EQ(s.pen.y, 68);
}

TEST(FigureFixtures, TrianglesLawsHeader) {
    Screen s = graphics_screen();
    // "N" returns the pen to the apex at 285,10 after the left side. The right side then ends at
    // 360,40, and the base runs 120 back to 240,40.
    console::draw(s, "C15BM285,10NM-45,+30M+75,+30L120");
    int x = console::draw_pixel_label(s, "A        B", 255, 32, 14);
    // The label returns the x behind its last character: ten characters, blanks included, of 8
    // pixels each.
    EXPECT_EQ(x, 255 + 8 * 10);
    console::draw_pixel_label(s, "C", 280, 15, 14);
    console::draw_pixel_label(s, "b         a", 249, 20, 12);
    console::draw_pixel_label(s, "c", 288, 41, 12);
    console::draw_pixel_label(s, "a        b        c", 14, 30, 14);
    console::draw_pixel_label(s, "SIN(A)   SIN(B)   SIN(C)", 1, 44, 14);
    // Three bars of 42 with gaps of 30 start at x = 1, 73 and 145. That step of 72 is nine
    // characters of 8 pixels, the spacing of the letters above and below.
    console::draw(s, "C14BM1,40R42BR30R42BR30R42");
    x = console::draw_pixel_label(s, "=        =", 52, 37, 14);
    EXPECT_EQ(x, 52 + 8 * 10);
    expect_matches(s, "triangles_laws_header.txt");
    EXPECT_EQ(s.drawingColour, 14);
}

}  // namespace
