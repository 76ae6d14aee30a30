// The console: the screen, keyboard, clock and random numbers of an old
// colour PC, as one object that a drill program draws on. It talks to the
// outside only through its Host. Programs include this header for all of it,
// and the shared pieces listed last where they use them.
//
//   what                           declared in        implemented in
//   the console's calls            console.h          console.cpp, keyboard.cpp,
//                                                     line_input.cpp, panel.cpp
//   screen model and coordinates   screen.h           console.cpp
//   key events, the characters     keys.h             keyboard.cpp
//   the host interface             host.h             hosts/
//   how a program stops early      program_end.h
//   graphics on the surface        graphics.h         graphics.cpp, draw_string.cpp,
//                                                     pixel_label.cpp
//   random numbers, the deck       random.h, deck.h   random.cpp
//   number texts                   number_text.h,     number_text.cpp, number_parse.cpp
//                                  number_parse.h
//   glyphs, code page 437          glyphs.h, cp437.h  glyph_tables.cpp, cp437.cpp
//   the frame a host shows         render.h,          render.cpp, blink_clock.cpp
//                                  blink_clock.h
//
// Pieces the drills share, built on the calls below:
//   text at a place, centring      text_at.h          text_at.cpp
//   named code page 437 characters characters.h
//   the yes/no question            yes_no.h           yes_no.cpp
//   figures as lists of steps      figure.h           figure.cpp
//
// Conventions for every call below: text rows count from 1 (the top) to the
// screen's rows (25 or 43), columns from 1 to 80; attributes are 0-15 (text
// foregrounds 16-31 blink); pixel coordinates are as in screen.h. No call
// reports an error: values outside these ranges are pulled in or ignored as
// each call says. Calls that wait (read_key, pause, input_text,
// input_number) first show the screen, and may throw ProgramEnd.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/deck.h"
#include "console/graphics.h"
#include "console/host.h"
#include "console/keys.h"
#include "console/program_end.h"
#include "console/random.h"
#include "console/screen.h"

namespace console {

enum class LineEnd { No, Yes };

// Code 0 as a one-character text: what reads give for keys without a character.
inline const std::string kNoCharacter(1, '\0');

class Console {
public:
    // Keys typed ahead that the console takes from the host at most; more
    // wait at the host, in order, until reads make room.
    static constexpr std::size_t kKeyQueueCapacity = 1024;

    // Starts on the 80x25 text screen: default palette, foreground 7 on 0,
    // cursor at row 1, column 1, Caps Lock as the host says the keyboard has it.
    explicit Console(Host& host);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Host& host() { return host_; }

    // --- Screen set-up and colours (console.cpp) ---

    // Switches to the 640x350 graphics screen (an 80x25 grid of 8x14 cells)
    // or the 80x25 text screen, and sets it up anew: every cell blank, every
    // pixel 0, default palette, cursor at row 1, column 1 and hidden,
    // foreground 15 (graphics) or 7 (text), background 0, pen at (320, 175),
    // drawing colour 15.
    void set_screen_mode(ScreenKind kind);
    // Rows 25 or 43 of 80 columns (`columns` is not looked at). The current
    // size does nothing at all; the other size sets the text screen up anew
    // as set_screen_mode(Text) does, at that size. Any other row count, and
    // 43 rows on the graphics screen, are ignored.
    void set_text_size(int columns, int rows);
    // Blanks every cell, the last row included, in the current colours and
    // puts the cursor at row 1, column 1. On the graphics screen every pixel
    // becomes 0, the pen goes to (320, 175) and the drawing colour becomes
    // the foreground.
    void clear_screen();
    // The foreground of the text written from now on: 0-31 on the text
    // screen (taken modulo 32), 0-15 on the graphics screen (modulo 16).
    // Text already shown keeps its colours; the drawing colour stays.
    void set_color(int foreground);
    void set_color(int foreground, int background);
    // The background of the text written from now on: background modulo 8
    // on the text screen, so 8 shows as 0. Ignored on the graphics
    // screen, whose text always stands on attribute 0.
    void set_background(int background);
    // Maps attribute (modulo 16) to a 6-bit colour (modulo 64); everything
    // shown in that attribute changes colour at once.
    void set_palette(int attribute, int paletteValue);
    // All 16 attributes back to the power-on colours (kDefaultPalette).
    void reset_palette();

