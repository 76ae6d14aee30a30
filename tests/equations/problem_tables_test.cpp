// Texts of the problem tables that are easy to "correct" by mistake: the
// blank before an "=", the misspellings, a trailing blank, the superscript
// and root characters. The walks through the sections show every record on
// screen; these pin a few of them to the letter.
#include <gtest/gtest.h>

#include <string>

#include "equations/problems.h"

namespace {

// "²" and "√" written as their code page 437 bytes.
std::string cp437(std::string text) {
    for (const auto& [utf8, code] :
         {std::pair<std::string, char>{"\xC2\xB2", '\xFD'}, {"\xE2\x88\x9A", '\xFB'}}) {
        for (auto at = text.find(utf8); at != std::string::npos; at = text.find(utf8)) {
            text.replace(at, utf8.size(), 1, code);
        }
    }
    return text;
}

TEST(ProblemTables, TextsStandExactlyAsWritten) {
    using equations::literal_problem;
    using equations::number_problem;
    using equations::word_problem;
    EXPECT_EQ(number_problem(6).statement, cp437("2X²-20 =(X-4)(X+4)"));
    EXPECT_EQ(number_problem(8).steps[0].result, cp437("√X=-7"));
    EXPECT_EQ(number_problem(14).steps[1].result, cp437("√X=.5"));
    EXPECT_EQ(literal_problem(3).equation.steps[1].result, cp437("R=√ OF GM/F"));
    EXPECT_EQ(literal_problem(5).equation.steps[1].command, "+X2");
    EXPECT_EQ(literal_problem(5).equation.steps[1].result, cp437("R²=2+X²"));
    EXPECT_EQ(literal_problem(15).equation.statement, cp437("P=√ OF (N+2)/D"));
    EXPECT_EQ(literal_problem(8).equation.steps[2].command, "/R-2");
    EXPECT_NE(word_problem(2).line1.find("LENTGH"), std::string::npos);
    EXPECT_NE(word_problem(4).line1.find("BETWEN"), std::string::npos);
    EXPECT_EQ(word_problem(10).line1.back(), ' ');
    EXPECT_TRUE(word_problem(5).line2.empty());
    EXPECT_TRUE(word_problem(6).line2.empty());
    EXPECT_EQ(word_problem(9).line2.size(), 77u);
    EXPECT_EQ(word_problem(14).equationTemplate, cp437("(S+5)²=?+95"));
    EXPECT_EQ(word_problem(14).answer, "S2");
}

}  // namespace
