// The program's problem tables against the ones written out from the
// drill's description (tests/equations/expected.h), record by record; and
// the texts that are easy to "correct" by mistake: the blank before an "=",
// the misspellings, a trailing blank, the superscript and root characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equations/problems.h"
#include "tests/equations/expected.h"

namespace {

// The steps a record holds: every step up to the first empty command. The
// steps past it must all be empty, or the record holds more than it says.
std::vector<equations_expected::Step> held_steps(const equations::EquationProblem& problem) {
    std::vector<equations_expected::Step> steps;
    bool ended = false;
    for (const equations::EquationStep& step : problem.steps) {
        if (step.command.empty()) ended = true;
        if (ended) {
            EXPECT_TRUE(step.command.empty() && step.result.empty()) << "a step after the last one";
            continue;
        }
        steps.push_back({std::string(step.command), std::string(step.result)});
    }
    return steps;
}

void expect_same_equation(const equations::EquationProblem& got, const equations_expected::Equation& want) {
    EXPECT_EQ(got.statement, want.statement);
    EXPECT_EQ(got.stepCount, want.stepCount);
    const std::vector<equations_expected::Step> steps = held_steps(got);
    EXPECT_EQ(static_cast<int>(steps.size()), got.stepCount) << "the step count matches the steps";
    ASSERT_EQ(steps.size(), want.steps.size());
    for (std::size_t s = 0; s < steps.size(); ++s) {
        EXPECT_EQ(steps[s].command, want.steps[s].command) << "step " << s + 1;
        EXPECT_EQ(steps[s].result, want.steps[s].result) << "step " << s + 1;
    }
}

TEST(ProblemTables, NumberEquationsAreTheDescribedOnes) {
    for (const equations_expected::Equation& want : equations_expected::number_equations()) {
        SCOPED_TRACE("number equation " + std::to_string(want.number));
        expect_same_equation(equations::number_problem(want.number), want);
    }
}

TEST(ProblemTables, LiteralEquationsAreTheDescribedOnes) {
    for (const equations_expected::Equation& want : equations_expected::literal_equations()) {
        SCOPED_TRACE("literal equation " + std::to_string(want.number));
        const equations::LiteralProblem& got = equations::literal_problem(want.number);
        EXPECT_EQ(got.solveFor, want.solveFor);
        expect_same_equation(got.equation, want);
    }
}

TEST(ProblemTables, WordProblemsAreTheDescribedOnes) {
    for (const equations_expected::WordProblem& want : equations_expected::word_problems()) {
        SCOPED_TRACE("word problem " + std::to_string(want.number));
        const equations::WordProblem& got = equations::word_problem(want.number);
        EXPECT_EQ(got.line1, want.line1);
        EXPECT_EQ(got.line2, want.line2);
        EXPECT_EQ(got.equationTemplate, want.equationTemplate);
        EXPECT_EQ(got.answer, want.answer);
    }
}

// The expected tables were typed by hand: each states its step count, and
// the count must agree with the steps written out.
TEST(ProblemTables, ExpectedStepCountsMatchTheirSteps) {
    for (const auto* table :
         {&equations_expected::number_equations(), &equations_expected::literal_equations()}) {
        for (const equations_expected::Equation& e : *table) {
            EXPECT_EQ(static_cast<int>(e.steps.size()), e.stepCount) << "problem " << e.number;
        }
    }
}

TEST(ProblemTables, TextsStandExactlyAsWritten) {
    using equations::literal_problem;
    using equations::number_problem;
    using equations::word_problem;
    using equations_expected::cp437;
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
