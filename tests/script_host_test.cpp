// The scripted host on its own: what a key script may say, and a virtual
// clock that holds any accepted script.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "console/console.h"
#include "hosts/script/scripted_host.h"

namespace {

using hosts::KeyScriptError;
using hosts::parse_key_script;

bool refused(const std::string& text) {
    try {
        parse_key_script(text);
    } catch (const KeyScriptError&) {
        return true;
    }
    return false;
}

}  // namespace

TEST(KeyScript, WaitsAreDecimalSecondsUpToADay) {
    const std::pair<const char*, double> accepted[] = {
        {"{wait 0}", 0},  {"{wait 2}", 2},    {"{wait 1.5}", 1.5},     {"{wait .5}", 0.5},
        {"{wait 2.}", 2}, {"{wait 2e1}", 20}, {"{wait 86400}", 86400}, {"{wait 1}{wait 2.5}", 3.5},
    };
    for (const auto& [text, seconds] : accepted) {
        ASSERT_FALSE(refused(text)) << text;
        EXPECT_DOUBLE_EQ(parse_key_script(text).finalWait, seconds) << text;
    }
    const char* malformed[] = {
        "{wait 0x10}", "{wait inf}", "{wait nan}", "{wait -1}", "{wait +1}",  "{wait 1e}",
        "{wait .}",    "{wait }",    "{wait  1}",  "{wait 1 }", "{wait 1,5}", "{wait 1.2.3}",
    };
    for (const char* text : malformed) EXPECT_TRUE(refused(text)) << text;
}

TEST(KeyScript, AWaitLongerThanADayIsRefusedNamingTheBound) {
    for (const char* text : {"{wait 86400.01}", "{wait 1e17}", "{wait 1e308}", "{wait 1e999}"}) {
        try {
            parse_key_script(text);
            ADD_FAILURE() << text << " accepted";
        } catch (const KeyScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("86400"), std::string::npos) << error.what();
        }
    }
}

TEST(KeyScript, FunctionKeysAreF1ToF12) {
    for (int number = 1; number <= 12; ++number) {
        const auto script = parse_key_script("{F" + std::to_string(number) + "}");
        ASSERT_EQ(script.keys.size(), 1u);
        EXPECT_EQ(script.keys[0].event.code, console::KeyCode::Function);
        EXPECT_EQ(script.keys[0].event.character, number);
    }
    for (const char* text : {"{F0}", "{F01}", "{F001}", "{F13}", "{F}", "{F1x}"}) {
        EXPECT_TRUE(refused(text)) << text;
    }
}

// A script of nothing but day-long waits, as large as a keys file may sensibly
// be: the time of day comes back to where it was, plus the last short wait,
// across midnight.
TEST(ScriptedClock, ManyDaysOfWaitingWrapAtMidnight) {
    std::string keys;
    while (keys.size() < 10'000'000) keys += "{wait 86400}";
    keys += "{wait 0.25}x";
    const long justBeforeMidnight = 24L * 3600 * 100 - 10;
    hosts::ScriptedHost host(parse_key_script(keys), justBeforeMidnight);
    const auto key = host.wait_key(std::nullopt);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->character, 'x');
    EXPECT_EQ(host.time_of_day_hundredths(), 15) << "00:00:00.15";
    EXPECT_GT(host.monotonic_seconds(), 7e10);
}

// Days of waiting in decimal steps, one key after each: the time of day stays
// exact to the hundredth, where a clock that adds every step to one growing
// total drifts once the total is large.
TEST(ScriptedClock, DecimalWaitsOverManyDaysStayExactToTheHundredth) {
    std::string keys;
    for (int day = 0; day < 200'000; ++day) keys += "{wait 86399.9}x{wait 0.1}x";
    keys += "{wait 0.07}x";
    hosts::ScriptedHost host(parse_key_script(keys));
    while (host.keys_left()) ASSERT_TRUE(host.wait_key(std::nullopt).has_value());
    EXPECT_EQ(host.time_of_day_hundredths(), 12L * 3600 * 100 + 7) << "12:00:00.07";
}
