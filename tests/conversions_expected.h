// What the conversions screens must show, written out independently of the
// program: a painter for a whole expected 80x43 screen, the introduction, the
// unit tables and the ten problems as they appear on screen.
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/screen.h"

namespace conversions_expected {

constexpr int kRows = 43;

// UTF-8 text as the code page 437 bytes the screen holds.
inline std::string cp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        int extra = 0;
        if (lead >= 0xF0)
            code = lead & 0x07, extra = 3;
        else if (lead >= 0xE0)
            code = lead & 0x0F, extra = 2;
        else if (lead >= 0xC0)
            code = lead & 0x1F, extra = 1;
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        if (code < 128) {
            out.push_back(static_cast<char>(code));
            continue;
        }
        for (int byte = 128; byte < 256; ++byte) {
            if (console::kCp437ToUnicode[byte] == code) {
                out.push_back(static_cast<char>(byte));
                break;
            }
        }
    }
    return out;
}

inline std::string repeat(std::string_view piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// A whole screen of cells, painted the way the screens are meant to look.
struct ExpectedScreen {
    std::vector<console::Cell> cells = std::vector<console::Cell>(kRows * console::kColumns);

    console::Cell& at(int row, int column) { return cells[(row - 1) * console::kColumns + (column - 1)]; }

    void put(int row, int column, char character, int foreground, int background) {
        console::Cell& cell = at(row, column);
        cell.character = static_cast<std::uint8_t>(character);
        cell.foreground = static_cast<std::uint8_t>(foreground);
        cell.background = static_cast<std::uint8_t>(background);
    }
    void clear(int foreground, int background) {
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= console::kColumns; ++column)
                put(row, column, ' ', foreground, background);
    }
    // `utf8` on one row from `column`.
    void text(int row, int column, std::string_view utf8, int foreground, int background) {
        const std::string bytes = cp437(utf8);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            put(row, column + static_cast<int>(i), bytes[i], foreground, background);
    }
    // A double frame in frameForeground on frameBackground around full
    // blocks of the fill colour on the same background.
    void panel(int top, int left, int bottom, int right, int fill, int frameForeground, int frameBackground) {
        const int width = right - left - 1;
        text(top, left, "╔" + repeat("═", width) + "╗", frameForeground, frameBackground);
        text(bottom, left, "╚" + repeat("═", width) + "╝", frameForeground, frameBackground);
        for (int row = top + 1; row < bottom; ++row) {
            text(row, left, "║", frameForeground, frameBackground);
            text(row, right, "║", frameForeground, frameBackground);
            text(row, left + 1, repeat("█", width), fill, frameBackground);
        }
    }
};

// "" when the screen matches; otherwise the first differing cells.
inline std::string differences(const console::Screen& actual, ExpectedScreen& expected) {
    if (actual.rows != kRows) return "screen has " + std::to_string(actual.rows) + " rows";
    std::ostringstream out;
    int shown = 0;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= console::kColumns; ++column) {
            const console::Cell& is = actual.cell(row, column);
            const console::Cell& want = expected.at(row, column);
            if (is.character == want.character && is.foreground == want.foreground &&
                is.background == want.background)
                continue;
            if (++shown > 8) return out.str() + "...";
            out << "(" << row << "," << column << ") " << console::cp437_to_utf8(is.character) << " "
                << int(is.foreground) << "/" << int(is.background) << ", want "
                << console::cp437_to_utf8(want.character) << " " << int(want.foreground) << "/"
                << int(want.background) << "; ";
        }
    }
    return out.str();
}

