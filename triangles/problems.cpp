// The ten problems, one record each. Squares are written with code 253 and
// degrees with code 248 of the code page.
#include "triangles/problems.h"

#include <array>
#include <stdexcept>

#include "console/graphics.h"

namespace triangles {

namespace {

// Used for the horizontal lines of problems 3 and 5. In problem 3 the line starts at (330, 170),
// where the drawing string's R70 from x 260 ends, and so extends that side past the corner; the 45
// labelled there is the outside angle, and 180 - 45 gives the expected 135. In problem 5 it starts
// at the foot of the slope.
constexpr std::uint16_t kDashed = console::kDashedMask;  // 8 pixels drawn, 8 skipped

// Problem n sits at index n - 1, so the order of the records is their numbering. The expected
// entry is compared character for character with what was typed, so it must be spelled as the user
// should type it. Steps in a figure are drawn in list order, and a label with std::nullopt takes
// the colour left by the label before it, even from an earlier problem. The final flag draws a
// root sign over the solution line, as in 3, 6 and 9, where a squared side is solved for. A hex
// escape swallows any hex digits after it, so \xFD and \xF8 need another character next.
const std::array<TriangleProblem, kProblemCount> kProblems = {{
    // 1
    {"FIND THE LENTGH OF SUPPORT L.",
     "",
     {
         DrawString{"C15BM250,190U80BD15R120C10NU12C15D5NL120NM-120,+55BL60C10BU5NU12BD5C15M-60,+53"},
         PixelLabel{{278, 133}, "49     28", 14},
         PixelLabel{{328, 115}, "15", 2},
         PixelLabel{{315, 160}, "L", 14},
     },
     "15/SIN(?) = L/SIN(131)",
     "21",
     "L = 15 SIN(131)/SIN(21) = 31.5",
     Law::Sines,
     false},
    // 2
    {"A CIRCULAR PLATE WITH A 2 FT DIAMETER IS SECURED WITH 10 BOLTS EQUALLY SPACED",
     "AROUND THE OUTER EDGE. FIND THE CENTER TO CENTER DISTANCE, C , BETWEEN BOLTS.",
     {
         Circle{{319, 160}, 50, 15},
         CustomStep{draw_bolt_ring},
         DrawString{"C2BM319,160NR50M+40,-24C12M+9,+25"},
         PixelLabel{{370, 145}, "C", 12},
     },
     "C/SIN(36) = 1/SIN(?)",
     "72",
     "C = 1 SIN(36)/SIN(72) = .61 FT",
     Law::Sines,
     false},
    // 3
    {"FIND THE LENTGH OF SIDE L",
     "",
     {
         DrawString{"C15BM260,170R70M+60,-40M-130,+40"},
         Line{{330, 170}, {400, 170}, 15, kDashed},
         PixelLabel{{345, 162}, "45", 14},
         PixelLabel{{295, 172}, "8", 14},
         PixelLabel{{310, 142}, "C", 14},
         PixelLabel{{360, 152}, "10", 14},
     },
     "C\xFD = 8\xFD + 10\xFD - 2(8)(10) COS(?)",
     "135",
     "C =  64 + 100 - 160 COS(135) = 16.6",
     Law::Cosines,
     true},
    // 4: the labels keep the colour of the last label drawn before them.
    {"WE WISH TO FIND THE SMALLEST ANGLE S IN THE TRIANGLE. IS THE GIVEN EQUATION ",
     "CORRECT (Y/N) ?",
     {
         DrawString{"C15BM285,130NG50M+80,+50L130"},
         PixelLabel{{230, 150}, "128          146", std::nullopt},
         PixelLabel{{280, 185}, "222", std::nullopt},
     },
     "COS(S) = 128\xFD - 222\xFD - 146\xFD/ 2(222)(146)",
     "N",
     "COS(S) = 128\xFD - 222\xFD - 146\xFD/- 2(222)(146)     S = 33.2\xF8",
     Law::Cosines,
     false},
    // 5
    {"A 72 FT HIGH ANTENNA IS TO BE PLACED ON A 15\xF8 SLOPE WITH THE CABLES MAKING",
     "A 42\xF8 ANGLE WITH THE TOP. FIND THE LENTGH OF THE LONGEST CABLE L.",
     {
         DrawString{"C15BM260,190M+160,-20BM320,120ND62R5ND60NM+35,+57BL5M-60,+70"},
         Line{{260, 190}, {380, 190}, 14, kDashed},
         PixelLabel{{302, 140}, "42", 14},
         PixelLabel{{275, 150}, "L", 14},
     },
     "L/SIN(?) = 72/SIN(33)",
     "105",
     "L = 72 SIN(105)/SIN(33) = 127.7 FT",
     Law::Sines,
     false},
    // 6
    {"FROM THE LARGEST TO THE SMALLEST THE DIAMETERS = 6, 4, 2. FIND THE LONGEST",
     "SIDE T OF THE TRIANGLE.",
     {
         Circle{{320, 140}, 40, 15},
         Circle{{295, 140}, 15, 15},
         Circle{{310, 187}, 24, 15},
         DrawString{"C14BM295,140M320,140M310,187M295,140BM318,142C2R60"},
         TextLabel{11, 49, 2, "82\xF8"},
     },
     "T\xFD = 2\xFD + 5\xFD - (?)COS(82)",
     "20",
     "T =   4 +  25 - 20 COS(82\xF8) = 5.12",
     Law::Cosines,
     true},
    // 7
    {"FIND ANGLE A.",
     "",
     {
         DrawString{"C14BM280,190R60U80M-60,+80"},
         PixelLabel{{290, 180}, "30   A", 15},
         PixelLabel{{290, 155}, "4      2", 15},
     },
     "?/SIN(A) = 2/SIN(30)",
     "4",
     "SIN(A) = 4 SIN(30)/2 = 1      A = 90\xF8",
     Law::Sines,
     false},
    // 8: the labels keep the colour of the last label drawn before them.
    {"FIND LENTGH L.",
     "",
     {
         DrawString{"C15BM270,170R100L6U6R6D6U80M-120,+80R20BR38M370,90"},
         DrawString{"C2BM250,173D8BR58U8"},
         PixelLabel{{265, 160}, "35     72", std::nullopt},
         PixelLabel{{315, 140}, "L", std::nullopt},
         PixelLabel{{270, 175}, "25", std::nullopt},
     },
     "L/SIN(35) = 25/SIN(?)",
     "37",
     "L = 25 SIN(35)/SIN(37) = 23.8",
     Law::Sines,
     false},
    // 9
    {"THE HEXAGON IS 10 IN. ON A SIDE,  FIND THE SMALLEST DIAGONAL S.",
     "",
     {
         DrawString{"C15BM290,130R50F30G30L50H30E30C14BM290,130M+79,+30"},
     },
     "S\xFD = 100 + 100 - 200 COS(?)",
     "120",
     "S =  100 + 100 - 200 COS(120) = 17.3",
     Law::Cosines,
     true},
    // 10
    {"IS THIS TRIANGLE POSSIBLE ? PROVE BY FINDING ANGLE A.",
     "",
     {
         DrawString{"C15BM250,160NM+60,-40R120M-60,-41"},
         PixelLabel{{235, 135}, "21.1          58.4", 14},
         PixelLabel{{265, 150}, "A        24", 14},
     },
     "?/SIN(24) = 58.4/SIN(A)",
     "21.1",
     "SIN(A) = 58.4 SIN(24)/21.1 = 1.13    NO TRIANGLE, SIN(A) CANNOT BE >1",
     Law::Sines,
     false},
}};

}  // namespace

// The reference points into the constant table, so a caller can hold it for as long as the problem
// is on screen. The number is a deck entry, not the deal position, which may briefly reach 11
// before the header is redrawn.
const TriangleProblem& triangle_problem(int number) {
    // The check has to come before the cast: 0 would become -1 and wrap to a huge index, and 11
    // would read past the last record. Both throw instead, while 1 and 10 map to indexes 0 and 9.
    if (number < 1 || number > kProblemCount) throw std::out_of_range("no such triangle problem");
    return kProblems[static_cast<std::size_t>(number - 1)];
}

}  // namespace triangles
