// The ten conversion problems, one record per problem. Texts are code page
// 437 bytes; the fraction bars are runs of the single line (code 196).
#pragma once

#include <string>

namespace conversions {

// A fraction chain across rows 26-28: upper cells on row 26 at columns 30, 44
// and 57, the bar text on row 27 from column 29 (bars, operators and any
// number written on the bar row), lower cells on row 28 at columns 30 and 44.
// One cell holds the "?" that the student's entry stands for.
struct ConversionProblem {
    std::string statementLine1;
    std::string statementLine2;  // empty for one-line statements
    std::string upper1;
    std::string upper2;
    std::string upper3;
    std::string bar;
    std::string lower1;
    std::string lower2;
    std::string expectedEntry;  // number, one blank, unit in capitals
    int answerRow;              // where the expected entry covers the "?"
    int answerColumn;
    std::string result;  // written after "=  " once the answer is settled
};

constexpr int kProblemCount = 10;

// Problem 1..kProblemCount.
const ConversionProblem& conversion_problem(int number);

}  // namespace conversions
