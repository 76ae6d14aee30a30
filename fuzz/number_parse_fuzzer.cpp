// Every accepted number text gives the single-precision value nearest to its
// decimal value (ties to even), checked against exact big-integer
// arithmetic; value_of never crashes on any text.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "console/number_parse.h"

namespace {

// Non-negative big integer, 32-bit limbs, least significant first.
struct Big {
    std::vector<std::uint32_t> limbs;

    void mul_add(std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (auto& limb : limbs) {
            const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    void shift_left(int bits) {
        for (; bits >= 16; bits -= 16) mul_add(1u << 16, 0);
        if (bits) mul_add(1u << bits, 0);
    }
    void times_ten_power(int n) {
        for (; n >= 9; n -= 9) mul_add(1000000000u, 0);
        for (; n > 0; --n) mul_add(10, 0);
    }
    void trim() {
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
};

int compare(Big a, Big b) {
    a.trim();
    b.trim();
    if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (std::size_t i = a.limbs.size(); i-- > 0;) {
        if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    }
    return 0;
}

// Compares digits * 10^e10 with mantissa * 2^e2 exactly.
int compare_decimal_binary(const std::string& digits, int e10, std::uint64_t mantissa, int e2) {
    Big left, right;
    left.limbs = {0};
    for (const char c : digits) left.mul_add(10, static_cast<std::uint32_t>(c - '0'));
    right.limbs = {static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
    if (e10 >= 0)
        left.times_ten_power(e10);
    else
        right.times_ten_power(-e10);
    if (e2 >= 0)
        right.shift_left(e2);
    else
        left.shift_left(-e2);
    return compare(left, right);
}

// A non-negative double as mantissa * 2^exponent.
void split(double v, std::uint64_t& mantissa, int& exponent) {
    int e;
    const double m = std::frexp(v, &e);
    mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    exponent = e - 53;
}

// The decimal digits and power of ten of a plain number text (blanks
// ignored); false for forms the reference does not cover.
bool decimal_of(const std::string& text, bool& negative, std::string& digits, int& e10) {
    std::string t;
    for (const char c : text)
        if (!console::is_blank(c)) t.push_back(c);
    std::size_t i = 0;
    negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    digits.clear();
    e10 = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digits.push_back(t[i]);
            if (point) --e10;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
        long exponent = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 100000L);
        e10 += static_cast<int>(expNegative ? -exponent : exponent);
    }
    // One type character may close the number; it leaves the value as it is.
    if (i < t.size() && (t[i] == '!' || t[i] == '#' || t[i] == '%' || t[i] == '&')) ++i;
    return i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)console::value_of(text);
    const auto number = console::parse_number(text);
    if (!number) return 0;
    if (number->length > text.size()) std::abort();
    if (number->overflow) return 0;

    bool negative;
    std::string digits;
    int e10;
    if (!decimal_of(text.substr(0, number->length), negative, digits, e10)) return 0;
    if (digits.size() > 300 || std::abs(e10) > 400) return 0;  // keep the reference fast

    const float f = std::fabs(number->value);
    if ((number->value < 0) != negative && number->value != 0) std::abort();
    // The value must lie between the midpoints to the neighbouring singles.
    const float below = std::nextafter(f, 0.0f);
    const double low = f == 0 ? 0.0 : (static_cast<double>(f) + below) / 2;
    const double high = f == std::numeric_limits<float>::max()
                            ? static_cast<double>(f) + std::ldexp(1.0, 103)
                            : (static_cast<double>(f) + std::nextafter(f, INFINITY)) / 2;
    std::uint64_t m;
    int e2;
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    const bool even = (bits & 1) == 0;
    if (f != 0) {
        split(low, m, e2);
        const int c = compare_decimal_binary(digits, e10, m, e2);
        if (c < 0 || (c == 0 && !even)) std::abort();
    }
    split(high, m, e2);
    const int c = compare_decimal_binary(digits, e10, m, e2);
    if (c > 0 || (c == 0 && !even)) std::abort();
    return 0;
}
