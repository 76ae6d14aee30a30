// The 24-bit linear congruential generator the drills draw their shuffles from.
#pragma once

#include <cstdint>

#include "console/deck.h"

namespace console {

class RandomGenerator {
public:
    // Replaces bits 8-23 of the state with the exclusive or of the two most
    // significant 16-bit words of x as an IEEE double; bits 0-7 stay.
    void seed(double x);
    // Next value in [0, 1).
    float unit();
    std::uint32_t state() const { return state_; }
    void set_state(std::uint32_t state) { state_ = state & 0xFFFFFF; }

private:
    std::uint32_t state_ = 0x050000;
};

// Refills the deck with 1..N and exchanges entry i with entry
// floor(unit * N) + 1 for every i in turn: N values drawn, no seeding.
void shuffle_deck(Deck& deck, RandomGenerator& random);

}  // namespace console
