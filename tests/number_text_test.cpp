/*
 * Pins how the console turns single-precision numbers into text and text back into numbers. Most
 * tests walk a table of input and expected output, streaming the input into the failure message so
 * a bad row can be found. value_of gives a plain float and falls back to 0, while parse_number
 * also reports whether a number was found, whether it overflowed and how many characters it took.
 */
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "console/number_parse.h"

using console::number_text;
using console::value_of;

TEST(NumberText, FixedAndExponentForms) {
    // A number that is not negative gets a blank where the minus would stand, and each text ends
    // in a blank. Fixed form holds up to seven digits: 1234567 stays whole, 12345678 becomes
    // 1.234568E+07. Likewise .0000001 fits in seven decimals, but 0.01234567 would need eight and
    // so takes an exponent.
    const std::pair<float, const char*> cases[] = {
        {0.0f, " 0 "},
        {2.0f, " 2 "},
        {-1.5f, "-1.5 "},
        {0.25f, " .25 "},
        {100.0f, " 100 "},
        {3.1415926f, " 3.141593 "},
        {1234567.0f, " 1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {10000000.0f, " 1E+07 "},
        {0.0000001f, " .0000001 "},
        {0.00000001f, " 1E-08 "},
        {0.01234567f, " 1.234567E-02 "},
        {1234568.5f, " 1234569 "},  // an exact decimal tie rounds up
        {9999999.5f, " 1E+07 "},    // the carry adds a digit
        {-0.5f, "-.5 "},
        {3.5f, " 3.5 "},
        {10.44f, " 10.44 "},
        {1e38f, " 1E+38 "},
        {-2.5e-20f, "-2.5E-20 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text) << value;
}

TEST(NumberText, PrintedNumbersReadBackWithinSevenDigits) {
    for (float v = -1e6f; v < 1e6f; v = v * -1.37f + 0.731f) {
        const float back = value_of(number_text(v));
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-6f + 1e-30f) << v;
        if (std::fabs(v) < 1e-3f && v != 0) break;
    }
}

TEST(ValueOf, LeadingNumberOrZero) {
    // Blanks inside a number are skipped, so "1 2.5" is 12.5, and reading stops at the first
    // character that cannot belong. A bare & means octal: &17 is 1 * 8 + 7 = 15. &HFFFF is -1
    // because the digits are taken as a signed 16-bit value.
    const std::pair<const char*, float> cases[] = {
        {"7", 7.0f},          {"Y", 0.0f},      {" ", 0.0f},       {"", 0.0f},
        {" - 3 . 5 ", -3.5f}, {"1 2.5", 12.5f}, {"12ABC", 12.0f},  {"&H1F", 31.0f},
        {"&O17", 15.0f},      {"&17", 15.0f},   {"&HFFFF", -1.0f}, {"2.5E2", 250.0f},
        {"1D-1", 0.1f},       {"3!", 3.0f},     {"+.5", 0.5f},     {"\t\n4", 4.0f},
    };
    for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(value_of(text), value) << text;
}

TEST(ParseNumber, OverflowAndSinglePrecisionRounding) {
    // Overflow still yields a result with its flag set; only text without a number, such as a lone
    // sign, yields an empty one.
    EXPECT_TRUE(console::parse_number("1E40")->overflow);
    EXPECT_TRUE(console::parse_number("-4E38")->overflow);
    EXPECT_FALSE(console::parse_number("3.4E38")->overflow);
    EXPECT_EQ(console::parse_number("3.14159265358979")->value, 3.14159265358979f);
    EXPECT_FLOAT_EQ(console::parse_number("1.5E000000000000000001")->value, 15.0f)
        << "many leading exponent zeros";
    EXPECT_FALSE(console::parse_number("-").has_value());
    EXPECT_FALSE(console::parse_number("X2").has_value());
}

// A type character closes the number without changing it: the value is the
// number before it, rounded to single precision, whichever character it is.
TEST(ParseNumber, TypeCharacterKeepsTheValue) {
    // 40000 and 3000000000 exceed signed 16 and 32 bits, and 32.4 has a fraction, so any
    // conversion to an integer type would show here.
    const std::pair<const char*, float> cases[] = {
        {"32.4%", 32.4f},      {"40000%", 40000.0f}, {"-40000%", -40000.0f}, {"2.5&", 2.5f},
        {"3000000000&", 3e9f}, {"1.5!", 1.5f},       {"0.1#", 0.1f},         {"1E5%", 1e5f},
        {"3.4E38%", 3.4e38f},  {"&H10%", 16.0f},     {"&O20#", 16.0f},       {"&20!", 16.0f},
    };
    for (const auto& [text, value] : cases) {
        const auto number = console::parse_number(text);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(number.has_value()) << text;
        EXPECT_FALSE(number->overflow) << text;
        EXPECT_EQ(number->value, value) << text;
        EXPECT_EQ(number->length, std::string(text).size()) << text << ": the type character is taken";
        EXPECT_EQ(value_of(text), value) << text;
    }
    EXPECT_TRUE(console::parse_number("1E40%")->overflow) << "only the single-precision range overflows";
    EXPECT_EQ(console::parse_number("12%%")->length, 3u) << "one type character, not two";
}