// The introduction, waiting at "PRESS ANY KEY"; the title and its frame stand
// on `titleBackground` (blue at start, green when it comes again).
inline ExpectedScreen introduction(int titleBackground) {
    ExpectedScreen s;
    s.clear(15, 2);
    s.panel(1, 24, 5, 57, 1, 15, titleBackground);
    s.text(3, 28, "ENGLISH-METRIC CONVERSIONS", 15, titleBackground);
    s.text(7, 10, "GENERAL PROCEDURE TO CONVERT FROM A TO B :", 15, 2);
    s.text(9, 14, "1) WRITE CONVERSION FACTOR AS A FRACTION WITH B AS THE NUMERATOR", 15, 2);
    s.text(11, 14, "2) MULTIPLY CONVERSION FRACTION BY A", 15, 2);

    s.panel(14, 16, 24, 65, 4, 15, 4);
    s.text(16, 18, "EXAMPLE 1) CONVERT 33 MILLIMETERS TO INCHES", 15, 4);
    s.text(18, 30, "1 INCH = 25.4 MILLIMETERS", 14, 4);
    s.text(20, 23, "1 INCH", 15, 4);
    s.text(21, 18, "────────────────── X ", 15, 4);
    s.text(22, 19, "25.4 MILLIMETERS", 15, 4);
    s.text(20, 39, "33 MILLIMETERS", 15, 4);
    s.text(21, 54, "= 1.29 IN.", 15, 4);

    s.panel(26, 16, 36, 65, 0, 15, 0);
    s.text(28, 18, "EXAMPLE 2) CONVERT .23 INCHES TO MILLIMETERS", 15, 0);
    s.text(30, 30, "1 INCH = 25.4 MILLIMETERS", 14, 0);
    s.text(32, 23, "25.4 MM", 15, 0);
    s.text(33, 22, "───────── X ", 15, 0);
    s.text(34, 23, "1 INCH", 15, 0);
    s.text(32, 34, ".23 INCHES", 15, 0);
    s.text(33, 46, "= 5.84 MM", 15, 0);

    s.text(39, 35, "PRESS ANY KEY", 1, 2);
    return s;
}

// The screen cleared after "PRESS ANY KEY" (in its blue on green) with the
// three unit tables on it.
inline ExpectedScreen unit_tables() {
    ExpectedScreen s;
    s.clear(1, 2);
    s.panel(2, 1, 14, 26, 0, 15, 0);
    s.text(4, 3, "METRIC UNITS OF LENTGH", 14, 0);
    s.text(6, 7, "1 MM = .001 M", 15, 0);
    s.text(8, 7, "1 CM = .01 M", 15, 0);
    s.text(10, 4, "1000 MM = 1 M", 15, 0);
    s.text(12, 5, "100 CM = 1 M", 15, 0);

    s.panel(2, 28, 14, 53, 4, 15, 4);
    s.text(4, 32, "METRIC TO ENGLISH", 14, 4);
    s.text(6, 33, "1 MM = .0393 IN", 15, 4);
    s.text(8, 33, "1 CM = .3937 IN", 15, 4);
    s.text(10, 34, "1 M = 39.37 IN", 15, 4);
    s.text(12, 34, "1 M = 3.28 FT", 15, 4);

    s.panel(2, 55, 14, 80, 1, 15, 1);
    s.text(4, 59, "ENGLISH TO METRIC", 14, 1);
    s.text(6, 61, "1 IN = 25.4 MM", 15, 1);
    s.text(8, 61, "1 IN = 2.54 CM", 15, 1);
    s.text(10, 61, "1 FT = .3048 M", 15, 1);
    s.text(12, 61, "1 YD = .9144 M", 15, 1);
    return s;
}

// One problem as the screen shows it; texts in UTF-8, empty cells "".
struct Problem {
    int number;
    const char* line1;
    const char* line2;
    const char* upper[3];  // row 26, columns 30, 44, 57
    const char* bar;       // row 27 from column 29
    const char* lower[2];  // row 28, columns 30, 44
    const char* entry;
    int answerRow;
    int answerColumn;
    const char* result;
};

