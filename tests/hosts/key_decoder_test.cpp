// The terminal's key bytes as key events: one table of sequences from the
// terminals in use, then the cases where the bytes come in pieces.
#include "hosts/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using console::KeyCode;
using console::KeyEvent;
using hosts::KeyDecoder;

struct Expected {
    KeyCode code;
    int character = 0;
    bool ctrl = false;
    bool alt = false;
};

struct SequenceCase {
    const char* name;
    std::string bytes;
    Expected key;
};

std::vector<KeyEvent> decode_all(const std::string& bytes, bool flush = true) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    std::vector<KeyEvent> keys;
    while (auto key = decoder.next(flush)) keys.push_back(*key);
    return keys;
}

const SequenceCase kSequences[] = {
    {"letter", "a", {KeyCode::Character, 'a'}},
    {"capital", "X", {KeyCode::Character, 'X'}},
    {"enter (CR)", "\r", {KeyCode::Enter}},
    {"enter (LF)", "\n", {KeyCode::Enter}},
    {"backspace (DEL)", "\x7f", {KeyCode::Backspace}},
    {"backspace (BS)", "\x08", {KeyCode::Backspace}},
    {"tab", "\t", {KeyCode::Tab}},
    {"ctrl+c", "\x03", {KeyCode::Character, 'c', true}},
    {"up", "\x1b[A", {KeyCode::Up}},
    {"down, application mode", "\x1bOB", {KeyCode::Down}},
    {"right", "\x1b[C", {KeyCode::Right}},
    {"left", "\x1b[D", {KeyCode::Left}},
    {"ctrl+left xterm", "\x1b[1;5D", {KeyCode::Left, 0, true}},
    {"ctrl+right xterm", "\x1b[1;5C", {KeyCode::Right, 0, true}},
    {"ctrl+left rxvt", "\x1bOd", {KeyCode::Left, 0, true}},
    {"home xterm", "\x1b[H", {KeyCode::Home}},
    {"home application mode", "\x1bOH", {KeyCode::Home}},
    {"home tmux / linux", "\x1b[1~", {KeyCode::Home}},
    {"home rxvt", "\x1b[7~", {KeyCode::Home}},
    {"end xterm", "\x1b[F", {KeyCode::End}},
    {"end tmux / linux", "\x1b[4~", {KeyCode::End}},
    {"ctrl+end xterm", "\x1b[1;5F", {KeyCode::End, 0, true}},
    {"ctrl+end tmux", "\x1b[4;5~", {KeyCode::End, 0, true}},
    {"ctrl+end rxvt", "\x1b[8^", {KeyCode::End, 0, true}},
    {"insert", "\x1b[2~", {KeyCode::Insert}},
    {"delete", "\x1b[3~", {KeyCode::Delete}},
    {"page up", "\x1b[5~", {KeyCode::PageUp}},
    {"page down", "\x1b[6~", {KeyCode::PageDown}},
    {"f1 xterm", "\x1bOP", {KeyCode::Function, 1}},
    {"f1 linux console", "\x1b[[A", {KeyCode::Function, 1}},
    {"f5 linux console", "\x1b[[E", {KeyCode::Function, 5}},
    {"f1 rxvt", "\x1b[11~", {KeyCode::Function, 1}},
    {"f5", "\x1b[15~", {KeyCode::Function, 5}},
    {"f6", "\x1b[17~", {KeyCode::Function, 6}},
    {"f10", "\x1b[21~", {KeyCode::Function, 10}},
    {"f12", "\x1b[24~", {KeyCode::Function, 12}},
    {"shift+f3 xterm", "\x1b[1;2R", {KeyCode::Function, 3}},
    {"alt+x", "\x1bx", {KeyCode::Character, 'x', false, true}},
    {"keypad enter", "\x1bOM", {KeyCode::Enter}},
    {"keypad 7, application mode", "\x1bOw", {KeyCode::Character, '7'}},
    {"degree sign (UTF-8)", "\xc2\xb0", {KeyCode::Character, 248}},
    {"square root (UTF-8)", "\xe2\x88\x9a", {KeyCode::Character, 251}},
};

class SequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceTest, GivesOneKey) {
    const SequenceCase& c = GetParam();
    const auto keys = decode_all(c.bytes, false);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].code, c.key.code);
    EXPECT_EQ(keys[0].character, c.key.character);
    EXPECT_EQ(keys[0].ctrl, c.key.ctrl);
    EXPECT_EQ(keys[0].alt, c.key.alt);
}

