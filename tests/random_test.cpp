// The random generator and the deck shuffle against values worked out apart
// from the console's code: tests/fixtures/make_deal_orders.py follows the
// generator's definition step by step and printed the literals pinned here.
#include "console/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using console::Deck;
using console::RandomGenerator;

namespace {

TEST(Random, StartsAt0x050000AndSteps) {
    RandomGenerator random;
    EXPECT_EQ(random.state(), 0x050000u);
    const std::uint32_t draws[] = {0xB49EC3, 0x888E7A, 0x945B55};
    for (const std::uint32_t draw : draws) {
        const float value = random.unit();
        EXPECT_EQ(random.state(), draw);
        // 24 bits fit a single exactly, so the value is the state over 2^24.
        EXPECT_EQ(value, static_cast<float>(draw) / 16777216.0f);
    }
}

// Seeding puts the clock's two high 16-bit words, combined, into bits 8-23
// and keeps the low byte.
struct SeedCase {
    const char* name;
    std::uint32_t before;
    double clock;
    std::uint32_t after;
};

class RandomSeed : public testing::TestWithParam<SeedCase> {};

TEST_P(RandomSeed, ReplacesBits8To23AndKeepsTheLowByte) {
    RandomGenerator random;
    random.set_state(GetParam().before);
    random.seed(GetParam().clock);
    EXPECT_EQ(random.state(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Clocks, RandomSeed,
                         testing::Values(SeedCase{"StartStateAtNoon", 0x050000, 43200.0, 0x58E500},
                                         SeedCase{"LowByteKeptAtHalfPastNoon", 0xABCDEF, 43200.5, 0x58F5EF},
                                         SeedCase{"StartStateAtMidnight", 0x050000, 0.0, 0x000000}),
                         [](const testing::TestParamInfo<SeedCase>& named) { return named.param.name; });

TEST(Random, SameSeedAndLowByteGiveTheSameSequence) {
    RandomGenerator a, b;
    a.seed(1234.56);
    b.seed(1234.56);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.unit(), b.unit());

    RandomGenerator c, d;
    c.set_state(0x000001);
    d.set_state(0x000002);
    c.seed(1234.56);
    d.seed(1234.56);
    EXPECT_NE(c.state(), d.state());
}

// A run of deals from the generator's start state: seeded before every
// shuffle as the drills do, or not at all.
struct DealCase {
    const char* name;
    std::optional<double> clock;
    int shuffles;
    int size;
    std::vector<int> order;  // the deck after the last shuffle
    std::uint32_t stateAfter;
};

class ShuffleDeal : public testing::TestWithParam<DealCase> {};

TEST_P(ShuffleDeal, GivesTheWorkedOutOrderAndDrawsNValues) {
    const DealCase& c = GetParam();
    RandomGenerator random;
    Deck deck(c.size);
    for (int s = 0; s < c.shuffles; ++s) {
        if (c.clock) random.seed(*c.clock);
        console::shuffle_deck(deck, random);
    }
    EXPECT_EQ(deck.entries(), c.order);
    EXPECT_EQ(random.state(), c.stateAfter) << "one value drawn per entry";
}

// Clock values as the clock gives them, in single precision: 12:34:56.78 is
// 45296.78125.
// clang-format off
const DealCase kDeals[] = {
    {"StartState10", std::nullopt, 1, 10, {7, 6, 4, 5, 2, 1, 8, 10, 9, 3}, 0xB58382},
    {"StartState15", std::nullopt, 1, 15, {10, 9, 2, 5, 4, 15, 8, 6, 13, 1, 7, 14, 3, 11, 12}, 0x5FA011},
    {"StartState20", std::nullopt, 1, 20,
     {2, 9, 12, 6, 7, 16, 15, 14, 3, 1, 5, 17, 18, 8, 4, 20, 13, 11, 19, 10}, 0x5D3054},
    {"Noon10", 43200.0, 1, 10, {8, 1, 7, 9, 3, 6, 2, 5, 4, 10}, 0xFDB082},
    {"Noon15", 43200.0, 1, 15, {2, 3, 11, 12, 4, 1, 6, 5, 9, 15, 14, 7, 10, 13, 8}, 0xE0E911},
    {"Noon20", 43200.0, 1, 20,
     {4, 16, 11, 2, 1, 6, 3, 9, 12, 20, 8, 7, 10, 19, 18, 17, 15, 13, 14, 5}, 0xD8E554},
    // The same clock again: only the low byte left by the first shuffle differs.
    {"NoonSecondVisit10", 43200.0, 2, 10, {2, 4, 9, 3, 1, 6, 8, 7, 5, 10}, 0x54E254},
    {"NoonSecondVisit15", 43200.0, 2, 15, {6, 10, 5, 12, 3, 15, 4, 9, 7, 8, 2, 1, 13, 11, 14}, 0x69ABF6},
    {"NoonSecondVisit20", 43200.0, 2, 20,
     {7, 18, 13, 6, 2, 17, 20, 4, 9, 8, 10, 12, 1, 16, 19, 15, 5, 3, 11, 14}, 0x0130E8},
    {"Midnight10", 0.0, 1, 10, {5, 3, 9, 1, 10, 6, 7, 2, 4, 8}, 0x688382},
    {"Midnight20", 0.0, 1, 20,
     {5, 8, 3, 15, 6, 11, 4, 13, 14, 12, 2, 7, 18, 17, 16, 10, 1, 20, 9, 19}, 0x883054},
    {"TwelveThirtyFour10", 45296.78125, 1, 10, {4, 2, 1, 6, 9, 5, 8, 7, 10, 3}, 0x30DA82},
    {"TwelveThirtyFour15", 45296.78125, 1, 15,
     {3, 12, 8, 7, 2, 1, 9, 10, 15, 14, 4, 5, 13, 6, 11}, 0x980B11},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Deals, ShuffleDeal, testing::ValuesIn(kDeals),
                         [](const testing::TestParamInfo<DealCase>& named) { return named.param.name; });

// The draw times N is a single-precision product, so a draw just below a
// whole number can round up to it: 11744051 / 2^24 * 10 is 6.99999988 and
// becomes 7, so entry 1 goes to entry 8, not 7. From state 0xE5B930 that
// draw comes first.
TEST(Shuffle, DrawTimesNIsRoundedToSinglePrecision) {
    RandomGenerator random;
    random.set_state(0xE5B930);
    Deck deck(10);
    console::shuffle_deck(deck, random);
    EXPECT_EQ(deck.entries(), (std::vector<int>{1, 3, 9, 5, 6, 2, 7, 10, 4, 8}));

    random.set_state(0xA5B930);  // 7549747 / 2^24 * 20 = 8.99999976, entry 10
    Deck twenty(20);
    console::shuffle_deck(twenty, random);
    EXPECT_EQ(twenty.entries(),
              (std::vector<int>{2, 5, 12, 7, 9, 1, 17, 14, 8, 16, 6, 18, 3, 13, 15, 4, 20, 11, 10, 19}));
}

TEST(Shuffle, AlwaysAPermutationAndRefilledFromOneToN) {
    RandomGenerator random;
    for (const int n : {10, 15, 20}) {
        Deck deck(n);
        for (int round = 0; round < 50; ++round) {
            console::shuffle_deck(deck, random);
            std::vector<int> sorted = deck.entries();
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], i + 1);
        }
    }
}

}  // namespace
