// The window's rules that need no display: where the picture goes, which
// source row each window row shows, how key presses and typed text become
// key events.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hosts/window/picture_scaler.h"
#include "hosts/window/window_keys.h"
#include "hosts/window/window_layout.h"

namespace {

using console::KeyCode;
using hosts::PictureRect;

struct PlaceCase {
    int width, height;
    PictureRect expected;
};

TEST(PictureRect, FourThreeAtWholeHorizontalFactorsCentred) {
    const PlaceCase cases[] = {
        {1280, 960, {0, 0, 1280, 960}},       // the default window: the whole of it
        {1920, 1080, {320, 60, 1280, 960}},   // full HD: bars all round, still x2
        {2560, 1920, {0, 0, 2560, 1920}},     // HiDPI at twice the pixels: x4
        {1400, 960, {60, 0, 1280, 960}},      // wider window: bars left and right
        {1280, 1200, {0, 120, 1280, 960}},    // taller window: bars above and below
        {640, 480, {0, 0, 640, 480}},
        {320, 240, {0, 0, 320, 240}},         // smaller than 640x480: scaled down, still 4:3
    };
    for (const auto& c : cases) {
        const PictureRect got = hosts::picture_rect(c.width, c.height);
        EXPECT_EQ(got.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(got.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(got.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(got.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST(DefaultWindowSize, TwiceSixFortyByFourEightyUnlessTheDisplayIsSmaller) {
    EXPECT_EQ(hosts::default_window_size(1920, 1050).width, 1280);
    EXPECT_EQ(hosts::default_window_size(3840, 2100).height, 960);
    EXPECT_EQ(hosts::default_window_size(1366, 740).width, 640);
}

TEST(SourceRow, EveryRowShownAndInOrder) {
    for (const int source : {350, 344}) {
        int previous = -1;
        for (int y = 0; y < 960; ++y) {
            const int row = hosts::nearest_source(y, 960, source);
            EXPECT_TRUE(row == previous || row == previous + 1) << y;
            previous = row;
        }
        EXPECT_EQ(previous, source - 1);
    }
}

// A source frame where every pixel differs from its neighbours.
std::vector<std::uint32_t> pattern_frame(int width, int height, std::uint32_t salt = 0) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) frame[y * width + x] = (static_cast<std::uint32_t>(y) << 12 | x) ^ salt;
    return frame;
}

TEST(PictureScaler, EveryOutputPixelShowsItsNearestSourcePixel) {
    for (const auto& size : {std::pair{1280, 960}, std::pair{1000, 750}, std::pair{320, 240}}) {
        const auto [width, height] = size;
        const auto source = pattern_frame(640, 350);
        hosts::PictureScaler scaler;
        scaler.set_sizes(width, height, 640, 350);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
        scaler.scale(source.data(), {0, 349}, {0, 639}, out.data(), width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int sy = hosts::nearest_source(y, height, 350), sx = hosts::nearest_source(x, width, 640);
                ASSERT_EQ(out[y * width + x], source[sy * 640 + sx]) << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
}

TEST(PictureScaler, PartialUpdateEqualsAFullOneAndReportsWhatItWrote) {
    hosts::PictureScaler scaler;
    scaler.set_sizes(1280, 960, 640, 350);
    const auto before = pattern_frame(640, 350);
    auto after = before;
    // One 8x14 cell changes: row 16, column 33 of the text grid.
    for (int y = 210; y <= 223; ++y)
        for (int x = 256; x <= 263; ++x) after[y * 640 + x] ^= 0xFFFFFF;
    std::vector<std::uint32_t> partial(1280 * 960), full(1280 * 960);
    scaler.scale(before.data(), {0, 349}, {0, 639}, partial.data(), 1280);
    const auto written = scaler.scale(after.data(), {210, 223}, {256, 263}, partial.data(), 1280);
    scaler.scale(after.data(), {0, 349}, {0, 639}, full.data(), 1280);
    EXPECT_EQ(partial, full);
    EXPECT_EQ(written.columns.first, 512);
    EXPECT_EQ(written.columns.last, 527);
    EXPECT_EQ(hosts::nearest_source(written.rows.first, 960, 350), 210);
    EXPECT_EQ(hosts::nearest_source(written.rows.first - 1, 960, 350), 209);
    EXPECT_EQ(hosts::nearest_source(written.rows.last, 960, 350), 223);
    EXPECT_EQ(hosts::nearest_source(written.rows.last + 1, 960, 350), 224);
}

SDL_Keysym press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    return key;
}

TEST(WindowKeys, KeysWithoutCharacters) {
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        KeyCode code;
        bool ctrl;
    } cases[] = {
        {SDLK_RETURN, KMOD_NONE, KeyCode::Enter, false},
        {SDLK_KP_ENTER, KMOD_NONE, KeyCode::Enter, false},
        {SDLK_BACKSPACE, KMOD_NONE, KeyCode::Backspace, false},
        {SDLK_ESCAPE, KMOD_NONE, KeyCode::Escape, false},
        {SDLK_TAB, KMOD_NONE, KeyCode::Tab, false},
        {SDLK_LEFT, KMOD_LCTRL, KeyCode::Left, true},
        {SDLK_RIGHT, KMOD_RCTRL, KeyCode::Right, true},
        {SDLK_END, KMOD_LCTRL, KeyCode::End, true},
        {SDLK_INSERT, KMOD_NONE, KeyCode::Insert, false},
        {SDLK_DELETE, KMOD_NONE, KeyCode::Delete, false},
        {SDLK_PAGEUP, KMOD_NONE, KeyCode::PageUp, false},
        {SDLK_CAPSLOCK, KMOD_NONE, KeyCode::CapsLock, false},
        {SDLK_LSHIFT, KMOD_LSHIFT, KeyCode::ModifierOnly, false},
        {SDLK_LALT, KMOD_LALT, KeyCode::ModifierOnly, false},
        {SDLK_KP_4, KMOD_NONE, KeyCode::Left, false},  // keypad with Num Lock off
        {SDLK_KP_7, KMOD_NONE, KeyCode::Home, false},
    };
    for (const auto& c : cases) {
        const auto key = hosts::key_from_press(press(c.sym, c.mod));
        ASSERT_TRUE(key) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(key->code, c.code) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(key->ctrl, c.ctrl) << SDL_GetKeyName(c.sym);
    }
    const auto f7 = hosts::key_from_press(press(SDLK_F7));
    ASSERT_TRUE(f7);
    EXPECT_EQ(f7->code, KeyCode::Function);
    EXPECT_EQ(f7->character, 7);
}

TEST(WindowKeys, TypingKeysWaitForTheirText) {
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_a)));
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_a, KMOD_LSHIFT)));
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_KP_4, KMOD_NUM)));  // Num Lock on: the text "4" follows
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_q, KMOD_RALT)));    // AltGr types a character
}

