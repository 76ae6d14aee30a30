// The window's rules that need no display: where the picture goes, how big
// the window opens, how the picture is scaled, how key presses and typed
// text become key events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/render.h"
#include "hosts/script/scripted_host.h"
#include "hosts/window/picture_scaler.h"
#include "hosts/window/window_keys.h"
#include "hosts/window/window_layout.h"

namespace {

using console::KeyCode;
using hosts::PictureRect;
using hosts::ScaleMode;

// A window size together with the rectangle picture_rect must return for it in each scale mode,
// fields in the order x, y, width, height.
struct PlaceCase {
    int width, height;
    PictureRect fit, integer;
};

// Fit takes the largest 4:3 rectangle, bounded by whichever side runs out first. Integer takes the
// largest whole multiple of 640x480. Both are then centred, and odd margins round down. For
// 1366x768, Fit is bounded by the height: 768 * 4 / 3 = 1024 wide, x = (1366 - 1024) / 2 = 171.
// Integer has room for one multiple only, since 768 / 480 is 1, so x = (1366 - 640) / 2 = 363 and
// y = (768 - 480) / 2 = 144. A window smaller than 640x480 has no whole multiple and gets the Fit
// rectangle, and an empty window gets an empty one.
TEST(PictureRect, LargestFourThreeOrWholeMultiplesCentred) {
    const PlaceCase cases[] = {
        {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {800, 600, {0, 0, 800, 600}, {80, 60, 640, 480}},
        {1366, 768, {171, 0, 1024, 768}, {363, 144, 640, 480}},  // a school laptop
        {1920, 1080, {240, 0, 1440, 1080}, {320, 60, 1280, 960}},
        {2560, 1440, {320, 0, 1920, 1440}, {320, 0, 1920, 1440}},
        {3840, 2160, {480, 0, 2880, 2160}, {640, 120, 2560, 1920}},
        {390, 844, {0, 276, 390, 292}, {0, 276, 390, 292}},  // below 640x480: both fit
        {844, 390, {162, 0, 520, 390}, {162, 0, 520, 390}},
        {1001, 751, {0, 0, 1001, 750}, {180, 135, 640, 480}},  // 3W/4 rounds down
        {1003, 777, {0, 12, 1003, 752}, {181, 148, 640, 480}},
        {1601, 999, {134, 0, 1332, 999}, {160, 19, 1280, 960}},  // 4H/3 rounds down
        {1280, 960, {0, 0, 1280, 960}, {0, 0, 1280, 960}},
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Both modes run over the same window size, so a change to the shared arithmetic shows up
        // in whichever mode it breaks.
        for (const auto& [mode, expected] :
             {std::pair{ScaleMode::Fit, c.fit}, std::pair{ScaleMode::Integer, c.integer}}) {
            const PictureRect got = hosts::picture_rect(c.width, c.height, mode);
            const auto where = ::testing::Message() << c.width << "x" << c.height
                                                    << (mode == ScaleMode::Fit ? " fit" : " integer");
            EXPECT_EQ(got.x, expected.x) << where;
            EXPECT_EQ(got.y, expected.y) << where;
            EXPECT_EQ(got.width, expected.width) << where;
            EXPECT_EQ(got.height, expected.height) << where;
        }
    }
}

// Names match exactly, including case. An unknown or empty name yields no mode instead of a
// default, so the caller has to handle that result.
TEST(PictureRect, ScaleModeNames) {
    EXPECT_EQ(hosts::scale_mode_named("fit"), ScaleMode::Fit);
    EXPECT_EQ(hosts::scale_mode_named("integer"), ScaleMode::Integer);
    EXPECT_FALSE(hosts::scale_mode_named("Integer"));
    EXPECT_FALSE(hosts::scale_mode_named(""));
}

// The height is 80 % of the usable height and the width follows at 4:3, both rounded down: 738
// gives 590, and 590 * 4 / 3 gives 786. On a narrow display the width is the limit: 80 % of 1080
// is 864, and 864 * 3 / 4 is 648. The floor of 640x480 also covers a display that reports 0x0.
TEST(DefaultWindowSize, FourFifthsOfTheUsableHeightAtFourThreeNeverBelowTheMinimum) {
    const struct {
        int usableWidth, usableHeight, width, height;
    } cases[] = {
        {1920, 1050, 1120, 840},  {1366, 738, 786, 590},
        {3840, 2100, 2240, 1680}, {1080, 1880, 864, 648},  // a portrait display: 80 % of its width bounds it
        {800, 600, 640, 480},     {0, 0, 640, 480},
    };
    for (const auto& c : cases) {
        const auto size = hosts::default_window_size(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

// Sizes of the output blocks of the source pixels along one axis: the
// output pixels whose centres lie in each source pixel.
std::vector<int> block_sizes(int outputSize, int sourceSize) {
    // One counter for each source pixel, starting at zero, so a source pixel that no output pixel
    // shows stays at 0 and is noticed by the caller. nearest_source must return an index from 0 to
    // sourceSize - 1, because the increment below has no range check.
    std::vector<int> sizes(static_cast<std::size_t>(sourceSize), 0);
    for (int i = 0; i < outputSize; ++i) ++sizes[hosts::nearest_source(i, outputSize, sourceSize)];
    return sizes;
}

// An image stored row by row with no padding, so the row stride equals the width. One pixel is a
// 32-bit value with 8-bit channels at bits 0, 8 and 16. at() does not check its coordinates.
struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Horizontal and vertical neighbours differ in colour, so sampling one source pixel too far along
// either axis gives the wrong colour and cannot go unnoticed.
Picture checkerboard(int width, int height) {
    Picture p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels[y * width + x] = (x + y) % 2 ? 0xFFFFFF : 0x0000AA;
    return p;
}

// Every code page 437 character on the text screen, in colours that differ
// from cell to cell.
Picture glyph_screen() {
    // The host and console live only inside this function. The frame is rendered into a vector of
    // its own before they are destroyed.
    hosts::ScriptedHost host;
    console::Console console(host);
    for (int c = 0; c < 256; ++c) {
        // 64 characters go on a row and every second row is used. Character 200 lands on row 1 +
        // 200 / 64 * 2 = 7, column 1 + 200 % 64 = 9.
        console.locate(1 + c / 64 * 2, 1 + c % 64);
        console.set_color(1 + c % 15, c % 8);
        // 7, 10 and 13 are the ASCII bell, line feed and carriage return, so they are left out and
        // their cells stay as they were.
        if (c != 7 && c != 10 && c != 13) console.print_text(std::string(1, static_cast<char>(c)));
    }
    const console::Screen& screen = console.screen();
    return {screen.frame_width(), screen.frame_height(), console::render_frame(screen)};
}

// Scales a whole picture with a fresh scaler, which makes the result independent of earlier calls.
// The other tests use it as the reference picture.
Picture scaled(const Picture& source, int width, int height) {
    hosts::PictureScaler scaler;
    // The sizes have to be set before scale(), which is given only pointers, ranges and a stride
    // and has no other way to learn the dimensions.
    scaler.set_sizes(width, height, source.width, source.height);
    Picture out{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0x123456)};
    // The ranges are source rows and then source columns, with both ends included, hence the - 1.
    // The output buffer starts out filled with 0x123456, so a pixel the scaler skipped keeps that
    // colour and fails the comparisons.
    scaler.scale(source.pixels.data(), {0, source.height - 1}, {0, source.width - 1}, out.pixels.data(),
                 width);
    return out;
}

// Returns one 8-bit channel as an int, so that minimum, maximum and range checks work on plain
// signed numbers. The shift is 0, 8 or 16.
int channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// Picture sizes at scales that are not whole numbers (and two that are).
const std::pair<int, int> kScaledSizes[] = {{700, 525},   {800, 600},   {1024, 768},  {1333, 1000},
                                            {1440, 1080}, {1920, 1440}, {2880, 2160}, {1280, 960}};

// Two properties are checked at each scale: source pixels get output blocks of nearly equal size,
// and the centre of a block carries the unmixed source colour. The checkerboard exposes shifted
// samples, and the glyph screen adds real text shapes and colours.
TEST(PictureScaler, EvenBlocksWithTheSourceColourAtEachCentre) {
    for (const Picture& source : {checkerboard(640, 350), glyph_screen()}) {
        for (const auto& [width, height] : kScaledSizes) {
            const auto where = ::testing::Message()
                               << source.width << "x" << source.height << " to " << width << "x" << height;
            for (const auto& sizes : {block_sizes(width, source.width), block_sizes(height, source.height)}) {
                const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
                // At least 1 means that no source row or column vanishes, and a spread of at most
                // 1 keeps strokes even. 768 output rows over 350 source rows must give 282 blocks
                // of two rows and 68 of three.
                EXPECT_GE(*smallest, 1) << where;
                EXPECT_LE(*largest - *smallest, 1) << where;
            }
            const Picture out = scaled(source, width, height);
            for (int sy = 0; sy < source.height; ++sy) {
                const int y = hosts::centre_output(sy, height, source.height);
                for (int sx = 0; sx < source.width; ++sx) {
                    const int x = hosts::centre_output(sx, width, source.width);
                    // ASSERT stops at the first wrong pixel. EXPECT could print a failure for each
                    // of the 224,000 source pixels at every scale.
                    ASSERT_EQ(out.at(x, y), source.at(sx, sy)) << where << " at source " << sx << "," << sy;
                }
            }
        }
    }
}

// Between two blocks at most one output pixel mixes them; every output
// pixel's channels lie within those of the source pixels it shows.
TEST(PictureScaler, EdgesAtMostOnePixelWideAndOnlyMixingNeighbours) {
    const Picture source = glyph_screen();
    for (const auto& [width, height] : kScaledSizes) {
        // This scaler serves only to expose its taps. scaled() below builds another one from the
        // same sizes, so these taps describe how that picture was made.
        hosts::PictureScaler scaler;
        scaler.set_sizes(width, height, source.width, source.height);
        for (const auto* taps : {&scaler.column_taps(), &scaler.row_taps()}) {
            for (std::size_t i = 1; i < taps->size(); ++i) {
                // A weight above zero means that the output pixel mixes its source pixel with the
                // next one. Two such taps in a row would spread an edge over two output pixels and
                // blur it.
                EXPECT_FALSE((*taps)[i - 1].weight > 0 && (*taps)[i].weight > 0)
                    << width << "x" << height << " " << i;
            }
        }
        const Picture out = scaled(source, width, height);
        for (int y = 0; y < height; ++y) {
            const auto row = scaler.row_taps()[y];
            for (int x = 0; x < width; ++x) {
                const auto column = scaler.column_taps()[x];
                for (const int shift : {0, 8, 16}) {
                    int low = 255, high = 0;
                    // The comparison yields 0 or 1, so the loop visits a single source row when
                    // the weight is zero and two when it is not. The next row is thus read only if
                    // it is mixed in, which matters at the last row, where there is none.
                    for (int dy = 0; dy <= (row.weight > 0); ++dy) {
                        for (int dx = 0; dx <= (column.weight > 0); ++dx) {
                            const int c = channel(source.at(column.source + dx, row.source + dy), shift);
                            low = std::min(low, c), high = std::max(high, c);
                        }
                    }
                    const int got = channel(out.at(x, y), shift);
                    // A mix of the one, two or four source pixels visited has to stay between
                    // their extremes. A value outside would mean a wrong neighbour, or a rounding
                    // error or overflow in the blending.
                    ASSERT_TRUE(got >= low && got <= high)
                        << width << "x" << height << " at " << x << "," << y;
                }
            }
        }
    }
}

// When shrinking there are fewer output pixels than source pixels, so the rule that each source
// pixel has a block of its own cannot hold. The picture is sampled without mixing, which the exact
// colour comparison checks.
TEST(PictureScaler, BelowTheSourceSizeEachPixelShowsItsNearest) {
    const Picture source = checkerboard(640, 350);
    const Picture out = scaled(source, 320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(out.at(x, y),
                      source.at(hosts::nearest_source(x, 320, 640), hosts::nearest_source(y, 240, 350)));
}

TEST(PictureScaler, PartialUpdateEqualsAFullOne) {
    const Picture before = glyph_screen();
    Picture after = before;
    // One 8x14 cell changes: row 16, column 33 of the text grid.
    for (int y = 210; y <= 223; ++y)
        for (int x = 256; x <= 263; ++x) after.pixels[y * 640 + x] ^= 0xFFFFFF;
    for (const auto& [width, height] : {std::pair{1280, 960}, std::pair{1333, 1000}, std::pair{1024, 768}}) {
        hosts::PictureScaler scaler;
        scaler.set_sizes(width, height, 640, 350);
        std::vector<std::uint32_t> partial(static_cast<std::size_t>(width) * height);
        // The buffer must hold the complete old picture first, since the second call writes only
        // part of it.
        scaler.scale(before.pixels.data(), {0, 349}, {0, 639}, partial.data(), width);
        const auto written = scaler.scale(after.pixels.data(), {210, 223}, {256, 263}, partial.data(), width);
        // Output pixels on the border of the cell may mix it with its neighbours. If the update
        // left those out, old colours would remain there and this comparison would fail.
        EXPECT_EQ(partial, scaled(after, width, height).pixels) << width << "x" << height;
        // Only about the cell's own share of the picture was redone.
        EXPECT_LE(written.columns.last - written.columns.first + 1, 8 * width / 640 + 2);
        // Both ends of the returned range are included. At 1024x768 the cell's share is 14 * 768 /
        // 350 = 30 rows, and 2 more are allowed for the edges.
        EXPECT_LE(written.rows.last - written.rows.first + 1, 14 * height / 350 + 2);
    }
}

// Builds a key press from a key code and modifiers. The remaining fields, the scancode among them,
// are zero, so key_from_press has to decide from these two alone.
SDL_Keysym press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    return key;
}

// These keys give an event straight from the press. Either Ctrl key sets the ctrl flag, while
// Shift or Alt pressed alone is reported as ModifierOnly.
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
        // ASSERT rather than EXPECT, because the lines below dereference the result.
        ASSERT_TRUE(key) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(key->code, c.code) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(key->ctrl, c.ctrl) << SDL_GetKeyName(c.sym);
    }
    const auto f7 = hosts::key_from_press(press(SDLK_F7));
    ASSERT_TRUE(f7);
    EXPECT_EQ(f7->code, KeyCode::Function);
    // Function keys share one code, and their number travels in the character field.
    EXPECT_EQ(f7->character, 7);
}

// An empty result means that the character will arrive as a separate text event. Returning a key
// here as well would enter it twice.
TEST(WindowKeys, TypingKeysWaitForTheirText) {
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_a)));
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_a, KMOD_LSHIFT)));
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_KP_4, KMOD_NUM)));  // Num Lock on: the text "4" follows
    EXPECT_FALSE(hosts::key_from_press(press(SDLK_q, KMOD_RALT)));    // AltGr types a character
}

// With Ctrl or the left Alt held, the event is built from the press itself, and the letter is the
// key's own lower-case one.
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
    // Plain Enter must stay an input key, as key_from_press turns it into KeyCode::Enter.
    EXPECT_FALSE(hosts::toggles_fullscreen(press(SDLK_RETURN)));
}

// The console keeps its own Caps Lock state, switched by the CapsLock key event, and swaps the
// case of letters itself. The desktop's effect is therefore undone here, or it would be applied
// twice and cancel out. Characters other than letters pass unchanged.
TEST(WindowKeys, TextLosesTheDesktopsCapsLockButKeepsShift) {
    EXPECT_EQ(hosts::character_from_text('A', true), 'a');   // Caps Lock gave the capital
    EXPECT_EQ(hosts::character_from_text('a', true), 'A');   // Shift with Caps Lock gave the small letter
    EXPECT_EQ(hosts::character_from_text('A', false), 'A');  // Shift alone
    EXPECT_EQ(hosts::character_from_text('+', true), '+');
    EXPECT_EQ(hosts::character_from_text(0x00B2, false), 253);  // ² in code page 437
    EXPECT_FALSE(hosts::character_from_text(0x20AC, false));    // no euro sign there
}

}  // namespace
