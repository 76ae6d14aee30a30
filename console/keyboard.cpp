// The keyboard queue, single-key reads and the timed pause. Keys reach the
// queue only through the host; Caps Lock is applied as they arrive, so a
// Caps Lock press between two keys affects only the second.
#include <cctype>

#include "console/console.h"

namespace console {

namespace {

// One PC timer tick, in seconds.
constexpr double kTimerTick = 65536.0 / 1193182.0;

bool is_letter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

void Console::caps_lock_on() {
    if (capsLock_) return;
    capsLock_ = true;
    host_.caps_lock_changed(true);
}

std::optional<Console::TypedKey> Console::translate(const KeyEvent& event) {
    switch (event.code) {
        case KeyCode::Quit: throw ProgramEnd(ProgramEnd::Reason::Quit);
        case KeyCode::CapsLock:
            capsLock_ = !capsLock_;
            host_.caps_lock_changed(capsLock_);
            return std::nullopt;
        case KeyCode::ModifierOnly:
        case KeyCode::PageUp:
        case KeyCode::PageDown: return std::nullopt;
        case KeyCode::Enter: return TypedKey{event, 13};
        case KeyCode::Backspace: return TypedKey{event, 8};
        case KeyCode::Escape: return TypedKey{event, 27};
        case KeyCode::Tab: return TypedKey{event, 9};
        case KeyCode::Character: {
            std::uint8_t c = event.character;
            if (event.ctrl && (c == 'c' || c == 'C')) return TypedKey{event, 3};
            if (event.ctrl || event.alt) return TypedKey{event, 0};
            if (capsLock_ && is_letter(c)) c ^= 0x20;  // Caps Lock swaps the case Shift chose
            return TypedKey{event, c};
        }
        default: return TypedKey{event, 0};
    }
}

void Console::drain_pending() {
    // Past the capacity keys stay at the host, which keeps them in order, so
    // a flood of typing costs no memory here.
    while (queue_.size() < kKeyQueueCapacity) {
        const auto event = host_.poll_key();
        if (!event) break;
        if (auto typed = translate(*event)) queue_.push_back(*typed);
    }
}

Console::TypedKey Console::next_typed_key() {
    drain_pending();
    while (queue_.empty()) {
        present();
        const auto event = host_.wait_key(std::nullopt);
        if (!event) continue;
        if (auto typed = translate(*event)) queue_.push_back(*typed);
    }
    TypedKey key = queue_.front();
    queue_.pop_front();
    return key;
}

void Console::break_program() {
    screen_.cursorVisible = false;
    print_text("*Break*", LineEnd::Yes);
    throw ProgramEnd(ProgramEnd::Reason::Break);
}

std::string Console::read_key() {
    const TypedKey key = next_typed_key();
    if (key.character == 3) break_program();
    return std::string(1, static_cast<char>(key.character));
}

void Console::pause(int seconds) {
    // Keys typed before the pause began stay queued and do not end it.
    drain_pending();
    present();
    std::optional<double> deadline;
    if (seconds > 0) {
        const long ticks = static_cast<long>(seconds) * 18 + (seconds + 2) / 5;
        deadline = host_.monotonic_seconds() + static_cast<double>(ticks) * kTimerTick;
    }
    const auto event = host_.wait_key(deadline);
    if (!event) return;
    // Any key ends the pause, modifiers included; one with a character stays
    // queued for the next read. Ctrl+C ends the program at once rather than
    // after whatever the program draws next.
    if (auto typed = translate(*event)) {
        if (typed->character == 3) break_program();
        queue_.push_back(*typed);
    }
}

}  // namespace console
