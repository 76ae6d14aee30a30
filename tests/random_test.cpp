#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "console/random.h"

using console::Deck;
using console::RandomGenerator;

TEST(Random, StartStateAndStep) {
    RandomGenerator random;
    EXPECT_EQ(random.state(), 0x050000u);
    const float first = random.unit();
    const std::uint32_t expected = (0x050000u * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFF;
    EXPECT_EQ(random.state(), expected);
    EXPECT_FLOAT_EQ(first, expected / 16777216.0f);
}

TEST(Random, SeedReplacesBits8To23AndKeepsTheLowByte) {
    RandomGenerator random;
    random.set_state(0xABCDEF);
    const double x = 43200.5;  // 12:00:00.50
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint32_t mixed = ((bits >> 48) ^ (bits >> 32)) & 0xFFFF;
    random.seed(x);
    EXPECT_EQ(random.state(), (mixed << 8) | 0xEF);
}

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

TEST(Shuffle, ExchangesEachEntryWithTheDrawnPosition) {
    // Find a state whose next ten values make j = i at every step: the deck
    // must then stay in order. Instead of searching, check the rule directly
    // against a replica of the draws.
    RandomGenerator random, replica;
    random.set_state(0x123456);
    replica.set_state(0x123456);
    Deck deck(10);
    console::shuffle_deck(deck, random);
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 1);
    for (int i = 0; i < 10; ++i) {
        const int j = static_cast<int>(replica.unit() * 10.0f);
        std::swap(expected[i], expected[j]);
    }
    EXPECT_EQ(deck.entries(), expected);
    EXPECT_EQ(random.state(), replica.state()) << "exactly N values are drawn";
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
