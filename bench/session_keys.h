// The keys of a whole session, built from a program's own problem table and
// the order its deck deals in, for the session benchmarks.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "hosts/script/scripted_host.h"

namespace bench_support {

// A wrong entry every drill refuses: no stored answer or command reads so.
inline constexpr std::string_view kWrongEntry = "ZZ";

// Keys typed so that exactly the given code page 437 characters appear.
// With Caps Lock on a capital comes from the plain letter key and a small
// letter from the key with Shift; with it off, the other way round.
class SessionKeys {
public:
    explicit SessionKeys(bool capsLock) : capsLock_(capsLock) {}

    // Key-script notation: "{Enter}", "y", "{wait 2}".
    SessionKeys& press(std::string_view script) {
        hosts::parse_key_script(script, script_);
        return *this;
    }
    SessionKeys& type(std::string_view text) {
        for (const char c : text) {
            auto byte = static_cast<unsigned char>(c);
            const bool letter = std::isalpha(byte) != 0;
            bool shift = letter && std::isupper(byte);
            if (letter && capsLock_) {
                byte ^= 0x20;
                shift = !shift;
            }
            script_.keys.push_back({console::KeyEvent::typed(byte, shift), script_.finalWait});
            script_.finalWait = 0;
        }
        return *this;
    }
    SessionKeys& enter(std::string_view text) { return type(text).press("{Enter}"); }

    const hosts::KeyScript& script() const { return script_; }
    std::size_t size() const { return script_.keys.size(); }

private:
    bool capsLock_;
    hosts::KeyScript script_;
};

// How the session answers the problem at 0-based position `index`: right at
// once, right after one wrong entry, or wrong at every attempt so that the
// expected answer is revealed. The three take turns.
enum class Answering { Right, WrongThenRight, AllWrong };

inline Answering answering(int index) { return static_cast<Answering>(index % 3); }

inline void answer(SessionKeys& keys, std::string_view expected, int attempts, Answering how) {
    switch (how) {
        case Answering::Right: keys.enter(expected); break;
        case Answering::WrongThenRight: keys.enter(kWrongEntry).enter(expected); break;
        case Answering::AllWrong:
            for (int attempt = 1; attempt <= attempts; ++attempt) keys.enter(kWrongEntry);
            break;
    }
}

// Deck orders a program deals when nothing moves its clock: it starts at
// noon and the scripted host's clock stands still while keys are at hand.
// Each call of `next` stands for one seed from the clock and one shuffle,
// so repeated shuffles see the generator's state carried on as the program
// sees it.
class NoonDeals {
public:
    explicit NoonDeals(int deckSize) : console_(host_), deck_(deckSize) {}

    std::vector<int> next(bool seedFirst = true) {
        if (seedFirst) console_.seed_random(console_.clock_seconds());
        console_.shuffle_deck(deck_);
        return deck_.entries();
    }

private:
    hosts::ScriptedHost host_;
    console::Console console_;
    console::Deck deck_;
};

}  // namespace bench_support
