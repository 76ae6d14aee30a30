#include "hosts/script/scripted_host.h"

#include <cmath>

#include "console/console.h"

namespace hosts {

namespace {

constexpr long kDayHundredths = 24L * 3600 * 100;

}  // namespace

ScriptedHost::ScriptedHost(KeyScript script, long startHundredths)
    : script_(std::move(script)), startHundredths_((startHundredths % kDayHundredths + kDayHundredths) % kDayHundredths) {}

void ScriptedHost::present(console::Screen& screen) {
    screen.dirty.clear();
    screen.paletteChanged = false;
    ++presents_;
}

void ScriptedHost::add_keys(std::string_view script) { parse_key_script(script, script_); }

// The virtual time may grow to many days; only its part within the current
// day is turned into hundredths, so the conversion stays in range however long
// the session has waited. The small allowance keeps 1.5 s from reading as
// 1.49 s after sums of inexact decimals.
long ScriptedHost::time_of_day_hundredths() {
    const double intoDay = std::fmod(now_, kDayHundredths / 100.0);
    const long elapsed = static_cast<long>(std::floor(intoDay * 100.0 + 1e-6));
    return (startHundredths_ + elapsed) % kDayHundredths;
}

bool ScriptedHost::wait_for(double& wanted, std::optional<double> deadline) {
    if (deadline && now_ + wanted > *deadline) {
        const double step = std::max(0.0, *deadline - now_);
        wanted -= step;
        now_ += step;
        return false;
    }
    now_ += wanted;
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
