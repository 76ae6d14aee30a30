// The twenty expressions to simplify, one record per problem. Texts are
// code page 437 bytes; a square is the superscript two (code 253), except in
// `answer`, which holds what the student types: a power as base and digit.
#pragma once

#include <string_view>

namespace algebra {

// Where the blank stands in the simplified form.
enum class BlankForm {
    BlankThenFirst = 1,    // ? givenFirst
    FirstThenBlank = 2,    // givenFirst ?
    FirstSecondBlank = 3,  // givenFirst givenSecond ?
};

struct AlgebraProblem {
    std::string_view expression;  // ends in " = "
    BlankForm form;
    std::string_view givenFirst;
    std::string_view givenSecond;  // used by FirstSecondBlank only
    std::string_view answer;       // exactly what must be typed
    std::string_view answerShown;  // the same term as the solution line writes it
};

constexpr int kProblemCount = 20;

// Problem 1..kProblemCount.
const AlgebraProblem& algebra_problem(int number);

}  // namespace algebra
