// The window's beep on SDL's dummy audio driver, which plays nothing but
// takes queued audio at the pace of a real device: a burst of beeps, as a
// held key or a stream of typing into a full line gives, leaves at most one
// tone queued, so sound and memory stay bounded.
#include "hosts/window/beeper.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct BurstCase {
    const char* name;
    int beeps;
    double secondsApart;
};

TEST(Beeper, BurstOfBeepsQueuesAtMostOneTone) {
#ifdef _WIN32
    _putenv_s("SDL_AUDIODRIVER", "dummy");
#else
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
#endif
    const BurstCase cases[] = {
        {"typing into a full line", 10000, 0.0},
        {"a held key's repeats over 5 s", 160, 1.0 / 32},
        {"beeps just apart", 100, 0.001},
    };
    double now = 0;
    for (const BurstCase& c : cases) {
        hosts::Beeper beeper;
        for (int i = 0; i < c.beeps; ++i) {
            beeper.beep(now);
            now += c.secondsApart;
        }
        if (!beeper.busy_until()) GTEST_SKIP() << "no dummy audio driver";
        EXPECT_LE(beeper.queued_seconds(), hosts::Beeper::kToneSeconds) << c.name;
        EXPECT_GT(beeper.queued_seconds(), 0.0) << c.name;
        now += 1;
    }
}

}  // namespace
