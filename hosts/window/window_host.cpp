/*
 * Runs a console program's screen, keys and beep on one SDL window, all from the calling thread.
 * SDL events pass through handle, which turns key presses and text into a queue of key events and
 * marks the window for redrawing; poll_key and wait_key hand that queue out. present remembers the
 * screen, and refresh renders the due rows into a native frame that the output object shows, both
 * on present and on each round of wait_key. Once the window is closed, ended_ stays set: drawing
 * stops and both key calls answer Quit.
 */
#include "hosts/window/window_host.h"

#ifndef _WIN32
#include <dirent.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "console/render.h"
#include "hosts/cp437_input.h"
#include "hosts/system_time.h"
#include "hosts/window/keyboard_state.h"
#include "hosts/window/window_keys.h"
#include "hosts/window/window_layout.h"
#include "hosts/window/window_title.h"
#include "hosts/window/x11_errors.h"

namespace hosts {

using console::KeyCode;
using console::KeyEvent;

namespace {

#ifdef _WIN32
// Every Windows desktop has a Direct3D device, in software at worst, and
// SDL's renderer scales through it.
bool gpu_present() { return true; }
#else
// A render node, an entry such as renderD128, counts as a GPU; a missing directory or one without
// such an entry means software drawing.
bool gpu_present() {
    DIR* dir = ::opendir("/dev/dri");
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
    }
    ::closedir(dir);
    return found;
}
#endif

// DRILLS_SCALE: fit (the default) or integer.
ScaleMode scale_mode_from_environment() {
    const char* name = std::getenv("DRILLS_SCALE");
    if (!name || !*name) return ScaleMode::Fit;
    if (const auto mode = scale_mode_named(name)) return *mode;
    std::cerr << "DRILLS_SCALE is '" << name << "'; it may be 'fit' or 'integer'. Using fit.\n";
    return ScaleMode::Fit;
}

}  // namespace

// The hints come before SDL_Init because SDL picks its video driver there. The window is created
// hidden and stays so until refresh has a first picture. On failure the result is null, with the
// reason in `error`.
std::unique_ptr<WindowHost> WindowHost::open(const std::string& title, std::string& error) {
    // Hints at their normal priority: the same SDL_* environment variables
    // still override them.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool gpu = gpu_present();
    if (!gpu) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
#ifdef _WIN32
    // main() is the program's own, not SDL's replacement for it.
    SDL_SetMainReady();
#else
    // Only a real display will do: with DISPLAY set and no Wayland, X11
    // alone is tried (the other drivers would only add their complaints).
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty WAYLAND_DISPLAY counts as no Wayland.
    if (!(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL can fall back to a driver that shows nothing, which would leave the program running
    // unseen. That counts as failure unless SDL_VIDEODRIVER is set.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        error = "no display could be opened";
        // No host exists yet whose destructor would shut SDL down; the later failure returns leave
        // that to it.
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<WindowHost> host(new WindowHost);
    // Events the programs never use stay out of the queue.
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                              SDL_KEYUP, SDL_TEXTEDITING, SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION}) {
        SDL_EventState(type, SDL_IGNORE);
    }

    SDL_Rect usable{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 1024};
    const WindowSize size = default_window_size(usable.w, usable.h);
    host->title_ = title;
    host->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width,
                         size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!host->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(host->window_, kMinimumWindow.width, kMinimumWindow.height);
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) tolerate_messages_to_closed_windows();
    const ScaleMode mode = scale_mode_from_environment();
    // The framebuffer unless there is a GPU or a renderer was asked for by
    // SDL_RENDER_DRIVER.
    if (!gpu && !std::getenv("SDL_RENDER_DRIVER"))
        host->output_ = make_framebuffer_output(host->window_, mode);
    // Reached with a GPU, with a renderer asked for, or when the framebuffer output came back
    // empty.
    if (!host->output_) host->output_ = make_renderer_output(host->window_, mode, error);
    if (!host->output_) return nullptr;
    host->capsLockAtStart_ = caps_lock_on_keyboard(host->window_);
    // Puts the CAPS mark into the title from the start if the lock is already on.
    host->caps_lock_changed(host->capsLockAtStart_);
    host->blink_.restart_cursor(steady_seconds());
    return host;
}

