/*
 * Paints two screens of fixed text for the conversion program. The introduction runs four drawing
 * helpers from top to bottom, then waits for a key and clears the screen; the unit tables come
 * from one constant array, drawn panel by panel. The helpers share the console's current colours,
 * so each sets its own before it prints its text. The worked results are literals, and nothing
 * here computes a conversion.
 */
#include "conversions/screens.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/characters.h"
#include "console/text_at.h"
#include "conversions/colours.h"

namespace conversions {

using console::Console;
using console::LineEnd;
using console::print_at;

namespace {

// A fraction bar written from (row, column) with " X " straight after it.
void print_times_bar(Console& console, int row, int column, int length) {
    print_at(console, row, column, console::repeated(console::kSingleLine, length), LineEnd::No);
    // Relies on the cursor still standing right after the bar. With column 18 and length 18 the
    // bar fills 18-35 and " X " takes 36-38, so the next factor starts at 39.
    console.print_text(" X ", LineEnd::Yes);
}

struct TableLine {
    int row;
    int column;
    std::string_view text;
};

// Heading and lines hold absolute screen positions, so moving left or right means moving every
// column in them too.
struct UnitTable {
    int background;  // also the panel's fill
    int left;
    int right;
    TableLine heading;
    std::array<TableLine, 4> lines;
};

// clang-format off
const std::array<UnitTable, 3> kUnitTables = {{
    {kBlack, 1, 26, {4, 3, "METRIC UNITS OF LENTGH"},
     {{{6, 7, "1 MM = .001 M"}, {8, 7, "1 CM = .01 M"}, {10, 4, "1000 MM = 1 M"}, {12, 5, "100 CM = 1 M"}}}},
    {kRed, 28, 53, {4, 32, "METRIC TO ENGLISH"},
     {{{6, 33, "1 MM = .0393 IN"}, {8, 33, "1 CM = .3937 IN"}, {10, 34, "1 M = 39.37 IN"}, {12, 34, "1 M = 3.28 FT"}}}},
    {kBlue, 55, 80, {4, 59, "ENGLISH TO METRIC"},
     {{{6, 61, "1 IN = 25.4 MM"}, {8, 61, "1 IN = 2.54 CM"}, {10, 61, "1 FT = .3048 M"}, {12, 61, "1 YD = .9144 M"}}}},
}};
// clang-format on

void show_title(Console& console) {
    console.draw_panel(1, 24, 5, 57, kBlue, std::nullopt);
    console.set_color(kWhite);
    print_at(console, 3, 28, "ENGLISH-METRIC CONVERSIONS");
}

void show_procedure(Console& console) {
    console.set_color(kWhite, kGreen);
    print_at(console, 7, 10, "GENERAL PROCEDURE TO CONVERT FROM A TO B :");
    print_at(console, 9, 14, "1) WRITE CONVERSION FACTOR AS A FRACTION WITH B AS THE NUMERATOR");
    print_at(console, 11, 14, "2) MULTIPLY CONVERSION FRACTION BY A");
}

void show_first_example(Console& console) {
    console.set_color(kWhite, kRed);
    console.draw_panel(14, 16, 24, 65, kRed, std::nullopt);
    console.set_color(kWhite);
    print_at(console, 16, 18, "EXAMPLE 1) CONVERT 33 MILLIMETERS TO INCHES");
    console.set_color(kYellow);
    print_at(console, 18, 30, "1 INCH = 25.4 MILLIMETERS");
    console.set_color(kWhite);
    print_at(console, 20, 23, "1 INCH");
    print_times_bar(console, 21, 18, 18);
    print_at(console, 22, 19, "25.4 MILLIMETERS");
    print_at(console, 20, 39, "33 MILLIMETERS");
    print_at(console, 21, 54, "= 1.29 IN.");
}

void show_second_example(Console& console) {
    console.set_color(kWhite, kBlack);
    console.draw_panel(26, 16, 36, 65, kBlack, std::nullopt);
    console.set_color(kWhite);
    print_at(console, 28, 18, "EXAMPLE 2) CONVERT .23 INCHES TO MILLIMETERS");
    console.set_color(kYellow);
    print_at(console, 30, 30, "1 INCH = 25.4 MILLIMETERS");
    console.set_color(kWhite);
    // Millimetres are wanted here, so 25.4 MM stands on top, the reverse of the first example: .23
    // x 25.4 = 5.842, printed as 5.84.
    print_at(console, 32, 23, "25.4 MM");
    print_times_bar(console, 33, 22, 9);
    print_at(console, 34, 23, "1 INCH");
    print_at(console, 32, 34, ".23 INCHES");
    print_at(console, 33, 46, "= 5.84 MM");
}

}  // namespace

void show_introduction(Console& console) {
    show_title(console);
    show_procedure(console);
    show_first_example(console);
    show_second_example(console);
    console.set_color(kBlue, kGreen);
    // Row 39 lies beyond a 25-row screen, so the caller must have chosen a taller text mode first.
    print_at(console, 39, 35, "PRESS ANY KEY");
    console.read_key();
    console.clear_screen();
}

void draw_unit_tables(Console& console) {
    for (const UnitTable& table : kUnitTables) {
        console.set_color(kWhite, table.background);
        // The panels share their rows and sit side by side at columns 1-26, 28-53 and 55-80, one
        // blank column apart. The fill goes down first because it would cover the text.
        console.draw_panel(2, table.left, 14, table.right, table.background, std::nullopt);
        console.set_color(kYellow);
        print_at(console, table.heading.row, table.heading.column, table.heading.text);
        console.set_color(kWhite);
        for (const TableLine& line : table.lines) print_at(console, line.row, line.column, line.text);
    }
}

}  // namespace conversions
