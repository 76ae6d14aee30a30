// The browser host: the screen drawn into the page's <canvas>, keys from the
// page's keydown events, the beep through Web Audio. The page's script
// (drills-web.js) owns the canvas, its 4:3 layout and the key queue; this
// side renders frames and runs the waits.
//
// The programs block in their reads and pauses, which a web page must never
// do. Built with Asyncify, every wait here hands control back to the
// browser until the next key, the deadline or the next blink of the
// cursor, so the page stays responsive. The pixel work (rendering and
// converting rows) stays in functions that never reach a wait, which keeps
// Asyncify's instrumentation out of the inner loops.
//
// Supported: text and graphics screens, the live palette, blinking text and
// the line-input cursor, typed-ahead keys, Caps Lock starting from the
// browser's state (read from the first event that shows it), and at each
// wait for a key the console's Caps Lock and text grid for the page's CAPS
// badge and screen-reader mirror (page_text.h). Touch screens type through
// the page's own text field and key bar, which arrive here as keys. Not
// supported: pointing (there is nothing to point at), and keys the browser
// keeps for itself (Esc outside a keyboard lock in full screen, the
// system's own shortcuts).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/blink_clock.h"
#include "console/console.h"
#include "console/host.h"

namespace hosts {

class WebHost final : public console::Host {
public:
    WebHost();

    void present(const console::Screen& screen, const console::ScreenChanges& changes) override;
    std::optional<console::KeyEvent> poll_key() override;
    std::optional<console::KeyEvent> wait_key(std::optional<double> deadline) override;
    double monotonic_seconds() override;
    long time_of_day_hundredths() override;
    void beep() override;
    bool caps_lock_at_start() override;

    // The console this host serves. Needed only to settle Caps Lock when the
    // page could not tell its state at the start (see take_key).
    void serve(const console::Console& console) { console_ = &console; }

    // Tells the page that the program has ended; its last screen stays.
    void program_ended(console::ProgramEnd::Reason reason);

private:
    // Brings the canvas up to date with `screen` at time `now`. Never waits.
    void show(const console::Screen& screen, const console::ScreenChanges& changes, double now);
    std::optional<console::KeyEvent> take_key();

    const console::Console* console_ = nullptr;
    const console::Screen* screen_ = nullptr;  // the console's screen, once presented
    std::vector<std::uint32_t> frame_;         // native frame, 0xRRGGBB
    std::vector<std::uint32_t> rgba_;          // the same as canvas bytes R, G, B, A
    console::BlinkClock blink_;
    bool capsLockUnknown_ = false;
    std::optional<console::KeyEvent> pending_;  // a key held back behind a Caps Lock catch-up
};

}  // namespace hosts
