/*
 * Stores each problem as finished texts and screen positions, so no answer is calculated at run
 * time. The table is reached by problem number, and callers get a reference to the stored record
 * rather than a copy. Texts and columns depend on each other: a changed width in a bar or cell can
 * break the alignment of the chain.
 */
#include "conversions/problems.h"

#include <array>

#include "console/characters.h"

namespace conversions {

namespace {

// `count` single-line bar characters.
std::string rule(int count) { return console::repeated(console::kSingleLine, count); }

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. In problem 2 the bar text starts at column 29; eleven bars and " X " put the second
// bar at columns 43-53, below the cell at 44. Its " ?" starts at 57, so the mark stands at 58, and
// "4.6 M" written from 57 covers it.
const std::array<ConversionProblem, kProblemCount>& problems() {
    // clang-format off
    static const std::array<ConversionProblem, kProblemCount> table = {{
        {"WHAT IS THE LENGTH OF A STANDARD ENGLISH RULER IN MILLIMETERS ?", "",
         "25.4 MM", " ?", "", rule(11) + " X ", "1 IN", "",
         "12 IN", 26, 43, "304.8 MM"},
        {"AN I BEAM WEIGHS 35 LBS/FT .WHAT DOES A PIECE 4 METERS, 60 CENTIMETERS", "LONG WEIGH ?",
         "35 LBS", "1 FT", " ?", rule(11) + " X " + rule(11) + " X ", " FT", ".3048 M",
         "4.6 M", 26, 57, "528.2 LB"},
        {" HOW MANY FEET OF STOCK WILL BE REQUIRED TO PRODUCE 13 PIECES EACH",
         " 18 CENTIMETERS LONG IF THE SAW WIDTH IS 9 CENTIMETERS ?",
         "?", ".27 M", "13", rule(11) + " X " + "          X", "M", "",
         "3.28 FT", 26, 30, "11.5 FT"},
        {"HOW MANY COMPLETE 6-FT LENGTHS OF STOCK SHOULD BE ORDERED TO MAKE",
         "180 PIECES EACH 1.7 INCHES LONG ? ALLOW 1.5 LENGTHS OF STOCK FOR WASTE.",
         "180 x 1.7 IN", "   1.5 LENGHTS", "", rule(13) + "  + ", "     ?", "",
         "72 IN", 28, 32, "5.75 (6 COMPLETE LENTGHS)"},
        {"A TUBE HAS AN INSIDE DIAMETER OF .35 INCHES AND A WALL THICKNESS",
         "OF .29 CENTIMETERS. WHAT IS THE OUTSIDE DIAMETER IN INCHES ?",
         "", "1 IN", " ?", ".35 IN   +    " + rule(9) + "   X ", "", "2.54 CM",
         ".58 CM", 26, 58, ".57 IN"},
        {"CONVERT 317 MILLIMETERS TO FEET .", "",
         "  1 FT", " ?", "", rule(11) + "  X ", ".3048 M", "",
         ".317 M", 26, 44, "1.04 FT"},
        {"HOW MANY MILES IN 1 KILOMETER ?", "",
         "  1 MI", "3.28 FT", "?", rule(9) + "  X " + rule(8) + "    X ", "5280 FT", " M",
         "1000 M", 26, 57, ".621 MI"},
        {"A GALLON OF WATER WEIGHS 8.33 POUNDS. WHAT IS THE WEIGHT OF 2 LITERS",
         "OF WATER ? (1 LITER = 1.06 QUARTS)",
         "8.33 LBS", "1 GAL", "?", rule(9) + "  X  " + rule(8) + "   X ", "GAL", "4 QTS",
         "2.12 QTS", 26, 57, "4.4 LBS"},
        {"WHAT IS THE WEIGHT IN POUNDS OF 847 GRAMS ? (1 POUND = .454 KILOGRAMS )", "",
         "1 LB", "847 GMS", "", rule(8) + "   X", "  ?", "",
         "454 GMS", 28, 29, "1.86 LB"},
        {"PIECES EACH 2.75 IN LONG ARE TO BE CUT FROM BAR STOCK. ALLOWING .1 IN",
         "PER CUT, HOW MANY PIECES CAN BE CUT FROM FIVE 4-FT LENGHTS OF STOCK",
         "  ?", "", "", rule(11), "2.85 IN", "",
         "240 IN", 26, 30, "84.2 (85 COMPLETE PIECES)"},
    }};
    // clang-format on
    return table;
}

}  // namespace

const ConversionProblem& conversion_problem(int number) {
    // Problem 1 is index 0. A number outside 1..10 makes at() throw std::out_of_range; 0 becomes a
    // huge unsigned index and ends the same way.
    return problems().at(static_cast<std::size_t>(number - 1));
}

}  // namespace conversions