inline const std::array<Problem, 10>& problems() {
    // clang-format off
    static const std::array<Problem, 10> table = {{
        {1, "WHAT IS THE LENGTH OF A STANDARD ENGLISH RULER IN MILLIMETERS ?", "",
         {"25.4 MM", " ?", ""}, "─────────── X ", {"1 IN", ""}, "12 IN", 26, 43, "304.8 MM"},
        {2, "AN I BEAM WEIGHS 35 LBS/FT .WHAT DOES A PIECE 4 METERS, 60 CENTIMETERS", "LONG WEIGH ?",
         {"35 LBS", "1 FT", " ?"}, "─────────── X ─────────── X ", {" FT", ".3048 M"}, "4.6 M", 26, 57, "528.2 LB"},
        {3, " HOW MANY FEET OF STOCK WILL BE REQUIRED TO PRODUCE 13 PIECES EACH",
         " 18 CENTIMETERS LONG IF THE SAW WIDTH IS 9 CENTIMETERS ?",
         {"?", ".27 M", "13"}, "─────────── X           X", {"M", ""}, "3.28 FT", 26, 30, "11.5 FT"},
        {4, "HOW MANY COMPLETE 6-FT LENGTHS OF STOCK SHOULD BE ORDERED TO MAKE",
         "180 PIECES EACH 1.7 INCHES LONG ? ALLOW 1.5 LENGTHS OF STOCK FOR WASTE.",
         {"180 x 1.7 IN", "   1.5 LENGHTS", ""}, "─────────────  + ", {"     ?", ""}, "72 IN", 28, 32,
         "5.75 (6 COMPLETE LENTGHS)"},
        {5, "A TUBE HAS AN INSIDE DIAMETER OF .35 INCHES AND A WALL THICKNESS",
         "OF .29 CENTIMETERS. WHAT IS THE OUTSIDE DIAMETER IN INCHES ?",
         {"", "1 IN", " ?"}, ".35 IN   +    ─────────   X ", {"", "2.54 CM"}, ".58 CM", 26, 58, ".57 IN"},
        {6, "CONVERT 317 MILLIMETERS TO FEET .", "",
         {"  1 FT", " ?", ""}, "───────────  X ", {".3048 M", ""}, ".317 M", 26, 44, "1.04 FT"},
        {7, "HOW MANY MILES IN 1 KILOMETER ?", "",
         {"  1 MI", "3.28 FT", "?"}, "─────────  X ────────    X ", {"5280 FT", " M"}, "1000 M", 26, 57, ".621 MI"},
        {8, "A GALLON OF WATER WEIGHS 8.33 POUNDS. WHAT IS THE WEIGHT OF 2 LITERS",
         "OF WATER ? (1 LITER = 1.06 QUARTS)",
         {"8.33 LBS", "1 GAL", "?"}, "─────────  X  ────────   X ", {"GAL", "4 QTS"}, "2.12 QTS", 26, 57, "4.4 LBS"},
        {9, "WHAT IS THE WEIGHT IN POUNDS OF 847 GRAMS ? (1 POUND = .454 KILOGRAMS )", "",
         {"1 LB", "847 GMS", ""}, "────────   X", {"  ?", ""}, "454 GMS", 28, 29, "1.86 LB"},
        {10, "PIECES EACH 2.75 IN LONG ARE TO BE CUT FROM BAR STOCK. ALLOWING .1 IN",
         "PER CUT, HOW MANY PIECES CAN BE CUT FROM FIVE 4-FT LENGHTS OF STOCK",
         {"  ?", "", ""}, "───────────", {"2.85 IN", ""}, "240 IN", 26, 30, "84.2 (85 COMPLETE PIECES)"},
    }};
    // clang-format on
    return table;
}

inline const Problem& problem(int number) { return problems()[static_cast<std::size_t>(number - 1)]; }

// The unit tables with `p` in the problem panel, waiting for the first entry.
inline ExpectedScreen problem_asked(const Problem& p) {
    ExpectedScreen s = unit_tables();
    s.panel(16, 3, 41, 78, 5, 15, 5);
    s.text(18, 7, p.line1, 15, 5);
    s.text(20, 7, p.line2, 15, 5);
    s.text(26, 30, p.upper[0], 15, 5);
    s.text(26, 44, p.upper[1], 15, 5);
    s.text(26, 57, p.upper[2], 15, 5);
    s.text(27, 20, std::string("ANSWER = ") + p.bar, 15, 5);
    s.text(28, 30, p.lower[0], 15, 5);
    s.text(28, 44, p.lower[1], 15, 5);
    for (int row = 36; row <= 40; ++row) s.text(row, 4, repeat(" ", 74), 8, 0);
    s.text(37, 5, "FOR UNKNOWN ", 15, 0);
    s.text(37, 17, "? ", 14, 0);
    s.text(37, 19, "TYPE NUMBER (SPACE) UNIT OF MEASURE ,PRESS ENTER", 15, 0);
    s.text(39, 23, "UNKNOWN ? = ", 14, 0);
    return s;
}

// The chain settled: the entry over the "?", the result and the question.
inline void settle(ExpectedScreen& s, const Problem& p) {
    s.text(p.answerRow, p.answerColumn, p.entry, 15, 5);
    s.text(30, 27, std::string("=  ") + p.result, 14, 5);
    s.text(33, 30, "ANOTHER PROBLEM (Y/N)", 10, 5);
}

// The right entry typed, "CORRECT" and the settled chain.
inline void answer_right(ExpectedScreen& s, const Problem& p) {
    s.text(39, 35, p.entry, 14, 0);
    s.text(39, 50, "CORRECT", 10, 0);
    settle(s, p);
}

// `p` answered right at the first entry, asking "ANOTHER PROBLEM (Y/N)".
inline ExpectedScreen problem_answered(const Problem& p) {
    ExpectedScreen s = problem_asked(p);
    answer_right(s, p);
    return s;
}

}  // namespace conversions_expected
