#include "hosts/script/scripted_host.h"

#include <cmath>

#include "console/console.h"

namespace hosts {

namespace {

constexpr long kDayHundredths = 24L * 3600 * 100;

}  // namespace

ScriptedHost::ScriptedHost(KeyScript script, long startHundredths)
    : script_(std::move(script)),
      startHundredths_((startHundredths % kDayHundredths + kDayHundredths) % kDayHundredths) {}

void ScriptedHost::present(const console::Screen& /*screen*/, const console::ScreenChanges& /*changes*/) {
    ++presents_;
}

void ScriptedHost::add_keys(std::string_view script) { parse_key_script(script, script_); }

// The small allowance keeps 1.5 s from reading as 1.49 s after sums of
// inexact decimals.
long ScriptedHost::time_of_day_hundredths() {
    const long elapsed = static_cast<long>(std::floor(intoDay_ * 100.0 + 1e-6));
    return (startHundredths_ + elapsed) % kDayHundredths;
}

void ScriptedHost::advance(double seconds) {
    intoDay_ += seconds;
    if (intoDay_ < kDaySeconds) return;
    // Waits of a day at most, but many may stand before one key. Both steps
    // are exact: the remainder, and the whole days it leaves.
    const double rest = std::fmod(intoDay_, kDaySeconds);
    days_ += static_cast<long long>((intoDay_ - rest) / kDaySeconds);
    intoDay_ = rest;
}

bool ScriptedHost::wait_for(double& wanted, std::optional<double> deadline) {
    if (deadline) {
        const double left = *deadline - monotonic_seconds();
        if (wanted > left) {
            const double step = std::max(0.0, left);
            wanted -= step;
            advance(step);
            return false;
        }
    }
    advance(wanted);
    wanted = 0;
    return true;
}

std::optional<console::KeyEvent> ScriptedHost::wait_key(std::optional<double> deadline) {
    if (next_ < script_.keys.size()) {
        const ScriptedKey& key = script_.keys[next_];
        double remaining = key.waitBefore - waitedForNext_;
        const double before = remaining;
        if (!wait_for(remaining, deadline)) {
            waitedForNext_ += before - remaining;
            return std::nullopt;
        }
        ++next_;
        waitedForNext_ = 0;
        return key.event;
    }
    if (!wait_for(script_.finalWait, deadline)) return std::nullopt;
    throw console::ProgramEnd(console::ProgramEnd::Reason::ScriptDone);
}

}  // namespace hosts
