// The console's only way to the outside world. A host shows frames, delivers
// key events, tells the time and beeps; the console does everything else.
// Hosts: a scripted one with a virtual clock (tests, replay), a window, a
// terminal, a browser canvas.
#pragma once

#include <optional>

#include "console/keys.h"
#include "console/screen.h"

namespace console {

class Host {
public:
    virtual ~Host() = default;

    // Shows the screen as it stands. Called before every wait for a key and
    // at the end. `changes` lists what changed since the previous call, so a
    // host may redraw only that; the console starts them afresh once this
    // returns. The screen changes only between the end of a wait and the next
    // call, so a host may keep it to redraw blinking while it waits.
    virtual void present(const Screen& screen, const ScreenChanges& changes) = 0;

    // A key the student has already pressed, without waiting; nothing if
    // none is pending. Used to see what was typed ahead of a pause.
    virtual std::optional<KeyEvent> poll_key() = 0;

    // Waits for the next key press until the monotonic time `deadline`
    // (seconds), or for ever without one. Nothing means the deadline passed.
    virtual std::optional<KeyEvent> wait_key(std::optional<double> deadline) = 0;

    // Seconds on a clock that never goes back; pauses are measured on it.
    virtual double monotonic_seconds() = 0;

    // Time of day in hundredths of a second since midnight.
    virtual long time_of_day_hundredths() = 0;

    virtual void beep() = 0;

    // The keyboard's Caps Lock state when the program starts.
    virtual bool caps_lock_at_start() { return false; }

    // The console's Caps Lock went on or off, switched by the program or by
    // the student's Caps Lock key. A host that shows the state beside the
    // old screen follows it here, since the keyboard's own light does not.
    virtual void caps_lock_changed(bool /*on*/) {}
};

}  // namespace console
