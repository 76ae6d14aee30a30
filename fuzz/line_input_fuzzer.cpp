// Any sequence of keys through line input: never crashes, never returns a
// line over 255 characters, and keeps the cursor on the screen.
#include <cstdlib>

#include "console/console.h"
#include "fuzz/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzing::ByteKeyHost host(data + 1, size - 1);
    console::Console console(host);
    if (data[0] & 1) console.set_screen_mode(console::ScreenKind::Graphics);
    if (data[0] & 2) console.set_text_size(80, 43);
    if (data[0] & 4) console.caps_lock_on();
    console.locate(1 + data[0] % 25, 1 + (data[0] * 7) % 80);
    try {
        for (;;) {
            if (data[0] & 8) {
                console.input_number("? ");
            } else if (console.input_text("").size() > 255) {
                std::abort();
            }
            if (data[0] & 16) console.pause(1);
            const auto& s = console.screen();
            if (s.cursorRow < 1 || s.cursorRow > s.rows || s.cursorColumn < 1 || s.cursorColumn > 81)
                std::abort();
        }
    } catch (const console::ProgramEnd&) {
    }
    return 0;
}
