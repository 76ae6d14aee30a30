// The window host: the screen in a desktop window through SDL2.
//
// Supports: the text screens and the graphics surface through the live
// palette, at 4:3 in the window's drawable pixels (HiDPI too): by default
// the largest 4:3 rectangle that fits, or whole multiples of 640x480 with
// DRILLS_SCALE=integer (window_layout.h), sharp at any scale
// (picture_scaler.h), centred with black around it; a resizable window of
// at least 640x480 that opens at about 80 % of the display's height, F11
// and Alt+Enter for full screen; the console's Caps Lock in the title
// (" — CAPS"); every key the programs read, with key repeat, and Caps Lock
// from the keyboard's state at start; the line-input cursor (underline,
// lower half in insert mode) and blinking text at the old screen's rates;
// the beep as a short square tone (beeper.h). The window opens with the
// first screen already drawn, and closing it ends the program.
//
// While the program waits, the host sleeps in the event wait: it wakes only
// for an event, a pause's deadline, or the next blink when something blinks.
//
// Without a GPU the picture is scaled straight into the window's framebuffer
// (window_output.h), with SDL's framebuffer acceleration off: the
// accelerated path would run a software GL driver with dozens of threads
// and a hundred megabytes for the same picture. With a GPU, SDL's
// accelerated renderer shows it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/blink_clock.h"
#include "console/host.h"
#include "hosts/window/beeper.h"
#include "hosts/window/window_output.h"

namespace hosts {

class WindowHost : public console::Host {
public:
    // Opens the (still hidden) window titled `title`; nothing and a reason
    // when there is no display to open it on.
    static std::unique_ptr<WindowHost> open(const std::string& title, std::string& error);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    void present(const console::Screen& screen, const console::ScreenChanges& changes) noexcept override;
    std::optional<console::KeyEvent> poll_key() noexcept override;
    std::optional<console::KeyEvent> wait_key(std::optional<double> deadline) noexcept override;
    double monotonic_seconds() noexcept override;
    long time_of_day_hundredths() noexcept override;
    void beep() noexcept override;
    bool caps_lock_at_start() noexcept override { return capsLockAtStart_; }
    // The title ends in " — CAPS" while the console's Caps Lock is on.
    void caps_lock_changed(bool on) noexcept override;

private:
    WindowHost() = default;

    void pump();
    void handle(const SDL_Event& event);
    void end_program();
    void toggle_fullscreen();
    // Renders what `changes` and the blinking make due and shows it.
    void refresh(const console::ScreenChanges& changes);

    SDL_Window* window_ = nullptr;
    std::string title_;
    std::unique_ptr<WindowOutput> output_;
    std::vector<std::uint32_t> frame_;  // the native frame, 0xRRGGBB
    int frameHeight_ = 0;

    const console::Screen* screen_ = nullptr;
    console::BlinkClock blink_;
    bool needsShow_ = false;  // the window needs the picture again (exposed, resized)
    bool shown_ = false;

    std::deque<console::KeyEvent> pending_;
    bool dropText_ = false;  // the text of a Ctrl or Alt combination already handled
    Uint16 pressMod_ = 0;    // modifiers of the last key press, for its text
    bool ended_ = false;
    bool capsLockAtStart_ = false;
    Beeper beeper_;
};

}  // namespace hosts
