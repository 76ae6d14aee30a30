// The fifteen formulas of the literal section: the letter to solve for, the
// formula, and the commands with the equation after every step.
#include "equations/problems.h"

namespace equations {

// One record a line or a few, as the table reads.
// clang-format off
const std::array<LiteralProblem, kProblemCount> kLiteralProblems = {{
    // 1
    {"D", {"D-1.5P+2W=M", 2, {{{"+1.5P", "D+2W=M+1.5P"}, {"-2W", "D=M+1.5P-2W"}}}}},
    // 2
    {"L", {"2L+2W=P", 2, {{{"-2W", "2L=P-2W"}, {"/2", "L=(P-2W)/2"}}}}},
    // 3
    {"R", {"M=R\xFD" "F/G", 2, {{{"/F/G", "MG/F=R\xFD"}, {"R", "R=\xFB OF GM/F"}}}}},
    // 4
    {"M", {".016MN=P", 1, {{{"/.016N", "M=P/.016N"}}}}},
    // 5
    {"R", {"2(R\xFD-X\xFD)=4", 3, {{{"/2", "R\xFD-X\xFD=2"}, {"+X2", "R\xFD=2+X\xFD"}, {"R", "R=\xFB OF (2+X\xFD)"}}}}},
    // 6
    {"T", {"S=T-(1.7/N)", 1, {{{"+1.7/N", "T=S+(1.7/N)"}}}}},
    // 7
    {"N", {"D=P(N+2)/6", 3, {{{"X6", "6D=P(N+2)"}, {"/P", "6D/P=N+2"}, {"-2", "N=(6D/P)-2"}}}}},
    // 8
    {"P", {"F=A-B+P(R-2)", 3, {{{"-A", "F-A=-B+P(R-2)"}, {"+B", "F-A+B=P(R-2)"}, {"/R-2", "P=(F-A+B)/R-2"}}}}},
    // 9
    {"V", {"F=FX/(V+2)", 3, {{{"XV+2", "F(V+2)=FX"}, {"/F", "V+2=X"}, {"-2", "V=X-2"}}}}},
    // 10
    {"S", {"AS+B=3A(S+2)", 3, {{{"E", "AS+B=3AS+6A"}, {"C", "-2AS=6A-B"}, {"/-2A", "S=(6A-B)/-2A"}}}}},
    // 11
    {"T", {"D=3V+B(4+T)", 4, {{{"E", "D=3V+4B+BT"}, {"-3V", "D-3V=4B+BT"}, {"-4B", "D-3V-4B=BT"}, {"/B", "T=(D-3V-4B)/B"}}}}},
    // 12
    {"H", {"P=(V\xFD-V)/GH", 2, {{{"XGH", "PGH=V\xFD-V"}, {"/PG", "H=(V\xFD-V)/PG"}}}}},
    // 13
    {"K", {"A=V(K-PX)", 2, {{{"/V", "A/V=K-PX"}, {"+PX", "K=(A/V)+PX"}}}}},
    // 14
    {"Y", {"Q+(Y/X)=2-A", 2, {{{"XX", "QX+Y=X(2-A)"}, {"-QX", "Y=X(2-A)-QX"}}}}},
    // 15
    {"N", {"P=\xFB OF (N+2)/D", 3, {{{"S", "P\xFD=(N+2)/D"}, {"XD", "DP\xFD=N+2"}, {"-2", "N=DP\xFD-2"}}}}},
}};
// clang-format on

}  // namespace equations
