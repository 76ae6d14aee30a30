// The problem table against the worked solutions the drill writes out.
#include "algebra/problems.h"

#include <gtest/gtest.h>

#include "algebra/problem_screen.h"
#include "tests/algebra/algebra_session.h"

namespace {

using algebra_testing::cp437;
using algebra_testing::problem_cases;

// Compares each expected solution line, converted from UTF-8 to code page 437, with the one
// solution_line builds from the problem table, and checks that the table holds the same answer to
// type.
TEST(AlgebraProblems, SolutionLineOfEveryProblemIsItsWorkedSolution) {
    for (const auto& c : problem_cases()) {
        SCOPED_TRACE("problem " + std::to_string(c.number));
        const algebra::AlgebraProblem& problem = algebra::algebra_problem(c.number);
        EXPECT_EQ(algebra::solution_line(problem), cp437(c.solutionLine));
        EXPECT_EQ(problem.answer, c.answer);
    }
}

}  // namespace