    // --- Text output at the cursor (console.cpp) ---
    //
    // Text is code page 437 bytes, every one shown as its glyph. A character
    // goes into the cell at the cursor in the current colours and moves the
    // cursor right; after column 80 the cursor stands at column 81, and the
    // next character first performs a line end. A line end moves to column 1
    // of the next row; from the bottom row of the scrolling region (rows 1 to
    // rows - 1) or from the last row it scrolls that region up one row
    // instead and stays on its bottom row. The last row never scrolls. On the
    // graphics screen a character replaces its whole 8x14 cell: glyph pixels
    // in the foreground, all others 0.

    // Moves the cursor; row is pulled into 1..rows and column into 1..80.
    void locate(int row, int column);
    // Writes the text. A text longer than the room left on the row starts
    // on the next row, unless the cursor is already in column 1 (a longer
    // text then runs on over the following rows).
    void print_text(std::string_view text, LineEnd lineEnd = LineEnd::No);
    // Writes the number's text as print_text does: a blank or "-", at most
    // seven significant digits, then a blank (" 2 ", "-1.5 ", " .25 ",
    // " 1.234568E+07 "; see number_text.h).
    void print_number(float value, LineEnd lineEnd = LineEnd::No);
    // Writes count modulo 80 blanks (none for a negative count), without the
    // room rule of print_text.
    void print_spaces(int count);
    // Writes blanks up to column ((column - 1) modulo 80) + 1, a column below
    // 1 counting as 1; a cursor already past it performs a line end first,
    // one on it writes nothing.
    void tab_to(int column);
    void line_end();

    // --- Keyboard, pause and line input (keyboard.cpp, line_input.cpp) ---
    //
    // Keys reach a queue in the order they were pressed, with Caps Lock
    // applied as they arrive; keys.h has the character each key gives.
    // Ctrl+C at any read or pause writes "*Break*" with a line end and throws
    // ProgramEnd(Break).

    // Tells the host when the state changes (Host::caps_lock_changed).
    void caps_lock_on();
    bool caps_lock() const { return capsLock_; }
    // The oldest queued key as a one-character text (kNoCharacter for a key
    // without a character), waiting for one if none is queued. No echo.
    std::string read_key();
    // Waits `seconds` (0: no limit) or until a key is pressed after the call
    // began, whichever comes first; keys queued before do not end it. The
    // key that ends it stays queued for the next read. The time is
    // seconds * 18 + (seconds + 2) / 5 PC timer ticks of 65536/1193182 s.
    void pause(int seconds);
    // Writes the prompt at the cursor (it may wrap, it never moves to a new
    // row first), then lets the student edit a line of up to 255 characters
    // with the cursor shown (an underline, the lower half in insert mode).
    // Enter ends it with a line end. The line must hold one item: a text up
    // to a comma with trailing spaces dropped, or a text in double quotes;
    // otherwise an empty row, "Redo from start", and the prompt again.
    std::string input_text(std::string_view prompt);
    // The same for one number: optional sign, digits with one point, an
    // exponent by E or D, or &H / &O digits; blanks anywhere inside are
    // skipped and an empty line is 0. A value beyond single precision adds
    // "Overflow" before "Redo from start".
    float input_number(std::string_view prompt);
    void beep() { host_.beep(); }

    // --- Clock and random numbers (console.cpp, random.h) ---

