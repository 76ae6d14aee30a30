// The browser's keydown values as the console's key events.
#include "hosts/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/param_names.h"

namespace {

using console::KeyCode;
using hosts::BrowserModifiers;
using hosts::key_from_browser;

constexpr BrowserModifiers kNone{};
// Values are given in the order shift, ctrl, alt, so reordering the fields would silently turn one
// modifier into another in these tables.
constexpr BrowserModifiers kShift{true, false, false};
constexpr BrowserModifiers kCtrl{false, true, false};
constexpr BrowserModifiers kAlt{false, false, true};

// One keydown and its expected outcome. The key is the browser's string in UTF-8, and the
// character is the expected code: ASCII below 128, code page 437 above. The modifiers serve twice,
// as input and as the flags the event must carry.
struct CharacterCase {
    std::string key;
    BrowserModifiers modifiers;
    int character;
};

class TypedCharacters : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(TypedCharacters, GiveTheCharacterAsShiftMakesIt) {
    const CharacterCase& c = GetParam();
    const auto event = key_from_browser(c.key, c.modifiers);
    // A dropped key comes back as an empty optional, so this has to stop the test before the
    // dereferences below.
    ASSERT_TRUE(event.has_value()) << c.key;
    EXPECT_EQ(event->code, KeyCode::Character);
    EXPECT_EQ(event->character, c.character) << c.key;
    // Shift is reported even though it has already shaped the character, so 'A' typed with Shift
    // arrives as 65 with the flag still set.
    EXPECT_EQ(event->shift, c.modifiers.shift);
    EXPECT_EQ(event->ctrl, c.modifiers.ctrl);
    EXPECT_EQ(event->alt, c.modifiers.alt);
}

// Letter case follows the Shift flag and not the string: "A" without Shift gives 97, "a" with
// Shift gives 65. Beyond ASCII the two UTF-8 bytes become one code, so C3 A9 (é) gives 130 and C2
// A0 (the no-break space) gives 255.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacters,
    ::testing::Values(CharacterCase{"a", kNone, 'a'}, CharacterCase{"A", kShift, 'A'},
                      // The browser's Caps Lock is undone: the console applies its own.
                      CharacterCase{"A", kNone, 'a'}, CharacterCase{"a", kShift, 'A'},
                      CharacterCase{"7", kNone, '7'}, CharacterCase{"+", kShift, '+'},
                      CharacterCase{" ", kNone, ' '}, CharacterCase{"~", kShift, '~'},
                      // Characters outside ASCII that code page 437 has.
                      CharacterCase{"\xC3\xA9", kNone, 130}, CharacterCase{"\xC3\x84", kShift, 142},
                      CharacterCase{"\xC2\xB0", kShift, 248}, CharacterCase{"\xC2\xA0", kNone, 255},
                      // Ctrl and Alt combinations keep their letter: Ctrl+C is the break.
                      CharacterCase{"c", kCtrl, 'c'}, CharacterCase{"x", kAlt, 'x'}),
    [](const ::testing::TestParamInfo<CharacterCase>& named) {
        // Test names must be unique within the suite, so the modifier, the key and the expected
        // code all go in. Only the first modifier held is named, which is enough while no case
        // holds two.
        const BrowserModifiers& m = named.param.modifiers;
        const std::string held = m.shift ? "Shift" : m.ctrl ? "Ctrl" : m.alt ? "Alt" : "Plain";
        return held + "_" + testing_support::name_part(named.param.key) + "_Gives" +
               std::to_string(named.param.character);
    });

// "Esc" and "Left" are alternative spellings that must reach the same codes as "Escape" and
// "ArrowLeft". Caps Lock has a code of its own, while the other modifier keys share ModifierOnly.
TEST(BrowserKeys, NamedKeysAndTheirControlCombinations) {
    const struct {
        const char* key;
        BrowserModifiers modifiers;
        KeyCode code;
    } cases[] = {
        {"Enter", kNone, KeyCode::Enter},
        {"Backspace", kNone, KeyCode::Backspace},
        {"Escape", kNone, KeyCode::Escape},
        {"Esc", kNone, KeyCode::Escape},
        {"Tab", kShift, KeyCode::Tab},
        {"ArrowLeft", kNone, KeyCode::Left},
        {"ArrowRight", kCtrl, KeyCode::Right},
        {"Left", kCtrl, KeyCode::Left},
        {"ArrowUp", kNone, KeyCode::Up},
        {"ArrowDown", kNone, KeyCode::Down},
        {"Home", kNone, KeyCode::Home},
        {"End", kCtrl, KeyCode::End},
        {"Insert", kNone, KeyCode::Insert},
        {"Delete", kNone, KeyCode::Delete},
        {"PageUp", kNone, KeyCode::PageUp},
        {"PageDown", kNone, KeyCode::PageDown},
        {"CapsLock", kNone, KeyCode::CapsLock},
        {"Shift", kShift, KeyCode::ModifierOnly},
        {"Control", kCtrl, KeyCode::ModifierOnly},
        {"Alt", kAlt, KeyCode::ModifierOnly},
        {"AltGraph", kNone, KeyCode::ModifierOnly},
        {"Meta", kNone, KeyCode::ModifierOnly},
    };
    for (const auto& c : cases) {
        const auto event = key_from_browser(c.key, c.modifiers);
        ASSERT_TRUE(event.has_value()) << c.key;
        EXPECT_EQ(event->code, c.code) << c.key;
        // Of the modifiers only ctrl is compared here; the Shift on the Tab row is passed in but
        // its flag is not checked.
        EXPECT_EQ(event->ctrl, c.modifiers.ctrl) << c.key;
        EXPECT_EQ(event->character, 0) << c.key;
    }
}

// Function keys reuse the character field for their number, so F10 arrives as 10, and only the
// code tells it from a typed character.
TEST(BrowserKeys, FunctionKeysOneToTwelveCarryTheirNumber) {
    for (int number = 1; number <= 12; ++number) {
        const auto event = key_from_browser("F" + std::to_string(number), kNone);
        ASSERT_TRUE(event.has_value()) << number;
        EXPECT_EQ(event->code, KeyCode::Function);
        EXPECT_EQ(event->character, number);
    }
    // Both neighbours of the range give no event at all, not a Function event with an odd number.
    EXPECT_FALSE(key_from_browser("F13", kNone));
    EXPECT_FALSE(key_from_browser("F0", kNone));
}

TEST(BrowserKeys, KeysThatMeanNothingToTheProgramsAreDropped) {
    // "ab" is neither a known name nor a single character. The last two strings are the halves of
    // é, a lead byte without its continuation and a continuation without its lead; joined they
    // would be accepted as 130.
    for (const char* key : {"", "AudioVolumeUp", "Dead", "Unidentified", "ContextMenu", "ab",
                            "\xE2\x82\xAC",      // the euro sign: not in code page 437
                            "\xF0\x9F\x98\x80",  // an emoji
                            "\xC3", "\xA9"}) {   // broken UTF-8
        EXPECT_FALSE(key_from_browser(key, kNone)) << key;
    }
}

}  // namespace