TEST(WindowKeys, CtrlAndAltCombinationsComeFromThePress) {
    const auto ctrlC = hosts::key_from_press(press(SDLK_c, KMOD_LCTRL));
    ASSERT_TRUE(ctrlC);
    EXPECT_EQ(ctrlC->code, KeyCode::Character);
    EXPECT_EQ(ctrlC->character, 'c');
    EXPECT_TRUE(ctrlC->ctrl);
    const auto altX = hosts::key_from_press(press(SDLK_x, KMOD_LALT));
    ASSERT_TRUE(altX);
    EXPECT_TRUE(altX->alt);
}

TEST(WindowKeys, FullScreenKeys) {
    EXPECT_TRUE(hosts::toggles_fullscreen(press(SDLK_F11)));
    EXPECT_TRUE(hosts::toggles_fullscreen(press(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(hosts::toggles_fullscreen(press(SDLK_RETURN)));
}

TEST(WindowKeys, TextLosesTheDesktopsCapsLockButKeepsShift) {
    EXPECT_EQ(hosts::character_from_text('A', true), 'a');   // Caps Lock gave the capital
    EXPECT_EQ(hosts::character_from_text('a', true), 'A');   // Shift with Caps Lock gave the small letter
    EXPECT_EQ(hosts::character_from_text('A', false), 'A');  // Shift alone
    EXPECT_EQ(hosts::character_from_text('+', true), '+');
    EXPECT_EQ(hosts::character_from_text(0x00B2, false), 253);  // ² in code page 437
    EXPECT_FALSE(hosts::character_from_text(0x20AC, false));   // no euro sign there
}

}  // namespace
