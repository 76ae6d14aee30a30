/*
 * Keeps a 24-bit state that seeding partly overwrites and that each drawn value advances, so the
 * same state and order of calls deal the same deck.
 */
#include "console/random.h"

#include <cstring>
#include <utility>

namespace console {

void RandomGenerator::seed(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint32_t high = static_cast<std::uint32_t>(bits >> 48) & 0xFFFF;
    const std::uint32_t next = static_cast<std::uint32_t>(bits >> 32) & 0xFFFF;
    // Bits 0-7 survive, so the next values also depend on the state before seeding.
    state_ = (((high ^ next) & 0xFFFF) << 8) | (state_ & 0xFF);
}

float RandomGenerator::unit() {
    // Wrapping at 32 bits does no harm, because the mask keeps only the low 24.
    state_ = (state_ * 16598013u + 12820163u) & 0xFFFFFF;
    return static_cast<float>(state_) / 16777216.0f;
}

void shuffle_deck(Deck& deck, RandomGenerator& random) {
    const int n = deck.size();
    for (int i = 1; i <= n; ++i) deck[i] = i;
    for (int i = 1; i <= n; ++i) {
        int j = static_cast<int>(random.unit() * static_cast<float>(n)) + 1;
        if (j > n) j = n;  // unit() < 1, but keep the index safe regardless
        std::swap(deck[i], deck[j]);
    }
}

}  // namespace console
