// The changes the console hands its host with every present: what the
// console's calls mark, and that each present starts them afresh.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console_fixture.h"

namespace {

using console::ScreenChanges;
using console::ScreenKind;

// The scripted host that keeps the changes of every present.
class ChangeRecordingHost : public hosts::ScriptedHost {
public:
    void present(const console::Screen& screen, const ScreenChanges& changes) override {
        presented.push_back(changes);
        ScriptedHost::present(screen, changes);
    }
    std::vector<ScreenChanges> presented;
};

struct RecordingConsole {
    ChangeRecordingHost host;
    console::Console console{host};

    // Shows the screen once (which starts the changes afresh), runs `step`,
    // and gives the changes of the next present.
    ScreenChanges changes_of(const std::function<void(console::Console&)>& step) {
        console.present();
        step(console);
        console.present();
        return host.presented.back();
    }
};

TEST(ScreenChanges, TheFirstPresentHasTheWholeFrameAndTheCursor) {
    RecordingConsole c;
    c.console.present();
    const ScreenChanges& first = c.host.presented.at(0);
    EXPECT_TRUE(first.palette);
    EXPECT_TRUE(first.cursorMoved);
    EXPECT_EQ(first.rows.top, 0);
    EXPECT_EQ(first.rows.bottom, 349);
}

TEST(ScreenChanges, APresentWithNothingNewHasNoChanges) {
    RecordingConsole c;
    c.console.print_text("X");
    EXPECT_FALSE(c.changes_of([](console::Console&) {}).any());
}

struct MarkCase {
    const char* name;
    std::function<void(console::Console&)> setup;  // before the first present
    std::function<void(console::Console&)> step;
    int top, bottom;  // expected rows, top > bottom for none
    bool palette;
    bool cursorMoved;
};

class MarksChanges : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarksChanges, AtTheNextPresent) {
    const MarkCase& m = GetParam();
    RecordingConsole c;
    if (m.setup) m.setup(c.console);
    const ScreenChanges changes = c.changes_of(m.step);
    EXPECT_EQ(changes.rows.top, m.top);
    EXPECT_EQ(changes.rows.bottom, m.bottom);
    EXPECT_EQ(changes.palette, m.palette);
    EXPECT_EQ(changes.cursorMoved, m.cursorMoved);
}

void graphics(console::Console& c) { c.set_screen_mode(ScreenKind::Graphics); }

INSTANTIATE_TEST_SUITE_P(
    Console, MarksChanges,
    ::testing::Values(
        // Row 3 of 14-pixel cells is frame rows 28-41; the cursor moved on.
        MarkCase{"text", nullptr, [](console::Console& c) { c.locate(3, 5), c.print_text("AB"); }, 28, 41,
                 false, true},
        // Two rows far apart widen one band over both.
        MarkCase{"two_rows", nullptr,
                 [](console::Console& c) {
                     c.locate(2, 1), c.print_text("A");
                     c.locate(5, 1), c.print_text("B");
                 },
                 14, 69, false, true},
        // Moving the cursor away and back between two presents is no move.
        MarkCase{"cursor_back", nullptr,
                 [](console::Console& c) {
                     c.locate(9, 9);
                     c.locate(1, 1);
                 },
                 0, -1, false, false},
        MarkCase{"palette", nullptr, [](console::Console& c) { c.set_palette(3, 9); }, 0, -1, true, false},
        MarkCase{"reset_palette", nullptr, [](console::Console& c) { c.reset_palette(); }, 0, -1, true,
                 false},
        // The 80x43 screen is 344 rows of 8: the band ends there, not at
        // 349, even after a change on the old screen's last row.
        MarkCase{"text_43", nullptr,
                 [](console::Console& c) {
                     c.locate(25, 1), c.print_text("A");
                     c.set_text_size(80, 43);
                 },
                 0, 343, true, false},
        // A size that is ignored changes nothing.
        MarkCase{"ignored_size", nullptr, [](console::Console& c) { c.set_text_size(80, 30); }, 0, -1, false,
                 false},
        MarkCase{"pixel", graphics, [](console::Console& c) { c.set_pixel(10, 100, 4); }, 100, 100, false,
                 false},
        MarkCase{"pixel_off_surface", graphics, [](console::Console& c) { c.set_pixel(10, 400, 4); }, 0, -1,
                 false, false},
        MarkCase{"line", graphics, [](console::Console& c) { c.draw_line(0, 200, 50, 210, 4); }, 200, 210,
                 false, false},
        // The 43-row screen's row 2 is frame rows 8-15; a scroll marks the
        // whole scrolling region, rows 1-42.
        MarkCase{"scroll_43", [](console::Console& c) { c.set_text_size(80, 43); },
                 [](console::Console& c) { c.locate(42, 1), c.line_end(); }, 0, 335, false, true}),
    [](const ::testing::TestParamInfo<MarkCase>& mark) { return std::string(mark.param.name); });

TEST(ScreenChanges, DrawingOnTheTextScreenTouchesNoPixelsAndMarksNothing) {
    RecordingConsole c;
    const ScreenChanges changes = c.changes_of([](console::Console& console) {
        console.draw_line(0, 0, 100, 100, 15);
        console.draw("C4BM10,10R20");
    });
    EXPECT_TRUE(c.console.screen().pixels.empty());
    EXPECT_TRUE(changes.rows.empty());
}

}  // namespace
