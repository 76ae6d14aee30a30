// The drawing-string interpreter: one-letter pen commands such as
// "C15BM306,12M+52,+15" that move the screen's pen and draw solid lines in
// the drawing colour as it goes.
//
// Supported: U D L R E F G H (relative steps, argument 1 when none is
// given), M x,y (relative when x carries a sign, else absolute), the B and N
// prefixes, and C n. Letters in either case; blanks and tabs are ignored
// everywhere, inside numbers too. A number is an optional sign and one to
// four digits. Anything else - an unknown letter, a missing argument or
// comma, a longer number, a colour above 15 - ends the string at that point;
// what was drawn before it stays.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "console/graphics.h"

namespace console {

namespace {

constexpr int kMaxDigits = 4;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next character that is not a blank or tab, without taking it;
    // nothing at the end of the string.
    std::optional<char> peek() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        if (pos_ == text_.size()) return std::nullopt;
        return text_[pos_];
    }

    std::optional<char> next() {
        const std::optional<char> c = peek();
        if (c) ++pos_;
        return c;
    }

    bool take(char expected) {
        if (peek() != expected) return false;
        ++pos_;
        return true;
    }

    struct Number {
        int value;
        bool hasSign;
    };

    // An optional sign and one to four digits; nothing when malformed.
    std::optional<Number> number() {
        bool negative = false;
        bool hasSign = false;
        if (take('+')) {
            hasSign = true;
        } else if (take('-')) {
            hasSign = negative = true;
        }
        int value = 0;
        int digits = 0;
        while (std::optional<char> c = peek()) {
            if (!is_digit(*c)) break;
            if (++digits > kMaxDigits) return std::nullopt;
            value = value * 10 + (*c - '0');
            ++pos_;
        }
        if (digits == 0) return std::nullopt;
        return Number{negative ? -value : value, hasSign};
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    static bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Step {
    int dx;
    int dy;
};

// The direction of a one-letter relative move, if c is one.
std::optional<Step> step_of(char c) {
    switch (c) {
        case 'U': return Step{0, -1};
        case 'D': return Step{0, 1};
        case 'L': return Step{-1, 0};
        case 'R': return Step{1, 0};
        case 'E': return Step{1, -1};
        case 'F': return Step{1, 1};
        case 'G': return Step{-1, 1};
        case 'H': return Step{-1, -1};
        default: return std::nullopt;
    }
}

int clamp_coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace

void draw(Screen& screen, std::string_view drawingString) {
    Reader in(drawingString);
    bool blank = false;     // B: the next move only moves the pen
    bool noUpdate = false;  // N: the next move draws but leaves the pen
    while (std::optional<char> letter = in.next()) {
        const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(*letter)));
        Point target = screen.pen;
        if (command == 'B') {
            blank = true;
            continue;
        }
        if (command == 'N') {
            noUpdate = true;
            continue;
        }
        if (command == 'C') {
            const std::optional<Reader::Number> colour = in.number();
            if (!colour || colour->value < 0 || colour->value > 15) return;
            screen.drawingColour = colour->value;
            continue;
        }
        if (command == 'M') {
            const std::optional<Reader::Number> x = in.number();
            if (!x || !in.take(',')) return;
            const std::optional<Reader::Number> y = in.number();
            if (!y) return;
            if (x->hasSign) {
                target = {clamp_coordinate(std::int64_t{screen.pen.x} + x->value),
                          clamp_coordinate(std::int64_t{screen.pen.y} + y->value)};
            } else {
                target = {x->value, y->value};
            }
        } else if (const std::optional<Step> step = step_of(command)) {
            int distance = 1;
            const std::optional<char> following = in.peek();
            if (following && !Reader::is_letter(*following)) {
                const std::optional<Reader::Number> n = in.number();
                if (!n) return;
                distance = n->value;
            }
            target = {clamp_coordinate(std::int64_t{screen.pen.x} + std::int64_t{step->dx} * distance),
                      clamp_coordinate(std::int64_t{screen.pen.y} + std::int64_t{step->dy} * distance)};
        } else {
            return;
        }

        const Point from = screen.pen;
        if (!blank) draw_line(screen, from, target, screen.drawingColour);
        screen.pen = noUpdate ? from : target;
        blank = noUpdate = false;
    }
}

}  // namespace console
