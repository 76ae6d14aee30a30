/*
 * Feeds scripted keys to a console and checks what read_key, pause and clock_seconds make of them.
 * Time comes from the scripted host, whose clock moves on with the waits, so a pause of minutes
 * costs no real time. Both calls share one key queue: a key that ends a pause is still there for
 * the next read_key. Ctrl+C and the end of the script leave either call as a ProgramEnd exception
 * that carries the reason.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"

using console::ProgramEnd;
using testing_support::ScriptedConsole;

TEST(ReadKey, CharactersCodesAndCapsLock) {
    // The reads below must follow the order of this script. Keys that queue nothing, such as
    // Shift, Page Up and Caps Lock, have no read of their own.
    ScriptedConsole s("aA{Enter}{Backspace}{Esc}{Left}{F3}{Alt+X}{Shift}{PageUp}7{CapsLock}aA{CapsLock}a");
    auto& c = s.console;
    EXPECT_EQ(c.read_key(), "a");
    EXPECT_EQ(c.read_key(), "A");
    EXPECT_EQ(c.read_key(), "\r");
    EXPECT_EQ(c.read_key(), "\b");
    EXPECT_EQ(c.read_key(), "\x1b");
    EXPECT_EQ(c.read_key(), console::kNoCharacter);  // cursor key
    EXPECT_EQ(c.read_key(), console::kNoCharacter);  // function key
    EXPECT_EQ(c.read_key(), console::kNoCharacter);  // Alt combination
    EXPECT_EQ(c.read_key(), "7") << "Shift alone and Page Up queue nothing";
    EXPECT_EQ(c.read_key(), "A") << "Caps Lock on: the plain key gives the capital";
    EXPECT_EQ(c.read_key(), "a") << "and Shift the small letter";
    EXPECT_EQ(c.read_key(), "a");
}

// Caps Lock swaps case rather than forcing capitals, so a typed N comes back small.
TEST(ReadKey, CapsLockOnFromTheProgram) {
    ScriptedConsole s("nN");
    s.console.caps_lock_on();
    EXPECT_EQ(s.console.read_key(), "N");
    EXPECT_EQ(s.console.read_key(), "n");
}

TEST(ReadKey, StopsTheSessionWhenTheScriptRunsOut) {
    ScriptedConsole s("x");
    EXPECT_EQ(s.console.read_key(), "x");
    try {
        s.console.read_key();
        // Reached only if read_key returned instead of throwing; without it a missing exception
        // would pass unnoticed.
        FAIL() << "expected the session to stop";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason(), ProgramEnd::Reason::ScriptDone);
    }
}

// Ctrl+C is not handed to the caller as a character.
TEST(ReadKey, CtrlCEndsTheProgram) {
    ScriptedConsole s("{Ctrl+C}");
    try {
        s.console.read_key();
        FAIL();
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason(), ProgramEnd::Reason::Break);
    }
}

TEST(Pause, CountsTimerTicks) {
    // 1 s is 18 ticks, 2 s is 36 ticks.
    for (const auto& [seconds, ticks] : {std::pair{1, 18}, {2, 36}, {3, 55}}) {
        // The key comes long after the longest pause, so only the timer can end it. A tick lasts
        // 65536 / 1193182 s, about 0.055 s, and the count is rounded to the nearest: 3 s is 54.6
        // ticks, hence 55.
        ScriptedConsole s("{wait 100}x");
        s.console.pause(seconds);
        EXPECT_NEAR(s.host.monotonic_seconds(), ticks * 65536.0 / 1193182.0, 1e-9) << seconds;
    }
}

TEST(Pause, AKeyEndsItEarlyAndStaysQueued) {
    ScriptedConsole s("{wait 0.5}Y");
    s.console.pause(2);
    EXPECT_NEAR(s.host.monotonic_seconds(), 0.5, 1e-9);
    EXPECT_EQ(s.console.read_key(), "Y");
    EXPECT_NEAR(s.host.monotonic_seconds(), 0.5, 1e-9) << "no further wait";
}

TEST(Pause, ModifierAloneEndsItWithoutQueueingAnything) {
    ScriptedConsole s("{wait 0.3}{Shift}{wait 5}q");
    s.console.pause(2);
    EXPECT_NEAR(s.host.monotonic_seconds(), 0.3, 1e-9);
    // The read skips the Shift and waits on until q arrives.
    EXPECT_EQ(s.console.read_key(), "q");
}

// A length of zero means no time limit, not an immediate return.
TEST(Pause, ZeroWaitsForAKeyOnly) {
    ScriptedConsole s("{wait 300}k");
    s.console.pause(0);
    EXPECT_NEAR(s.host.monotonic_seconds(), 300.0, 1e-9);
    EXPECT_EQ(s.console.read_key(), "k");
}

// A real host delivers keys typed while the program was busy through
// poll_key; those are already queued and must not end a pause.
class TypedAheadHost : public hosts::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    std::optional<console::KeyEvent> poll_key() override {
        if (typedAhead.empty()) return std::nullopt;
        // A copy, because erasing the element would leave a reference dangling.
        const auto key = typedAhead.front();
        typedAhead.erase(typedAhead.begin());
        return key;
    }
    std::vector<console::KeyEvent> typedAhead;
};

TEST(Pause, KeysTypedBeforeItBeganDoNotEndIt) {
    TypedAheadHost host(hosts::parse_key_script("{wait 0.7}b"));
    host.typedAhead.push_back(console::KeyEvent::typed('a'));
    console::Console c(host);
    // The pause has to take over the waiting a first and then wait for a new key. The b ends it at
    // 0.7 s, and both are read in the order typed.
    c.pause(0);
    EXPECT_NEAR(host.monotonic_seconds(), 0.7, 1e-9);
    EXPECT_EQ(c.read_key(), "a");
    EXPECT_EQ(c.read_key(), "b");
}

TEST(Clock, SecondsSinceMidnightWithHundredths) {
    // The start time is given in hundredths of a second since midnight: 13:05:07.42 is 47107.42 s.
    // Reading the key then adds the wait of 1.25 s.
    hosts::ScriptedHost host(hosts::parse_key_script("{wait 1.25}x"), ((13 * 60 + 5) * 60 + 7) * 100L + 42);
    console::Console c(host);
    EXPECT_FLOAT_EQ(c.clock_seconds(), 47107.42f);
    c.read_key();
    EXPECT_FLOAT_EQ(c.clock_seconds(), 47108.67f);
}

TEST(Pause, CtrlCEndsTheProgramAtOnce) {
    ScriptedConsole s("{wait 0.2}{Ctrl+C}");
    s.console.locate(3, 1);
    try {
        s.console.pause(2);
        FAIL() << "expected the program to end";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason(), ProgramEnd::Reason::Break);
    }
    // The message is written at the cursor, before the exception leaves pause.
    EXPECT_EQ(s.row_trimmed(3), "*Break*");
}
