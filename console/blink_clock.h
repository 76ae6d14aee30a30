// The blinking of the shown screen, for hosts that draw the frame
// themselves: the line-input cursor and blinking text (foregrounds 16-31)
// at the old screen's rates, and which part of the frame a change of
// screen, cursor or blink phase makes due.
//
// A host calls update() whenever it shows the screen: from its present,
// with the changes the console passed, and while it waits, with none. It
// renders what the update says and sleeps no longer than next_change().
#pragma once

#include <optional>

#include "console/render.h"
#include "console/screen.h"

namespace console {

// The old screen's rates at 60 frames a second: the cursor changes every 8
// frames, blinking text every 16.
constexpr double kCursorHalfPeriod = 8.0 / 60.0;
constexpr double kTextBlinkHalfPeriod = 16.0 / 60.0;

// Whether a blink that started, shown, at `start` is in its shown half at
// `now`, for a half period `half`.
bool blink_phase_on(double now, double start, double half);
// The first time after `now` at which that blink changes.
double next_blink_change(double now, double start, double half);

// Part of the native frame to render again, and how.
struct FrameUpdate {
    DirtyRows rows;  // nothing to do when empty
    // Columns of pixels within those rows that can differ; narrower than
    // the frame when only the cursor changed.
    int firstX = 0;
    int lastX = kPixelWidth - 1;
    FrameOptions options;
};

class BlinkClock {
public:
    // The text blink runs from time 0 of the host's clock; the cursor's
    // blink from `now`, and again from wherever it moves.
    explicit BlinkClock(double now = 0) : cursorStart_(now) {}

    // What to render for `screen` at `now`. `changes` are the console's since
    // the previous update (none while waiting). The first update, one after
    // forget_frame() and one at a new frame size take in the whole frame.
    FrameUpdate update(const Screen& screen, const ScreenChanges& changes, double now);

    // The host lost its picture: the next update redraws everything.
    void forget_frame() { drawn_ = false; }
    // Starts the cursor's blink again, shown (the student typed a key).
    void restart_cursor(double now) { cursorStart_ = now; }

    // When a blink next changes what the last update showed; nothing when
    // nothing blinks.
    std::optional<double> next_change(double now) const;

private:
    struct CursorLook {
        bool shown = false;  // in line input and in its shown phase
        int row = 0;
        int column = 0;
        bool insert = false;
        int colour = 0;
        bool operator==(const CursorLook& o) const {
            return shown == o.shown && (!shown || (row == o.row && column == o.column && insert == o.insert &&
                                                   colour == o.colour));
        }
    };

    double cursorStart_;
    bool drawn_ = false;
    int drawnHeight_ = 0;
    bool drawnBlinkOn_ = true;
    CursorLook drawnCursor_;
    bool screenBlinks_ = false;  // text in attributes 16-31 on the screen
    bool cursorInInput_ = false;
};

}  // namespace console
