#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace console {
namespace {

// The exact decimal digits of |value| rounded to at most seven significant
// digits (ties away from zero), with trailing zeros dropped, and the power
// of ten e such that |value| = digits * 10^e.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal seven_digits(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0.0) return {"0", 0};

    // A float is exact as a double, and %.*e prints the exact expansion when
    // asked for enough digits; 120 covers every float.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.119e", magnitude);
    std::string text(buffer);
    const auto ePos = text.find('e');
    const int power = std::atoi(text.c_str() + ePos + 1);
    std::string all;  // every significant digit, first one before the point
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') all.push_back(text[i]);

    std::string kept = all.substr(0, 7);
    int leading = power;  // power of ten of kept[0]
    if (all.size() > 7 && all[7] >= '5') {
        int i = 6;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++leading;
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    const int n = static_cast<int>(kept.size());
    return {kept, leading - n + 1};
}

}  // namespace

std::string number_text(float value) {
    std::string out = (value < 0) ? "-" : " ";
    const Decimal d = seven_digits(value);
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    const int p = e + n;  // digits before the decimal point

    if (std::abs(e) <= 7 && p <= 7) {
        if (p > 0) {
            if (n <= p) {
                out += d.digits + std::string(p - n, '0');
            } else {
                out += d.digits.substr(0, p) + "." + d.digits.substr(p);
            }
        } else {
            out += "." + std::string(-p, '0') + d.digits;
        }
    } else {
        const int x = e + n - 1;
        out += d.digits.substr(0, 1);
        if (n > 1) out += "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", x < 0 ? '-' : '+', std::abs(x));
        out += exponent;
    }
    out += ' ';
    return out;
}

}  // namespace console
