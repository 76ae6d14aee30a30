// Key floods: a hundred thousand keys typed while the program draws or
// pauses reach the reads in the order they were typed, none lost, and the
// console holds no more than a bounded number of them at any time; the rest
// wait at the keyboard, as they would in the window system or the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "algebra/algebra.h"
#include "algebra/problems.h"
#include "bench/session_keys.h"
#include "console/console.h"
#include "hosts/script/key_script.h"
#include "triangles/problems.h"
#include "triangles/triangles.h"

namespace {

using console::KeyCode;
using console::KeyEvent;

constexpr std::size_t kFloodKeys = 100000;

// Keys the console may hold at once: its queue's capacity, and the one key
// that ends a pause begun with the queue full.
constexpr std::size_t kHeldKeysBound = 1024 + 1;

// A keyboard under a flood. With `AllAhead` the whole flood is typed the
// moment the program first waits, and lies ahead of it through all its
// drawing and pauses; with `Bursts` a burst more arrives each time the
// program shows a frame, and one during every wait. A pause with nothing
// typed after it began runs out on the monotonic clock; the time of day
// stands at noon, so every shuffle deals as it does at noon.
class FloodHost : public console::Host {
public:
    enum class Arrival { AllAhead, Bursts };

    FloodHost(std::vector<KeyEvent> keys, Arrival arrival, std::size_t burst = 0)
        : keys_(std::move(keys)), arrival_(arrival), burst_(burst) {}

    void present(const console::Screen&, const console::ScreenChanges&) override {
        typed_ = std::min(keys_.size(), typed_ + burst_);
    }
    std::optional<KeyEvent> poll_key() override {
        if (delivered_ < typed_) return keys_[delivered_++];
        return std::nullopt;
    }
    std::optional<KeyEvent> wait_key(std::optional<double> deadline) override {
        if (delivered_ < keys_.size()) {
            typed_ = std::max(typed_, arrival_ == Arrival::AllAhead ? keys_.size() : delivered_ + 1);
            return keys_[delivered_++];
        }
        if (deadline) {
            now_ = std::max(now_, *deadline);
            return std::nullopt;
        }
        throw console::ProgramEnd(console::ProgramEnd::Reason::ScriptDone);
    }
    double monotonic_seconds() override { return now_; }
    long time_of_day_hundredths() override { return 12L * 3600 * 100; }
    void beep() override { ++beeps_; }

