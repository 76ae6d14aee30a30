// Key events as hosts deliver them. A host translates its native events into
// these; the console applies Caps Lock and turns them into the code page 437
// characters (or code 0) that reads and the line editor see:
//
//   key event                          character the program reads
//   Character c                        c; with Caps Lock on a letter swaps case
//                                      (so Shift gives the small letter)
//   Character c with Ctrl              3 for Ctrl+C (ends the program), else 0
//   Character c with Alt               0
//   Enter, Backspace, Escape, Tab      13, 8, 27, 9
//   Left ... Delete, Function, Other   0
//   PageUp, PageDown, ModifierOnly     nothing
//   CapsLock                           nothing; switches the console's Caps Lock
//   Quit                               the wait throws ProgramEnd(Quit)
//
// Any key but Quit ends a pause, also one that gives nothing to read.
#pragma once

#include <cstdint>

namespace console {

enum class KeyCode : std::uint8_t {
    Character,  // a key that types `character` (as the keyboard gives it without Caps Lock)
    Enter,
    Backspace,
    Escape,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Insert,
    Delete,
    PageUp,
    PageDown,
    Function,      // F1-F12, number in `character`
    CapsLock,      // toggles the console's Caps Lock state
    ModifierOnly,  // Shift, Ctrl or Alt pressed alone: ends a pause, queues nothing
    Other,         // any other key without a character
    Quit,          // the student closed the window or the terminal went away
};

struct KeyEvent {
    KeyCode code = KeyCode::Other;
    // For Character: the code page 437 character, already shifted by Shift
    // (a Shift+a arrives as 'A'); Caps Lock is the console's business.
    std::uint8_t character = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    static KeyEvent typed(std::uint8_t c, bool shift = false) {
        return {KeyCode::Character, c, shift, false, false};
    }
    static KeyEvent special(KeyCode code, bool ctrl = false) { return {code, 0, false, ctrl, false}; }
};

}  // namespace console
