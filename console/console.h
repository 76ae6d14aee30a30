// The console: the screen, keyboard, clock and random numbers of an old
// colour PC, as one object that a drill program draws on. It talks to the
// outside only through its Host.
//
//   screen and text output ... console.cpp, text_output.cpp
//   keyboard, pause, clock ... keyboard.cpp
//   line input and editor  ... line_input.cpp, line_editor.cpp
//   number texts           ... number_text.cpp, number_parse.cpp
//   graphics               ... graphics.cpp, draw_string.cpp, pixel_label.cpp
//   framed panel           ... panel.cpp
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/deck.h"
#include "console/graphics.h"
#include "console/host.h"
#include "console/keys.h"
#include "console/random.h"
#include "console/screen.h"

namespace console {

enum class LineEnd { No, Yes };

// Thrown out of any wait when the program must stop at once: Ctrl+C, the
// window closed, or a scripted session that has run out of keys. Program
// code does not catch it; run_program does.
class ProgramEnd : public std::exception {
public:
    enum class Reason { Finished, Break, Quit, ScriptDone };
    explicit ProgramEnd(Reason reason) : reason_(reason) {}
    Reason reason() const { return reason_; }
    const char* what() const noexcept override { return "program ended"; }

private:
    Reason reason_;
};

// Code 0 as a one-character text: what reads give for keys without a character.
inline const std::string kNoCharacter(1, '\0');

class Console {
public:
    // Keys typed ahead that the console takes from the host at most; more
    // wait at the host, in order, until reads make room.
    static constexpr std::size_t kKeyQueueCapacity = 1024;

    explicit Console(Host& host);

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Host& host() { return host_; }

    // Screen set-up and colours.
    void set_screen_mode(ScreenKind kind);
    void set_text_size(int columns, int rows);
    void clear_screen();
    void set_color(int foreground);
    void set_color(int foreground, int background);
    void set_background(int background);
    void set_palette(int attribute, int paletteValue);
    void reset_palette();

    // Text output at the cursor.
    void locate(int row, int column);
    void print_text(std::string_view text, LineEnd lineEnd = LineEnd::No);
    void print_number(float value, LineEnd lineEnd = LineEnd::No);
    void print_spaces(int count);
    void tab_to(int column);
    void line_end();

    // Keyboard.
    void caps_lock_on() { capsLock_ = true; }
    bool caps_lock() const { return capsLock_; }
    std::string read_key();
    void pause(int seconds);
    std::string input_text(std::string_view prompt);
    float input_number(std::string_view prompt);
    void beep() { host_.beep(); }

    // Clock and random numbers.
    float clock_seconds();
    void seed_random(double x) { random_.seed(x); }
    float random_unit() { return random_.unit(); }
    void shuffle_deck(Deck& deck) { console::shuffle_deck(deck, random_); }
    RandomGenerator& random() { return random_; }

    // Framed panel on the text screen.
    void draw_panel(int top, int left, int bottom, int right, int fillAttribute,
                    std::optional<int> frameAttribute);

    // Graphics (graphics screen only).
    void draw_line(float x1, float y1, float x2, float y2, int attribute,
                   std::uint16_t styleMask = kSolidMask, LineForm form = LineForm::Line) {
        console::draw_line(screen_, x1, y1, x2, y2, attribute, styleMask, form);
    }
    void draw_circle(float x, float y, float radius, int attribute, std::optional<Arc> arc = {},
                     std::optional<float> aspect = {}) {
        console::draw_circle(screen_, x, y, radius, attribute, arc, aspect);
    }
    void set_pixel(float x, float y, int attribute) { console::set_pixel(screen_, x, y, attribute); }
    void draw(std::string_view drawingString) { console::draw(screen_, drawingString); }
    int draw_pixel_label(std::string_view text, int x, int y, int attribute) {
        return console::draw_pixel_label(screen_, text, x, y, attribute);
    }

    // Shows the screen now (before a wait, and when the program ends).
    void present() { host_.present(screen_); }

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