INSTANTIATE_TEST_SUITE_P(Terminals, SequenceTest, ::testing::ValuesIn(kSequences), [](const auto& sequence) {
    std::string name;
    for (const char c : std::string(sequence.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(KeyDecoder, LoneEscWaitsThenIsTheEscKey) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.incomplete());
    const auto key = decoder.next(true);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, KeyCode::Escape);
    EXPECT_FALSE(decoder.incomplete());
}

TEST(KeyDecoder, SequenceSplitAcrossReadsIsOneKey) {
    KeyDecoder decoder;
    decoder.feed("\x1b[1;");
    EXPECT_FALSE(decoder.next());
    decoder.feed("5C");
    const auto key = decoder.next();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, KeyCode::Right);
    EXPECT_TRUE(key->ctrl);
}

TEST(KeyDecoder, SplitUtf8CharacterWaitsForItsLastByte) {
    KeyDecoder decoder;
    decoder.feed("\xe2\x88");
    EXPECT_FALSE(decoder.next());
    decoder.feed("\x9a");
    const auto key = decoder.next();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->character, 251);
}

TEST(KeyDecoder, KeysTypedTogetherComeInOrder) {
    const auto keys = decode_all("+3X\x1b[D\x1b[3~\r");
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys[0].character, '+');
    EXPECT_EQ(keys[1].character, '3');
    EXPECT_EQ(keys[2].character, 'X');
    EXPECT_EQ(keys[3].code, KeyCode::Left);
    EXPECT_EQ(keys[4].code, KeyCode::Delete);
    EXPECT_EQ(keys[5].code, KeyCode::Enter);
}

TEST(KeyDecoder, UnknownSequencesAndReportsAreDropped) {
    // A focus report, a cursor position report, an unknown CSI, a character
    // with no code page 437 glyph: none is a key; the "a" after them is.
    const auto keys = decode_all(
        "\x1b[I\x1b[?1;2c\x1b[99~\xe2\x82\xac"
        "a");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].character, 'a');
}

TEST(KeyDecoder, EscFollowedByEscIsTwoEscKeys) {
    const auto keys = decode_all("\x1b\x1b");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].code, KeyCode::Escape);
    EXPECT_EQ(keys[1].code, KeyCode::Escape);
}

// Parameters too long for any key: a number that would wrap round to a key's
// number once it overflowed (2^32 + 3 is Delete's 3), and a modifier that
// would. None of them is a key; the "a" after them is.
TEST(KeyDecoder, HugeParametersAreNoKey) {
    const char* cases[] = {
        "\x1b[4294967299~",    // the number
        "\x1b[999999999999~",  // twelve nines
        "\x1b[1;4294967302A",  // the modifier (2^32 + 6: Ctrl+Shift once wrapped)
        "\x1bO4294967302A",    // the same in application mode
    };
    for (const char* bytes : cases) {
        const auto keys = decode_all(std::string(bytes) + "a");
        ASSERT_FALSE(keys.empty()) << bytes + 1;
        EXPECT_EQ(keys.back().character, 'a') << bytes + 1;
        for (const KeyEvent& key : keys) {
            EXPECT_FALSE(key.ctrl || key.shift) << bytes + 1;
            EXPECT_NE(key.code, KeyCode::Delete) << bytes + 1;
        }
    }
}

// A sequence that never ends, as a paste of "Esc [" and digits gives: the
// decoder stops holding it once it is longer than any key's sequence, drops
// the rest of it up to its final byte, and the next key comes through, fed
// whole or in the pieces a terminal read gives.
TEST(KeyDecoder, OverlongSequenceIsDroppedAndTheNextKeyArrives) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<KeyCode> keys;  // what comes through: the "x" as a Character
    };
    const Case cases[] = {
        {"digits, then a final byte", "\x1b[" + std::string(100000, '7') + "~x", {KeyCode::Character}},
        {"semicolons, then a final byte", "\x1b[" + std::string(5000, ';') + "1;5Ax", {KeyCode::Character}},
        {"application mode digits", "\x1bO" + std::string(100000, '1') + "Px", {KeyCode::Character}},
        {"digits broken off by a sequence",
         "\x1b[" + std::string(1000, '2') + "\x1b[Dx",
         {KeyCode::Left, KeyCode::Character}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {c.bytes.size(), std::size_t{512}, std::size_t{1}}) {
            KeyDecoder decoder;
            std::vector<KeyCode> codes;
            for (std::size_t at = 0; at < c.bytes.size(); at += piece) {
                decoder.feed(std::string_view(c.bytes).substr(at, piece));
                while (auto key = decoder.next()) {
                    codes.push_back(key->code);
                    if (key->code == KeyCode::Character) {
                        EXPECT_EQ(key->character, 'x') << c.name;
                    }
                }
            }
            EXPECT_EQ(codes, c.keys) << c.name << ", in pieces of " << piece;
            EXPECT_FALSE(decoder.incomplete()) << c.name << ", in pieces of " << piece;
        }
    }
}