    std::size_t delivered() const { return delivered_; }
    std::size_t size() const { return keys_.size(); }
    int beeps() const { return beeps_; }

private:
    std::vector<KeyEvent> keys_;
    Arrival arrival_;
    std::size_t burst_;
    std::size_t typed_ = 0;  // keys pressed so far
    std::size_t delivered_ = 0;
    double now_ = 0;
    int beeps_ = 0;
};

// What the flood types, in the shapes it is read back: a single key for
// read_key, then a line closed by Enter for input_text, over and over. The
// single keys include blanks, commas, quotes and keys without a character;
// the lines hold characters a text item keeps as typed (no blank, comma or
// quote) and stay within the 255 characters of a line.
struct Flood {
    std::vector<KeyEvent> keys;
    std::vector<std::string> expected;  // one entry per read: a key, then a line
};

Flood make_flood(std::size_t keyCount) {
    static const std::string kLineCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*/=()[]<>.:;!?#$%&'^_~|\\@{}";
    Flood flood;
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    while (flood.keys.size() < keyCount) {
        const std::uint32_t pick = next(100);
        if (pick < 5) {
            flood.keys.push_back(KeyEvent::special(KeyCode::Left));
            flood.expected.push_back(console::kNoCharacter);
        } else {
            const auto c = static_cast<std::uint8_t>(' ' + next(95));
            flood.keys.push_back(KeyEvent::typed(c));
            flood.expected.emplace_back(1, static_cast<char>(c));
        }
        std::string line;
        const std::size_t length = next(120);
        for (std::size_t i = 0; i < length; ++i)
            line.push_back(kLineCharacters[next(static_cast<std::uint32_t>(kLineCharacters.size()))]);
        for (const char c : line) flood.keys.push_back(KeyEvent::typed(static_cast<std::uint8_t>(c)));
        flood.keys.push_back(KeyEvent::special(KeyCode::Enter));
        flood.expected.push_back(line);
    }
    return flood;
}

enum class Busy { Drawing, Pausing };

// The program under the flood: it reads the flood back, and between reads
// it draws on the graphics screen and writes a text line, or pauses.
struct Reading {
    std::vector<std::string> reads;
    std::size_t mostHeld = 0;  // keys taken from the keyboard but not yet read
};

Reading read_flood(FloodHost& host, const Flood& flood, Busy busy) {
    console::Console console(host);
    console.set_screen_mode(console::ScreenKind::Graphics);
    Reading reading;
    std::size_t consumed = 0;
    const auto note_held = [&] {
        reading.mostHeld = std::max(reading.mostHeld, host.delivered() - consumed);
    };
    const auto keep_busy = [&](std::size_t i) {
        if (busy == Busy::Pausing) {
            console.pause(i % 3 == 0 ? 1 : 2);
            note_held();
        } else {
            console.draw("BM320,175C" + std::to_string(1 + i % 15) + "U40R40D40L40");
            console.locate(1 + static_cast<int>(i % 18), 1);
            console.print_text("FLOOD", console::LineEnd::Yes);
        }
    };
    console::run_program(console, [&](console::Console& c) {
        for (std::size_t i = 0; i < flood.expected.size(); ++i) {
            keep_busy(i);
            if (i % 2 == 0) {
                reading.reads.push_back(c.read_key());
                consumed += 1;
            } else {
                c.locate(20, 1);
                reading.reads.push_back(c.input_text(""));
                consumed += reading.reads.back().size() + 1;
            }
            note_held();
        }
    });
    return reading;
}

// The first read that differs from what was typed, or the count when all agree.
std::size_t first_difference(const std::vector<std::string>& reads,
                             const std::vector<std::string>& expected) {
    const auto [r, e] = std::mismatch(reads.begin(), reads.end(), expected.begin(), expected.end());
    return static_cast<std::size_t>(r - reads.begin());
}

struct FloodCase {
    const char* name;
    FloodHost::Arrival arrival;
    std::size_t burst;
    Busy busy;
};

void PrintTo(const FloodCase& c, std::ostream* os) { *os << c.name; }

class KeyFlood : public testing::TestWithParam<FloodCase> {};

TEST_P(KeyFlood, EveryKeyArrivesInOrder) {
    const FloodCase& c = GetParam();
    const Flood flood = make_flood(kFloodKeys);
    FloodHost host(flood.keys, c.arrival, c.burst);
    const Reading reading = read_flood(host, flood, c.busy);

    EXPECT_EQ(host.delivered(), host.size());
    ASSERT_EQ(reading.reads.size(), flood.expected.size());
    const std::size_t at = first_difference(reading.reads, flood.expected);
    EXPECT_EQ(at, flood.expected.size()) << "read " << at << " differs from what was typed";
    EXPECT_EQ(host.beeps(), 0);
}

// The console takes keys up to its capacity and leaves the rest with the
// keyboard, so what it holds does not grow with the flood.
TEST_P(KeyFlood, ConsoleHoldsABoundedNumberOfKeys) {
    const FloodCase& c = GetParam();
    const Flood flood = make_flood(kFloodKeys);
    FloodHost host(flood.keys, c.arrival, c.burst);
    const Reading reading = read_flood(host, flood, c.busy);
    ASSERT_EQ(reading.reads.size(), flood.expected.size());
    EXPECT_LE(reading.mostHeld, kHeldKeysBound);
}

INSTANTIATE_TEST_SUITE_P(
    Floods, KeyFlood,
    testing::Values(FloodCase{"TypedAheadWhileDrawing", FloodHost::Arrival::AllAhead, 0, Busy::Drawing},
                    FloodCase{"TypedAheadWhilePausing", FloodHost::Arrival::AllAhead, 0, Busy::Pausing},
                    FloodCase{"BurstsWhileDrawing", FloodHost::Arrival::Bursts, 5000, Busy::Drawing},
                    FloodCase{"BurstsWhilePausing", FloodHost::Arrival::Bursts, 5000, Busy::Pausing}),
    [](const testing::TestParamInfo<FloodCase>& named) { return std::string(named.param.name); });

// Whole drills under a flood: a long session's keys all typed before the
// program has drawn its first screen, or arriving in bursts. A key lost or
// out of its place would put the answers out of step with the problems, so
// the drill ending by its own exit just as the last key is read shows every
// key arrived where it belonged.
std::vector<KeyEvent> events_of(const bench_support::SessionKeys& keys) {
    std::vector<KeyEvent> events;
    for (const hosts::ScriptedKey& key : keys.script().keys) events.push_back(key.event);
    return events;
}

struct DrillFloodCase {
    const char* name;
    FloodHost::Arrival arrival;
    std::size_t burst;
};

void PrintTo(const DrillFloodCase& c, std::ostream* os) { *os << c.name; }

const auto kDrillFloods = testing::Values(DrillFloodCase{"TypedAhead", FloodHost::Arrival::AllAhead, 0},
                                          DrillFloodCase{"Bursts", FloodHost::Arrival::Bursts, 3000});

const auto kDrillFloodName = [](const testing::TestParamInfo<DrillFloodCase>& named) {
    return std::string(named.param.name);
};

template <typename Program>
void expect_drill_finishes(const std::vector<KeyEvent>& keys, const DrillFloodCase& c, Program program) {
    FloodHost host(keys, c.arrival, c.burst);
    console::Console console(host);
    EXPECT_EQ(console::run_program(console, program), console::ProgramEnd::Reason::Finished);
    EXPECT_EQ(host.delivered(), host.size());
}

// Passes of twenty problems, each answered right, right at the second entry
// or wrong three times, until the flood is typed; the last one says "N".
std::vector<KeyEvent> algebra_flood(std::size_t keyCount) {
    bench_support::SessionKeys keys(true);
    keys.press("x");
    bench_support::NoonDeals deals(algebra::kProblemCount);
    for (int index = 0; keys.size() < keyCount;) {
        for (const int number : deals.next()) {
            if (index > 0) keys.type("Y");
            bench_support::answer(keys, algebra::algebra_problem(number).answer, 3,
                                  bench_support::answering(index++));
            if (keys.size() >= keyCount) break;
        }
    }
    keys.type("N");
    return events_of(keys);
}

class AlgebraFlood : public testing::TestWithParam<DrillFloodCase> {};

TEST_P(AlgebraFlood, EveryAnswerLandsOnItsProblem) {
    const std::vector<KeyEvent> keys = algebra_flood(kFloodKeys);
    ASSERT_GE(keys.size(), kFloodKeys);
    expect_drill_finishes(keys, GetParam(), algebra::run_algebra);
}
INSTANTIATE_TEST_SUITE_P(Floods, AlgebraFlood, kDrillFloods, kDrillFloodName);

// The triangles drill draws a figure for every problem and pauses after
// every wrong entry; every tenth problem brings a new header and shuffle.
// Its problems cost far more to draw than the algebra drill's, so a fifth of
// the flood keeps the test quick: still some 2 800 problems, each with its
// figure.
std::vector<KeyEvent> triangles_flood(std::size_t keyCount) {
    bench_support::SessionKeys keys(true);
    bench_support::NoonDeals deals(triangles::kProblemCount);
    for (int index = 0; keys.size() < keyCount;) {
        for (const int number : deals.next()) {
            if (index > 0) keys.type("Y");
            bench_support::answer(keys, triangles::triangle_problem(number).expectedEntry, 3,
                                  bench_support::answering(index++));
            if (keys.size() >= keyCount) break;
        }
    }
    keys.type("N");
    return events_of(keys);
}

class TrianglesFlood : public testing::TestWithParam<DrillFloodCase> {};

TEST_P(TrianglesFlood, EveryAnswerLandsOnItsProblem) {
    const std::vector<KeyEvent> keys = triangles_flood(kFloodKeys / 5);
    expect_drill_finishes(keys, GetParam(), triangles::run_triangles);
}
INSTANTIATE_TEST_SUITE_P(Floods, TrianglesFlood, kDrillFloods, kDrillFloodName);

}  // namespace
