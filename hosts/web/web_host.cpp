#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <algorithm>

#include "console/render.h"
#include "hosts/web/browser_keys.h"
#include "hosts/web/page_text.h"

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

double now_seconds() { return emscripten_get_now() / 1000.0; }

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

void WebHost::present(const console::Screen& screen, const console::ScreenChanges& changes) {
    screen_ = &screen;
    show(screen, changes, now_seconds());
}

// Kept out of line: wait_key, which Asyncify instruments, must not take in
// its pixel loops.
[[gnu::noinline]] void WebHost::show(const console::Screen& screen, const console::ScreenChanges& changes,
                                     double now) {
    const console::FrameUpdate update = blink_.update(screen, changes, now);
    if (update.rows.empty()) return;
    const int width = screen.frame_width();
    const int height = screen.frame_height();
    const console::DirtyRows& rows = update.rows;
    console::render_rows(screen, frame_.data(), rows.top, rows.bottom, update.options);
    const std::size_t first = static_cast<std::size_t>(rows.top) * width;
    const std::size_t count = static_cast<std::size_t>(rows.bottom - rows.top + 1) * width;
    to_canvas_bytes(frame_.data() + first, rgba_.data() + first, count);
    drills_show_rows(rgba_.data(), width, height, rows.top, rows.bottom);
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
        blink_.restart_cursor(now_seconds());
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
    if (console_) tell_page_waiting(*console_);
    for (;;) {
        if (auto key = take_key()) return key;
        const double now = now_seconds();
        if (deadline && now >= *deadline) return std::nullopt;
        std::optional<double> wake;
        if (screen_) {
            show(*screen_, {}, now);
            wake = blink_.next_change(now);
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
    if (console_) tell_page_waiting(*console_);
    drills_program_ended(reason == console::ProgramEnd::Reason::Break ? 1 : 0);
}

}  // namespace hosts
