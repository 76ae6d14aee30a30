#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "console/render.h"
#include "hosts/web/browser_keys.h"

// The page's side of the host lives in drills-web.js as the global DrillsWeb.

EM_JS(int, drills_take_key, (char* name, int size), {
    const key = DrillsWeb.takeKey();
    if (!key) return -1;
    stringToUTF8(key.key, name, size);
    return (key.shift ? 1 : 0) | (key.ctrl ? 2 : 0) | (key.alt ? 4 : 0) | (key.capsLock ? 8 : 0);
});

EM_JS(void, drills_show_rows, (const void* pixels, int width, int height, int top, int bottom),
      { DrillsWeb.showRows(HEAPU8.buffer, pixels, width, height, top, bottom); });

// Resolves on the next key press, or after `ms` milliseconds (never when
// `ms` is negative).
EM_ASYNC_JS(void, drills_wait_for_event, (double ms), { await DrillsWeb.waitForEvent(ms); });

EM_JS(int, drills_time_of_day_hundredths, (), {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 100 +
           Math.floor(now.getMilliseconds() / 10);
});

// 1 or 0, or -1 while the page has not seen it.
// (The bodies pass through the C preprocessor, which splits "===".)
EM_JS(int, drills_caps_lock, (), {
    const on = DrillsWeb.capsLock();
    if (on == null) return -1;
    return on ? 1 : 0;
});

EM_JS(void, drills_beep, (), { DrillsWeb.beep(); });

EM_JS(void, drills_program_ended, (int breakKey), { DrillsWeb.programEnded(breakKey != 0); });

