/*
 * Flattens the screen's cells into UTF-8 lines and passes them, with the Caps Lock state and
 * cursor row, to the page's script.
 */
#include "hosts/web/page_text.h"

#include <emscripten.h>

#include "console/cp437.h"

EM_JS(void, drills_waiting, (int capsLock, const char* text, int cursorRow),
      { DrillsWeb.waiting(capsLock != 0, UTF8ToString(text), cursorRow); });

namespace hosts {

std::string screen_text(const console::Screen& screen) {
    std::string text;
    for (int row = 1; row <= screen.rows; ++row) {
        for (int column = 1; column <= console::kColumns; ++column) {
            text += console::cp437_to_utf8(screen.cell(row, column).character);
        }
        text += '\n';
    }
    return text;
}

void tell_page_waiting(const console::Console& console) {
    const console::Screen& screen = console.screen();
    // The temporary string lives until this call returns, and UTF8ToString has copied the text by
    // then.
    drills_waiting(console.caps_lock() ? 1 : 0, screen_text(screen).c_str(), screen.cursorRow);
}

}  // namespace hosts