    // Seconds since midnight with hundredths, from the host's time of day.
    float clock_seconds();
    // See RandomGenerator: bits 8-23 of the state from x, bits 0-7 kept.
    void seed_random(double x) { random_.seed(x); }
    // The next value in [0, 1) of the 24-bit generator.
    float random_unit() { return random_.unit(); }
    // Refills the deck with 1..N and shuffles it with N random_unit values;
    // does not seed.
    void shuffle_deck(Deck& deck) { console::shuffle_deck(deck, random_); }
    RandomGenerator& random() { return random_; }

    // --- Framed panel on the text screen (panel.cpp) ---

    // A double-line frame on rows top..bottom, columns left..right
    // (inclusive) around full blocks in fillAttribute. With frameAttribute
    // the frame is that colour on fillAttribute; without it, the current
    // colours. Leaves the foreground at fillAttribute. Nothing at all when
    // right <= left or bottom < top.
    void draw_panel(int top, int left, int bottom, int right, int fillAttribute,
                    std::optional<int> frameAttribute);

    // --- Graphics on the graphics screen (graphics.h has the pixels each sets) ---
    //
    // Coordinates are rounded to the nearest pixel, halves to even; only
    // pixels on the surface are set, and nothing on the text screen. Each
    // call moves the pen and sets the drawing colour as graphics.h says.

    // A line from (x1, y1) to (x2, y2), a box outline or a filled box with
    // those corners; each set bit of styleMask, from bit 15, sets one pixel.
    void draw_line(float x1, float y1, float x2, float y2, int attribute,
                   std::uint16_t styleMask = kSolidMask, LineForm form = LineForm::Line) {
        console::draw_line(screen_, x1, y1, x2, y2, attribute, styleMask, form);
    }
    // A circle, or an arc between two angles, around (x, y); the radius is
    // the horizontal one, the aspect 187/256 unless given.
    void draw_circle(float x, float y, float radius, int attribute, std::optional<Arc> arc = {},
                     std::optional<float> aspect = {}) {
        console::draw_circle(screen_, x, y, radius, attribute, arc, aspect);
    }
    void set_pixel(float x, float y, int attribute) { console::set_pixel(screen_, x, y, attribute); }
    // Runs a drawing string ("C15BM306,12M+52,+15") from the pen.
    void draw(std::string_view drawingString) { console::draw(screen_, drawingString); }
    // Draws text in the 8x8 ROM font with its first cell's top-left at
    // (x, y), transparently; returns x + 8 per character.
    int draw_pixel_label(std::string_view text, int x, int y, int attribute) {
        return console::draw_pixel_label(screen_, text, x, y, attribute);
    }

    // Shows the screen now, with what changed since the last time, and
    // starts the changes afresh. The waits call it; so does run_program at
    // the end.
    void present();

private:
    friend class LineEditor;

    void write_character(std::uint8_t character);
    void print_prompt(std::string_view prompt);
    void refuse_line(bool overflow);
    void write_cell(int row, int column, std::uint8_t character);
    void scroll_viewport();
    void reset_screen(ScreenKind kind, int rows);

    // Keyboard plumbing: typed keys with Caps Lock applied, oldest first.
    struct TypedKey {
        KeyEvent event;
        std::uint8_t character;  // code page 437 character, 0 for none
    };
    std::optional<TypedKey> translate(const KeyEvent& event);
    void drain_pending();
    [[noreturn]] void break_program();
    TypedKey next_typed_key();

    Host& host_;
    Screen screen_;
    RandomGenerator random_;
    bool capsLock_ = false;
    std::deque<TypedKey> queue_;
    // The cursor's cell (column, row) when the screen was last shown.
    std::optional<Point> presentedCursor_;
};

// Runs a drill on a console and returns when it ends, by its own end or by
// ProgramEnd; the last screen is shown either way.
template <typename Program>
ProgramEnd::Reason run_program(Console& console, Program&& program) {
    try {
        program(console);
        console.present();
        return ProgramEnd::Reason::Finished;
    } catch (const ProgramEnd& end) {
        console.present();
        return end.reason();
    }
}

}  // namespace console