// The order matters: the audio device and the output go while SDL and the window still exist, and
// SDL_Quit comes last. The beeper's own destructor runs after this and finds nothing left to
// close.
WindowHost::~WindowHost() {
    beeper_.close();
    output_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

double WindowHost::monotonic_seconds() noexcept { return steady_seconds(); }

long WindowHost::time_of_day_hundredths() noexcept { return local_time_of_day_hundredths(); }

void WindowHost::beep() noexcept { beeper_.beep(monotonic_seconds()); }

void WindowHost::caps_lock_changed(bool on) noexcept {
    // The student sees the console's Caps Lock here: the keyboard's light
    // does not follow it.
    set_window_title(window_, on ? title_ + " — CAPS" : title_);
}

void WindowHost::end_program() {
    // Never cleared again, so each later poll_key or wait_key returns Quit. Dropping the queued
    // keys keeps them from being read first.
    ended_ = true;
    pending_.clear();
    // The window goes at once, even if the program takes a moment to stop.
    SDL_HideWindow(window_);
}

void WindowHost::toggle_fullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    needsShow_ = true;
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: end_program(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                end_program();
            } else {
                needsShow_ = true;  // exposed, resized, restored: show the picture again
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            blink_.forget_frame();  // the texture's content is lost
            break;
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            // A text event carries no modifiers, so those of the press are kept for it.
            pressMod_ = key.mod;
            // Cleared at each press, so a drop whose text never came cannot swallow the text of a
            // later key.
            dropText_ = false;
            if (toggles_fullscreen(key)) {
                // Holding the key down toggles once; its repeats still end here and do not reach
                // the program.
                if (!event.key.repeat) toggle_fullscreen();
                break;
            }
            const auto pressed = key_from_press(key);
            if (!pressed || ended_) break;
            const bool lockOrModifier =
                pressed->code == KeyCode::CapsLock || pressed->code == KeyCode::ModifierOnly;
            // A held Caps Lock must not arrive as a series of presses.
            if (event.key.repeat && lockOrModifier) break;
            pending_.push_back(*pressed);
            // This press has already delivered its character; the text event that may follow would
            // deliver it a second time.
            dropText_ = pressed->code == KeyCode::Character;
            break;
        }
        case SDL_TEXTINPUT: {
            if (dropText_) {
                dropText_ = false;
                break;
            }
            if (ended_) break;
            std::string_view text(event.text.text);
            // One event may carry several characters. Text that does not decode ends the loop,
            // which could otherwise make no progress; a character without a counterpart is
            // skipped.
            while (!text.empty()) {
                const Utf8Char decoded = decode_utf8(text);
                if (decoded.length == 0) break;
                text.remove_prefix(decoded.length);
                if (const auto c = character_from_text(decoded.code, (pressMod_ & KMOD_CAPS) != 0)) {
                    pending_.push_back(KeyEvent::typed(*c, *c >= 'A' && *c <= 'Z'));
                }
            }
            break;
        }
        default: break;
    }
}

void WindowHost::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

// Does nothing before the first present or after the end. The frame is kept between calls, so an
// exposed window can be redrawn even when no row is due for rendering.
void WindowHost::refresh(const console::ScreenChanges& changes) {
    if (!screen_ || ended_) return;
    const console::Screen& screen = *screen_;
    const int height = screen.frame_height();
    if (height != frameHeight_) {
        frame_.assign(static_cast<std::size_t>(console::kPixelWidth) * height, 0);
        frameHeight_ = height;
    }
    const console::FrameUpdate update = blink_.update(screen, changes, monotonic_seconds());
    if (!update.rows.empty()) {
        console::render_rows(screen, frame_.data(), update.rows.top, update.rows.bottom, update.options);
        // When the whole picture is due anyway, the redraw below covers these rows too.
        if (!needsShow_) {
            output_->update(frame_.data(), height, {update.rows.top, update.rows.bottom},
                            {update.firstX, update.lastX});
        }
    }
    if (!shown_) {
        // The first picture is ready: only now does the window appear, and
        // it is drawn once it is there.
        SDL_ShowWindow(window_);
        shown_ = true;
        needsShow_ = true;
    }
    if (needsShow_) {
        needsShow_ = false;
        output_->redraw(frame_.data(), height);
    }
}

void WindowHost::present(const console::Screen& screen, const console::ScreenChanges& changes) noexcept {
    // Kept beyond this call: refresh reads the screen again during waits, so it must stay alive as
    // long as the host is used.
    screen_ = &screen;
    pump();
    refresh(changes);
}

std::optional<KeyEvent> WindowHost::poll_key() noexcept {
    if (ended_) return KeyEvent::special(KeyCode::Quit);
    // Events are fetched only when no key is queued. That may bring the closing of the window,
    // hence the second look at ended_.
    if (pending_.empty()) pump();
    if (ended_) return KeyEvent::special(KeyCode::Quit);
    if (pending_.empty()) return std::nullopt;
    const KeyEvent key = pending_.front();
    pending_.pop_front();
    return key;
}

// Each round handles events, returns a key if there is one, redraws, and then sleeps until the
// earliest reason to wake. Keys are looked at before the deadline, so one that has already arrived
// wins even over a deadline that has passed.
std::optional<KeyEvent> WindowHost::wait_key(std::optional<double> deadline) noexcept {
    for (;;) {
        pump();
        if (ended_) return KeyEvent::special(KeyCode::Quit);
        if (!pending_.empty()) {
            const KeyEvent key = pending_.front();
            pending_.pop_front();
            return key;
        }
        // No changes from the console here: only blinking or a window that needs its picture again
        // can cause drawing.
        refresh({});
        const double now = monotonic_seconds();
        // Comes before busy_until is asked below, so a tone that has finished no longer sets a
        // time to wake.
        beeper_.settle(now);
        if (deadline && now >= *deadline) return std::nullopt;
        std::optional<double> wake = deadline;
        for (const auto& other : {blink_.next_change(now), beeper_.busy_until()}) {
            if (other) wake = wake ? std::min(*wake, *other) : *other;
        }
        // A timeout of -1 sleeps until an event comes, however long that takes.
        int timeoutMs = -1;
        // Rounded up so as not to wake just short of the time and spin: 0.4 ms left waits 1 ms,
        // not 0. A time already past gives 0.
        if (wake) timeoutMs = std::max(0, static_cast<int>(std::ceil((*wake - now) * 1000.0)));
        SDL_Event event;
        // The wait has taken this event off SDL's queue, so it must be handled here; pump would
        // not see it again.
        if (SDL_WaitEventTimeout(&event, timeoutMs)) handle(event);
    }
}

}  // namespace hosts
