#include "console/number_parse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace console {
namespace {

// Walks the text skipping blanks, remembering how far it got.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    // The next non-blank character without taking it; 0 at the end.
    char peek() {
        skip_blanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }
    std::size_t position() const { return pos_; }

private:
    void skip_blanks() {
        while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool is_type_character(char c) { return c == '!' || c == '#' || c == '%' || c == '&'; }

// "&H" hexadecimal or "&O" octal digits: a 16-bit integer, read as signed.
std::optional<ParsedNumber> parse_radix(Reader& in, int radix) {
    long value = 0;
    bool any = false, overflow = false;
    for (;;) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(in.peek())));
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (radix == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        in.take();
        any = true;
        value = value * radix + digit;
        if (value > 0xFFFF) overflow = true, value = 0xFFFF;
    }
    if (!any && radix == 16) return std::nullopt;  // "&H" alone is no number
    if (value > 0x7FFF) value -= 0x10000;
    ParsedNumber result;
    result.value = static_cast<float>(value);
    result.overflow = overflow;
    return result;
}

}  // namespace

std::optional<ParsedNumber> parse_number(std::string_view text) {
    Reader in(text);
    std::optional<ParsedNumber> result;

    if (in.peek() == '&') {
        in.take();
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(in.peek())));
        if (kind == 'H') {
            in.take();
            result = parse_radix(in, 16);
        } else {
            if (kind == 'O') in.take();
            result = parse_radix(in, 8);
        }
        if (!result) return std::nullopt;
        if (is_type_character(in.peek())) in.take();
        result->length = in.position();
        return result;
    }

    std::string literal;  // the number without its blanks, for strtof
    const char sign = in.peek();
    if (sign == '+' || sign == '-') {
        literal.push_back(sign);
        in.take();
    }
    bool digits = false, point = false;
    for (;;) {
        const char c = in.peek();
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        literal.push_back(c);
        in.take();
    }
    if (!digits) return std::nullopt;

    // Optional exponent; it only counts when digits or a sign follow or it
    // stands alone ("1E" is 1).
    const char e = static_cast<char>(std::toupper(static_cast<unsigned char>(in.peek())));
    if (e == 'E' || e == 'D') {
        in.take();
        bool negative = false;
        const char s = in.peek();
        if (s == '+' || s == '-') {
            negative = s == '-';
            in.take();
        }
        // Leading zeros may be many; the value is clamped far beyond any
        // single-precision range so it cannot overflow.
        long exponent = 0;
        bool expDigits = false;
        while (std::isdigit(static_cast<unsigned char>(in.peek()))) {
            exponent = std::min(exponent * 10 + (in.peek() - '0'), 1000000L);
            in.take();
            expDigits = true;
        }
        if (expDigits) literal += "e" + std::to_string(negative ? -exponent : exponent);
    }
    // A type character ("!", "#", "%", "&") may close the number; the value
    // is still the number before it, rounded to single precision.
    if (is_type_character(in.peek())) in.take();

    ParsedNumber number;
    // Rounded once, from the decimal text, to the nearest single.
    const float single = std::strtof(literal.c_str(), nullptr);
    number.overflow = std::isinf(single);
    number.value = number.overflow ? 0.0f : single;
    number.length = in.position();
    return number;
}

float value_of(std::string_view text) {
    const auto number = parse_number(text);
    if (!number || number->overflow) return 0.0f;
    return number->value;
}

}  // namespace console
