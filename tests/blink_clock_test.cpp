// The blink clock the window and browser hosts draw by: the phases of the
// cursor and of blinking text, the part of the frame each change makes due,
// and when the next change comes.
#include "console/blink_clock.h"

#include <gtest/gtest.h>

namespace {

using console::BlinkClock;
using console::FrameUpdate;
using console::kCursorHalfPeriod;
using console::kTextBlinkHalfPeriod;
using console::Screen;
using console::ScreenChanges;

// Feeds a BlinkClock hand-made screens, change flags and times, then checks which part of the
// frame it wants redrawn, whether cursor and blinking text are shown, and when it next needs
// waking. Times are plain numbers passed in, so no test really waits. The clock remembers what it
// last drew, so the order of the update calls within a test matters. Frame positions are pixels
// from 0 with both ends included: a text cell is 8 wide and, with 25 rows, 14 high.
constexpr ScreenChanges kNone{};

// An 80x25 text screen in line input, the cursor at row 5, column 3.
Screen screen_in_input() {
    Screen screen;
    screen.cursorVisible = true;
    screen.cursorRow = 5;
    screen.cursorColumn = 3;
    return screen;
}

ScreenChanges moved() {
    ScreenChanges changes;
    changes.cursorMoved = true;
    return changes;
}

void expect_rows(const FrameUpdate& update, int top, int bottom) {
    EXPECT_EQ(update.rows.top, top);
    EXPECT_EQ(update.rows.bottom, bottom);
}

TEST(BlinkClock, TheFirstUpdateDrawsTheWholeFrameThenOnlyWhatChanged) {
    BlinkClock clock;
    Screen screen;
    // 25 rows of 14 lines make 350, so the whole frame is 0 to 349.
    expect_rows(clock.update(screen, kNone, 0), 0, 349);
    EXPECT_TRUE(clock.update(screen, kNone, 1).rows.empty());

    ScreenChanges changes;
    changes.rows = {28, 41};
    const FrameUpdate update = clock.update(screen, changes, 2);
    expect_rows(update, 28, 41);
    EXPECT_EQ(update.firstX, 0);
    EXPECT_EQ(update.lastX, 639);
    EXPECT_FALSE(clock.next_change(2)) << "nothing blinks, so no wake-up is due";
}

TEST(BlinkClock, WholeFrameForAPaletteANewSizeOrALostPicture) {
    BlinkClock clock;
    Screen screen;
    clock.update(screen, kNone, 0);

    ScreenChanges palette;
    palette.palette = true;
    expect_rows(clock.update(screen, palette, 1), 0, 349);

    screen.rows = 43;
    // The cells must be resized along with rows. No change is flagged, so the clock has to notice
    // the new size itself; 43 rows of 8 lines end at 343.
    screen.cells.assign(80 * 43, {});
    expect_rows(clock.update(screen, kNone, 2), 0, 343);

    // After this the next update draws everything although the screen is unchanged, and the one
    // after it nothing again.
    clock.forget_frame();
    expect_rows(clock.update(screen, kNone, 3), 0, 343);
    EXPECT_TRUE(clock.update(screen, kNone, 4).rows.empty());
}

TEST(BlinkClock, TheCursorBlinksFromWhereItMovedAndRedrawsOnlyItsCell) {
    BlinkClock clock;
    Screen screen = screen_in_input();
    // The cursor's phase counts from its move at 10, not from time 0.
    const double start = 10;
    FrameUpdate update = clock.update(screen, moved(), start);
    EXPECT_TRUE(update.options.cursorVisible) << "a moved cursor shows at once";
    ASSERT_TRUE(clock.next_change(start));
    EXPECT_DOUBLE_EQ(*clock.next_change(start), start + kCursorHalfPeriod);

    // Half a period later it goes: only its cell, row 5 (frame rows 56-69),
    // columns 16-23, is redrawn.
    update = clock.update(screen, kNone, start + kCursorHalfPeriod + 0.001);
    EXPECT_FALSE(update.options.cursorVisible);
    expect_rows(update, 56, 69);
    EXPECT_EQ(update.firstX, 16);
    EXPECT_EQ(update.lastX, 23);
    EXPECT_TRUE(clock.update(screen, kNone, start + 0.2).rows.empty()) << "still in the hidden half";

    // Moved while hidden: shown at once in its new cell, the old one being
    // already clear.
    screen.cursorColumn = 10;
    update = clock.update(screen, moved(), start + 0.2);
    EXPECT_TRUE(update.options.cursorVisible);
    expect_rows(update, 56, 69);
    // Column 10 starts at (10 - 1) * 8 = 72. The old cell at 16 to 23 is left out because the
    // cursor was not drawn there.
    EXPECT_EQ(update.firstX, 72);
    EXPECT_EQ(update.lastX, 79);
    // The move starts a new shown half, so the next change is counted from start + 0.2.
    EXPECT_DOUBLE_EQ(*clock.next_change(start + 0.2), start + 0.2 + kCursorHalfPeriod);
}

TEST(BlinkClock, ACursorMovedWhileShownRedrawsBothCells) {
    BlinkClock clock;
    Screen screen = screen_in_input();
    clock.update(screen, moved(), 0);
    screen.cursorRow = 7;
    screen.cursorColumn = 1;
    ScreenChanges changes = moved();
    const FrameUpdate update = clock.update(screen, changes, 0.01);
    expect_rows(update, 56, 97);  // rows 5 and 7
    EXPECT_EQ(update.firstX, 0);
    EXPECT_EQ(update.lastX, 23);

    // With content changed as well, the rows span the whole width.
    screen.cursorColumn = 2;
    changes.rows = {84, 97};
    const FrameUpdate typed = clock.update(screen, changes, 0.02);
    expect_rows(typed, 84, 97);
    EXPECT_EQ(typed.firstX, 0);
    EXPECT_EQ(typed.lastX, 639);
}

TEST(BlinkClock, AShapeChangeRedrawsTheCursorsCell) {
    BlinkClock clock;
    Screen screen = screen_in_input();
    clock.update(screen, moved(), 0);
    // No change is flagged for the shape; the clock has to compare it with what it last drew.
    screen.insertMode = true;
    expect_rows(clock.update(screen, kNone, 0.01), 56, 69);
}

TEST(BlinkClock, RestartingShowsTheCursorAgainAndPendingWrapHidesIt) {
    BlinkClock clock;
    Screen screen = screen_in_input();
    clock.update(screen, moved(), 0);
    EXPECT_FALSE(clock.update(screen, kNone, 0.2).options.cursorVisible);
    // The cursor was hidden at 0.2; restarting begins a shown half at 0.25 without any move.
    clock.restart_cursor(0.25);
    EXPECT_TRUE(clock.update(screen, kNone, 0.25).options.cursorVisible);

    // Column 81 (a pending wrap) has no cell to show a cursor in.
    screen.cursorColumn = 81;
    EXPECT_FALSE(clock.update(screen, moved(), 0.3).options.cursorVisible);
    // A cursor that cannot be shown must not keep waking the host.
    EXPECT_FALSE(clock.next_change(0.3));
}

TEST(BlinkClock, BlinkingTextTurnsTheWholeFrameAtEveryHalfPeriod) {
    BlinkClock clock;
    Screen screen;
    // Adding 16 to a foreground colour makes it blink; here it is colour 14.
    screen.cell(3, 3).foreground = 16 + 14;
    ScreenChanges written;
    written.rows = {28, 41};
    FrameUpdate update = clock.update(screen, written, 0.1);
    EXPECT_TRUE(update.options.blinkVisible);
    ASSERT_TRUE(clock.next_change(0.1));
    // Text blinks in step with time 0, not with the moment it was written, so the change is due at
    // one half period and not at 0.1 later.
    EXPECT_DOUBLE_EQ(*clock.next_change(0.1), kTextBlinkHalfPeriod);

    update = clock.update(screen, kNone, kTextBlinkHalfPeriod + 0.01);
    EXPECT_FALSE(update.options.blinkVisible);
    // The whole frame is due although a single cell blinks.
    expect_rows(update, 0, 349);
    EXPECT_TRUE(clock.update(screen, kNone, kTextBlinkHalfPeriod + 0.02).rows.empty());
    EXPECT_TRUE(clock.update(screen, kNone, 2 * kTextBlinkHalfPeriod + 0.01).options.blinkVisible);

    // With the cursor in input as well, whichever changes first wakes the host.
    screen = screen_in_input();
    screen.cell(3, 3).foreground = 16 + 14;
    const double t = 2 * kTextBlinkHalfPeriod + 0.01;
    ScreenChanges typed = moved();
    typed.rows = {56, 69};
    clock.update(screen, typed, t);
    // Just after 2 text half periods the text stays shown until 3, so the cursor's change comes
    // first.
    EXPECT_DOUBLE_EQ(*clock.next_change(t), t + kCursorHalfPeriod);
    const double later = t + kCursorHalfPeriod + 0.01;
    clock.update(screen, kNone, later);
    // The cursor is now hidden, and the text's change comes before its return.
    EXPECT_DOUBLE_EQ(*clock.next_change(later), 3 * kTextBlinkHalfPeriod);
}

TEST(BlinkClock, TextThatStopsBlinkingIsShownAndNeedsNoWakeUp) {
    BlinkClock clock;
    Screen screen;
    screen.cell(1, 1).foreground = 16 + 7;
    clock.update(screen, kNone, kTextBlinkHalfPeriod + 0.01);  // the hidden half
    screen.cell(1, 1).foreground = 7;
    ScreenChanges written;
    written.rows = {0, 13};
    const FrameUpdate update = clock.update(screen, written, kTextBlinkHalfPeriod + 0.02);
    // The time still falls in the hidden half, but with no blinking cell left the text counts as
    // visible and no wake-up remains.
    EXPECT_TRUE(update.options.blinkVisible);
    EXPECT_FALSE(clock.next_change(kTextBlinkHalfPeriod + 0.02));
}

TEST(BlinkPhase, AlternatesEveryHalfPeriodFromItsStart) {
    struct Case {
        double now;
        bool on;
        double next;
    };
    const double start = 2.0;
    const double half = 0.5;
    // The phase is on after an even number of whole half periods. At 3.2, 1.2 / 0.5 gives 2 whole
    // ones, so it is on and changes at 2.0 + 3 * 0.5 = 3.5. A time exactly on a boundary, such as
    // 2.5, belongs to the new phase.
    for (const Case& c : {Case{2.0, true, 2.5}, Case{2.49, true, 2.5}, Case{2.5, false, 3.0},
                          Case{3.2, true, 3.5}, Case{3.75, false, 4.0}}) {
        EXPECT_EQ(console::blink_phase_on(c.now, start, half), c.on) << c.now;
        EXPECT_DOUBLE_EQ(console::next_blink_change(c.now, start, half), c.next) << c.now;
    }
}

}  // namespace
