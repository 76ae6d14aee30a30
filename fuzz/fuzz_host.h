// A host that types the bytes of a fuzz input as key events, with a virtual
// clock, and stops the session when they run out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/console.h"

namespace fuzzing {

class ByteKeyHost : public console::Host {
public:
    ByteKeyHost(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    void present(const console::Screen&, const console::ScreenChanges&) override {}
    std::optional<console::KeyEvent> poll_key() override { return std::nullopt; }
    std::optional<console::KeyEvent> wait_key(std::optional<double> deadline) override {
        if (next_ >= size_) throw console::ProgramEnd(console::ProgramEnd::Reason::ScriptDone);
        const std::uint8_t b = data_[next_++];
        // Every twentieth byte or so lets a pause run out instead of pressing.
        if (deadline && b == 0xFF) {
            now_ = *deadline;
            return std::nullopt;
        }
        return decode(b);
    }
    double monotonic_seconds() override { return now_; }
    long time_of_day_hundredths() override { return 4320000; }
    void beep() override {}

private:
    static console::KeyEvent decode(std::uint8_t b) {
        using console::KeyCode;
        using console::KeyEvent;
        // The low 224 values type characters (printable ASCII, and code page
        // 437 above 127); the rest are special keys with modifiers.
        if (b < 0xE0) {
            if (b < 95) return KeyEvent::typed(static_cast<std::uint8_t>(32 + b));
            return KeyEvent::typed(static_cast<std::uint8_t>(128 + (b - 95)));
        }
        static const KeyCode specials[] = {
            KeyCode::Enter,    KeyCode::Backspace,    KeyCode::Escape, KeyCode::Tab,      KeyCode::Left,
            KeyCode::Right,    KeyCode::Up,           KeyCode::Down,   KeyCode::Home,     KeyCode::End,
            KeyCode::Insert,   KeyCode::Delete,       KeyCode::PageUp, KeyCode::PageDown, KeyCode::Function,
            KeyCode::CapsLock, KeyCode::ModifierOnly, KeyCode::Other,
        };
        const int index = b - 0xE0;
        if (index < 18) return KeyEvent::special(specials[index]);
        if (index < 20) return KeyEvent::special(index == 18 ? KeyCode::Left : KeyCode::Right, true);
        if (index == 20) return KeyEvent::special(KeyCode::End, true);
        if (index == 21) return KeyEvent{KeyCode::Character, 'c', false, true, false};  // Ctrl+C
        if (index == 22) return KeyEvent{KeyCode::Character, 'q', false, false, true};  // Alt+Q
        return KeyEvent::special(KeyCode::Enter);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
    double now_ = 0;
};

}  // namespace fuzzing
