// The circle drill through the replay tool, as outside checks see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/circles/routes.h"
#include "tests/replay_runner.h"

namespace {

using namespace circles_testing;

// Standard output of replay with the given (shell-quoted) arguments.
std::vector<std::string> replay_lines(const std::string& arguments) {
    return testing_support::split_lines(testing_support::run_replay("circles " + arguments).out);
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(CirclesReplay, MenuAsTextAndState) {
    const auto text = replay_lines("--text -");
    ASSERT_EQ(text.size(), 25u);
    EXPECT_EQ(text[2].substr(29, 19), "GEOMETRY OF CIRCLES");
    EXPECT_EQ(text[5].substr(19, 23), "TYPE IN SELECTION (1-4)");
    const auto state = replay_lines("--state -");
    EXPECT_TRUE(has_line(state, "screen graphics"));
    EXPECT_TRUE(has_line(state, "caps-lock on"));
    EXPECT_TRUE(has_line(state, "palette 56 1 2 3 4 5 20 7 56 57 58 59 60 61 62 63"));
    EXPECT_TRUE(has_line(state, "ended no"));
    EXPECT_TRUE(has_line(replay_lines("--keys 4 --state -"), "ended yes"));
}

TEST(CirclesReplay, PixelsOfAProblemScreen) {
    // The first arc length problem after start-up, pixel for pixel.
    const auto pixels = replay_lines("--keys 3 --pixels -");
    ASSERT_EQ(pixels.size(), 350u);
    const console::Screen want =
        section_screen(Section::ArcLength, {first_order().front()}, Stage::Prompted).screen();
    int wrongRows = 0;
    for (int y = 0; y < 350; ++y) {
        std::string row;
        // The dump writes its hex digits in lower case.
        for (int x = 0; x < 640; ++x) row.push_back("0123456789abcdef"[want.pixel(x, y) & 15]);
        if (pixels[static_cast<std::size_t>(y)] != row) ++wrongRows;
    }
    EXPECT_EQ(wrongRows, 0);
}

}  // namespace
