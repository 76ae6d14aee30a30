// The scripted host: keys from a key script and a virtual clock that moves
// only while the program waits for the keyboard. Tests and the replay tool
// run the programs on it; nothing here touches a real device.
//
// A key is pressed as soon as the program waits, unless a wait stands before
// it in the script: then it is pressed once the program has spent that much
// more time waiting, counted across its waits. When the keys are used up the
// final wait is allowed to pass and the session stops at the program's next
// wait with ProgramEnd(ScriptDone).
#pragma once

#include <cstddef>
#include <optional>

#include "console/host.h"
#include "hosts/script/key_script.h"

namespace hosts {

class ScriptedHost : public console::Host {
public:
    // The clock starts at `startHundredths` since midnight (taken modulo a
    // day) and wraps at midnight. The script's waits are those
    // parse_key_script accepts: 0 to kMaxWaitSeconds each, any number of them.
    explicit ScriptedHost(KeyScript script = {}, long startHundredths = 12L * 3600 * 100);

    void present(const console::Screen& screen, const console::ScreenChanges& changes) override;
    std::optional<console::KeyEvent> poll_key() override { return std::nullopt; }
    std::optional<console::KeyEvent> wait_key(std::optional<double> deadline) override;
    double monotonic_seconds() override { return static_cast<double>(days_) * kDaySeconds + intoDay_; }
    long time_of_day_hundredths() override;
    void beep() override { ++beeps_; }

    // More keys at the end of the script (tests that feed a session in steps).
    void add_keys(std::string_view script);

    int beeps() const { return beeps_; }
    int presents() const { return presents_; }
    bool keys_left() const { return next_ < script_.keys.size(); }

private:
    static constexpr double kDaySeconds = 24.0 * 3600;

    // Lets up to `wanted` seconds of waiting pass before the deadline;
    // returns false when the deadline came first.
    bool wait_for(double& wanted, std::optional<double> deadline);
    void advance(double seconds);

    KeyScript script_;
    std::size_t next_ = 0;
    double waitedForNext_ = 0;  // seconds already waited towards the next key
    // The virtual time since the start: whole days, and seconds into the
    // current one. Keeping them apart leaves the time of day exact to the
    // hundredth however many days a script waits, and a 64-bit day count
    // cannot run out for any script that fits in memory.
    long long days_ = 0;
    double intoDay_ = 0;  // 0 to under a day
    long startHundredths_;
    int beeps_ = 0;
    int presents_ = 0;
};

}  // namespace hosts