// Held bytes of a sequence cut short by a pause: the flush lets them go, and
// the next key is decoded from scratch rather than as the end of the old one.
TEST(KeyDecoder, FlushEndsAnOverlongSequence) {
    KeyDecoder decoder;
    decoder.feed("\x1b[" + std::string(1000, '9'));
    EXPECT_FALSE(decoder.next());
    EXPECT_TRUE(decoder.incomplete());
    EXPECT_FALSE(decoder.next(true));
    EXPECT_FALSE(decoder.incomplete());
    decoder.feed("A");
    const auto key = decoder.next();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->character, 'A');
}

}  // namespace

// Keys in the progressive keyboard protocol, as the host asks for them: every
// key an escape code, with the shifted key, and the lock modifiers told.
struct ProgressiveCase {
    const char* name;
    std::string bytes;
    KeyCode code;
    int character;
    bool shift, ctrl;
};

class ProgressiveKeyTest : public ::testing::TestWithParam<ProgressiveCase> {};

TEST_P(ProgressiveKeyTest, GivesTheKeyWithItsTrueShift) {
    const ProgressiveCase& c = GetParam();
    const auto keys = decode_all(c.bytes, false);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].code, c.code);
    EXPECT_EQ(keys[0].character, c.character);
    EXPECT_EQ(keys[0].shift, c.shift);
    EXPECT_EQ(keys[0].ctrl, c.ctrl);
    EXPECT_FALSE(keys[0].alt);
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, ProgressiveKeyTest,
    ::testing::Values(
        ProgressiveCase{"Letter", "\x1b[97u", KeyCode::Character, 'a', false, false},
        ProgressiveCase{"ShiftLetter", "\x1b[97:65;2u", KeyCode::Character, 'A', true, false},
        ProgressiveCase{"ShiftLetterWithoutShiftedKey", "\x1b[97;2u", KeyCode::Character, 'A', true, false},
        // The keyboard's Caps Lock is on: the letter comes as without it.
        ProgressiveCase{"LetterUnderCapsLock", "\x1b[97;65u", KeyCode::Character, 'a', false, false},
        ProgressiveCase{"ShiftLetterUnderCapsLock", "\x1b[97:65;66u", KeyCode::Character, 'A', true, false},
        ProgressiveCase{"ShiftDigit", "\x1b[49:33;2u", KeyCode::Character, '!', true, false},
        ProgressiveCase{"CapsLockKey", "\x1b[57358u", KeyCode::CapsLock, 0, false, false},
        ProgressiveCase{"CapsLockKeyTurningItOff", "\x1b[57358;65u", KeyCode::CapsLock, 0, false, false},
        ProgressiveCase{"ShiftAlone", "\x1b[57441;2u", KeyCode::ModifierOnly, 0, false, false},
        ProgressiveCase{"CtrlC", "\x1b[99;5u", KeyCode::Character, 'c', false, true},
        ProgressiveCase{"Enter", "\x1b[13u", KeyCode::Enter, 0, false, false},
        ProgressiveCase{"Escape", "\x1b[27u", KeyCode::Escape, 0, false, false},
        ProgressiveCase{"Backspace", "\x1b[127u", KeyCode::Backspace, 0, false, false},
        ProgressiveCase{"ShiftTab", "\x1b[9;2u", KeyCode::Tab, 0, true, false},
        ProgressiveCase{"Keypad7WithNumLock", "\x1b[57406;129u", KeyCode::Character, '7', false, false},
        ProgressiveCase{"Keypad7WithoutNumLock", "\x1b[57406u", KeyCode::Home, 0, false, false},
        ProgressiveCase{"KeypadEnter", "\x1b[57414;129u", KeyCode::Enter, 0, false, false},
        ProgressiveCase{"DegreeSign", "\x1b[176u", KeyCode::Character, 248, false, false},
        // The older sequences for keys without a character, with a lock bit.
        ProgressiveCase{"UpUnderCapsLock", "\x1b[1;65A", KeyCode::Up, 0, false, false},
        ProgressiveCase{"CtrlLeftUnderNumLock", "\x1b[1;133D", KeyCode::Left, 0, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(KeyDecoder, ReleasesAndLateAnswersAreNoKeys) {
    // A key release, a status string answer that came after the wait for it,
    // and a size answer: the "a" after them is the only key.
    const auto keys = decode_all(
        "\x1b[97;1:3u\x1bP1$r0;48:2::1:2:3m\x1b\\\x1b[6;13;6t"
        "a");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].character, 'a');
}