namespace hosts {

namespace {

// The old screen's blink rates at 60 frames a second: the cursor changes
// every 8 frames, blinking text every 16.
constexpr double kCursorHalfPeriod = 8.0 / 60.0;
constexpr double kTextBlinkHalfPeriod = 16.0 / 60.0;

double now_seconds() { return emscripten_get_now() / 1000.0; }

bool phase_on(double now, double epoch, double half) {
    return static_cast<long long>(std::floor((now - epoch) / half)) % 2 == 0;
}

double next_change(double now, double epoch, double half) {
    return epoch + (std::floor((now - epoch) / half) + 1) * half;
}

// 0xRRGGBB to the canvas's byte order R, G, B, A (a little-endian word).
void to_canvas_bytes(const std::uint32_t* in, std::uint32_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t c = in[i];
        out[i] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
}

}  // namespace

// The frame buffers are made once, at the largest frame, so that showing a
// frame allocates nothing: with nothing in it that can throw, Asyncify
// leaves the pixel work uninstrumented.
WebHost::WebHost()
    : frame_(static_cast<std::size_t>(console::kPixelWidth) * console::kPixelHeight), rgba_(frame_.size()) {}

void WebHost::present(console::Screen& screen) {
    screen_ = &screen;
    show(screen, now_seconds());
}

// Kept out of line: wait_key, which Asyncify instruments, must not take in
// its pixel loops.
[[gnu::noinline]] void WebHost::show(console::Screen& screen, double now) {
    const int width = screen.frame_width();
    const int height = screen.frame_height();
    bool everything = screen.paletteChanged;
    if (height != shownHeight_) {
        shownHeight_ = height;
        everything = true;
    }
    const bool blinkOn = !console::has_blinking_text(screen) || phase_on(now, 0, kTextBlinkHalfPeriod);
    if (blinkOn != shownBlinkOn_) everything = true;

    CursorLook cursor{screen.cursorVisible && screen.cursorColumn <= console::kColumns, screen.cursorRow,
                      screen.cursorColumn, screen.insertMode, screen.foreground & 15};
    if (cursor.shown && (cursor.row != shownCursor_.row || cursor.column != shownCursor_.column)) {
        cursorEpoch_ = now;  // a cursor that moves is shown at once
    }
    cursor.shown = cursor.shown && phase_on(now, cursorEpoch_, kCursorHalfPeriod);

    console::DirtyRows rows = screen.dirty;
    if (!(cursor == shownCursor_)) {
        const int h = screen.cell_height();
        for (const CursorLook* look : {&shownCursor_, &cursor}) {
            if (look->shown && look->row >= 1 && look->row <= screen.rows) {
                rows.add((look->row - 1) * h, look->row * h - 1);
            }
        }
    }
    if (everything) rows = {0, height - 1};
    rows.top = std::max(rows.top, 0);
    rows.bottom = std::min(rows.bottom, height - 1);
    if (!rows.empty()) {
        console::FrameOptions options;
        options.blinkVisible = blinkOn;
        options.cursorVisible = cursor.shown;
        console::render_rows(screen, frame_.data(), rows.top, rows.bottom, options);
        const std::size_t first = static_cast<std::size_t>(rows.top) * width;
        const std::size_t count = static_cast<std::size_t>(rows.bottom - rows.top + 1) * width;
        to_canvas_bytes(frame_.data() + first, rgba_.data() + first, count);
        drills_show_rows(rgba_.data(), width, height, rows.top, rows.bottom);
    }
    shownCursor_ = cursor;
    shownBlinkOn_ = blinkOn;
    screen.dirty.clear();
    screen.paletteChanged = false;
}

std::optional<double> WebHost::next_blink_change(const console::Screen& screen, double now) const {
    std::optional<double> next;
    if (screen.cursorVisible && screen.cursorColumn <= console::kColumns) {
        next = next_change(now, cursorEpoch_, kCursorHalfPeriod);
    }
    if (console::has_blinking_text(screen)) {
        const double text = next_change(now, 0, kTextBlinkHalfPeriod);
        if (!next || text < *next) next = text;
    }
    return next;
}

std::optional<console::KeyEvent> WebHost::take_key() {
    if (pending_) {
        const console::KeyEvent event = *pending_;
        pending_.reset();
        return event;
    }
    char name[64];
    for (;;) {
        const int flags = drills_take_key(name, sizeof name);
        if (flags < 0) return std::nullopt;
        const BrowserModifiers modifiers{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
        auto event = key_from_browser(name, modifiers);
        if (!event) continue;
        // While the student types, the cursor stays in sight.
        cursorEpoch_ = now_seconds();
        if (capsLockUnknown_) {
            // The first key shows the browser's Caps Lock. Found on while the
            // console has it off, it was on from the start: the console
            // catches up before the key. (A program that switched it on
            // itself has nothing to catch up.)
            capsLockUnknown_ = false;
            const bool browserOn = (flags & 8) != 0;
            if (browserOn && console_ && !console_->caps_lock() &&
                event->code != console::KeyCode::CapsLock) {
                pending_ = event;
                return console::KeyEvent::special(console::KeyCode::CapsLock);
            }
        }
        return event;
    }
}

std::optional<console::KeyEvent> WebHost::poll_key() { return take_key(); }

std::optional<console::KeyEvent> WebHost::wait_key(std::optional<double> deadline) {
    for (;;) {
        if (auto key = take_key()) return key;
        const double now = now_seconds();
        if (deadline && now >= *deadline) return std::nullopt;
        std::optional<double> wake;
        if (screen_) {
            show(*screen_, now);
            wake = next_blink_change(*screen_, now);
        }
        if (deadline && (!wake || *deadline < *wake)) wake = deadline;
        drills_wait_for_event(wake ? std::max(0.0, (*wake - now) * 1000.0) : -1.0);
    }
}

double WebHost::monotonic_seconds() { return now_seconds(); }

long WebHost::time_of_day_hundredths() { return drills_time_of_day_hundredths(); }

void WebHost::beep() { drills_beep(); }

bool WebHost::caps_lock_at_start() {
    const int state = drills_caps_lock();
    capsLockUnknown_ = state < 0;
    return state > 0;
}

void WebHost::program_ended(console::ProgramEnd::Reason reason) {
    drills_program_ended(reason == console::ProgramEnd::Reason::Break ? 1 : 0);
}

}  // namespace hosts
