// The replay tool from the outside: its command line, exit codes and dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/replay_runner.h"

namespace {

using testing_support::ReplayRun;
constexpr auto replay = testing_support::run_replay;
constexpr auto lines = testing_support::split_lines;

std::string state_value(const std::string& state, const std::string& key) {
    for (const auto& line : lines(state)) {
        if (line.compare(0, key.size() + 1, key + " ") == 0) return line.substr(key.size() + 1);
    }
    return "";
}

}  // namespace

TEST(Replay, EquationsMenuTextAndState) {
    const ReplayRun run = replay("equations --text - --state -");
    ASSERT_EQ(run.status, 0);
    const auto all = lines(run.out);
    ASSERT_GE(all.size(), 25u);
    EXPECT_EQ(all[1].substr(26, 26), "EQUATIONS WITH ONE UNKNOWN");
    EXPECT_EQ(all[4].substr(26, 27), "ENTER YOUR SELECTION (1-4) ");
    EXPECT_EQ(all[2].substr(24, 3 * 3), "═══") << "UTF-8 of code page 437";
    const std::string state = run.out.substr(run.out.find("screen "));
    EXPECT_EQ(state_value(state, "cursor"), "5 54");
    EXPECT_EQ(state_value(state, "palette"), "49 63 36 18 4 5 20 7 56 57 58 59 60 61 62 63");
    EXPECT_EQ(state_value(state, "caps-lock"), "on");
    EXPECT_EQ(state_value(state, "ended"), "no");
    EXPECT_EQ(state_value(state, "clock"), "12:00:00.00");
    EXPECT_EQ(state_value(state, "size"), "80x25");
}

TEST(Replay, EchoPauseAndHelpScreen) {
    const ReplayRun echo = replay("equations --keys 2 --text -");
    ASSERT_EQ(echo.status, 0);
    EXPECT_EQ(lines(echo.out)[4].substr(26, 30), "ENTER YOUR SELECTION (1-4)  2 ");

    const ReplayRun help = replay("equations --keys '2{wait 1.5}' --text - --state -");
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(lines(help.out)[3].substr(32, 15), "X²  BECOMES X2");
    EXPECT_EQ(state_value(help.out, "clock"), "12:00:01.50");
}

TEST(Replay, ExitRestoresThePalette) {
    const ReplayRun run = replay("equations --keys '4{wait 2}' --attrs - --state -");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(state_value(run.out, "ended"), "yes");
    EXPECT_EQ(state_value(run.out, "palette"), "0 1 2 3 4 5 20 7 56 57 58 59 60 61 62 63");
    EXPECT_EQ(state_value(run.out, "colour"), "7 0");
    const auto all = lines(run.out);
    EXPECT_EQ(all[0].size(), 240u);
}

TEST(Replay, UsageErrorsExitWith2) {
    EXPECT_EQ(replay("").status, 2);
    EXPECT_EQ(replay("chess").status, 2);
    EXPECT_EQ(replay("equations --keys '{Bogus}'").status, 2);
    EXPECT_EQ(replay("equations --keys '{wait x}'").status, 2);
    EXPECT_EQ(replay("equations --clock 25:00:00.00").status, 2);
    EXPECT_EQ(replay("equations --frobnicate 1").status, 2);
    EXPECT_EQ(replay("equations --pixels -").status, 2) << "text screen has no pixels";
}

TEST(Replay, PngHasTheNativeSize) {
    const ReplayRun run = replay("equations --png -");
    ASSERT_EQ(run.status, 0);
    ASSERT_GT(run.out.size(), 24u);
    EXPECT_EQ(run.out.substr(1, 3), "PNG");
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(run.out[at]) << 24) | (static_cast<unsigned char>(run.out[at + 1]) << 16) |
               (static_cast<unsigned char>(run.out[at + 2]) << 8) | static_cast<unsigned char>(run.out[at + 3]);
    };
    EXPECT_EQ(be32(16), 640);
    EXPECT_EQ(be32(20), 350);
}
