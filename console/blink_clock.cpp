/*
 * Works out which part of the frame has to be rendered again at a given time, and when the picture
 * next changes by itself. update() compares the blink phase, cursor and frame height with those it
 * stored on the previous call, then stores the new ones. next_change() relies on the flags the
 * last update() left, so it has to be called after it.
 */
#include "console/blink_clock.h"

#include <algorithm>
#include <cmath>

namespace console {

// Even half periods are shown, odd ones hidden: with half 0.25, 0.6 seconds after the start gives
// floor(2.4) = 2, shown, and 0.3 gives 1, hidden.
bool blink_phase_on(double now, double start, double half) {
    return static_cast<long long>(std::floor((now - start) / half)) % 2 == 0;
}

double next_blink_change(double now, double start, double half) {
    return start + (std::floor((now - start) / half) + 1) * half;
}

FrameUpdate BlinkClock::update(const Screen& screen, const ScreenChanges& changes, double now) {
    const int height = screen.frame_height();
    const bool whole = !drawn_ || height != drawnHeight_ || changes.palette;
    // Only new content can start or stop blinking text.
    if (whole || !changes.rows.empty()) screenBlinks_ = has_blinking_text(screen);
    const bool blinkOn = !screenBlinks_ || blink_phase_on(now, 0, kTextBlinkHalfPeriod);

    // After a character in column 80 the cursor stands at column 81, which has no cell to draw it
    // in.
    cursorInInput_ = screen.cursorVisible && screen.cursorColumn <= kColumns;
    if (cursorInInput_ && changes.cursorMoved) cursorStart_ = now;  // a moved cursor shows at once
    CursorLook cursor;
    cursor.shown = cursorInInput_ && blink_phase_on(now, cursorStart_, kCursorHalfPeriod);
    cursor.row = screen.cursorRow;
    cursor.column = screen.cursorColumn;
    cursor.insert = screen.insertMode;
    cursor.colour = screen.foreground & 15;

    FrameUpdate update;
    update.rows = changes.rows;
    if (whole || blinkOn != drawnBlinkOn_) {
        update.rows = {0, height - 1};
    } else if (!(cursor == drawnCursor_)) {
        // The cells under the old and the new cursor; only those columns
        // unless more changed.
        const int h = screen.cell_height();
        int firstX = kPixelWidth;
        int lastX = -1;
        for (const CursorLook* look : {&drawnCursor_, &cursor}) {
            if (!look->shown) continue;
            firstX = std::min(firstX, (look->column - 1) * 8);
            lastX = std::max(lastX, look->column * 8 - 1);
            update.rows.add((look->row - 1) * h, look->row * h - 1);
        }
        // Columns may be narrowed only when the cursor is the sole change; rows the console
        // reported can differ across their full width.
        if (changes.rows.empty()) update.firstX = firstX, update.lastX = lastX;
    }
    update.rows.top = std::max(update.rows.top, 0);
    update.rows.bottom = std::min(update.rows.bottom, height - 1);
    update.options.blinkVisible = blinkOn;
    update.options.cursorVisible = cursor.shown;

    drawn_ = true;
    drawnHeight_ = height;
    drawnBlinkOn_ = blinkOn;
    drawnCursor_ = cursor;
    return update;
}

std::optional<double> BlinkClock::next_change(double now) const {
    std::optional<double> next;
    if (cursorInInput_) next = next_blink_change(now, cursorStart_, kCursorHalfPeriod);
    if (screenBlinks_) {
        const double text = next_blink_change(now, 0, kTextBlinkHalfPeriod);
        next = next ? std::min(*next, text) : text;
    }
    return next;
}

}  // namespace console
