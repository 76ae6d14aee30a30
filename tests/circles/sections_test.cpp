// Every problem of every section, at its place in the first deal after
// start-up: the screen when it is posed, after a right answer and after
// three failures, pixel for pixel against a screen rebuilt from the
// drawing rules, and its texts cell by cell.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/circles/routes.h"

namespace {

using namespace circles_testing;
using circles_reference::pixel_differences;

// One test case: a problem of a section, looked at in one stage. The fixture turns it into a key
// script and the tests compare the screen reached with the expected one.
struct ProblemCase {
    Section section;
    int problem;
    Stage stage;
};

// The result ends up in the generated test names, so it has to stay letters and digits and differ
// for each stage.
const char* stage_name(Stage stage) {
    switch (stage) {
        case Stage::Prompted: return "Posed";
        case Stage::Right: return "Right";
        case Stage::Failed: return "Failed";
    }
    return "";
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ProblemCase.
void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << section_name(c.section) << " problem " << c.problem << " " << stage_name(c.stage);
}

// Three sections of ten problems in three stages give 90 cases.
std::vector<ProblemCase> all_cases() {
    std::vector<ProblemCase> cases;
    for (Section section : {Section::Propositions, Section::Circumference, Section::ArcLength}) {
        for (int problem = 1; problem <= 10; ++problem) {
            for (Stage stage : {Stage::Prompted, Stage::Right, Stage::Failed})
                cases.push_back({section, problem, stage});
        }
    }
    return cases;
}

class CirclesProblem : public ::testing::TestWithParam<ProblemCase> {
protected:
    const ExpectedProblem& problem() const {
        return expected_problem(GetParam().section, GetParam().problem);
    }
    const Layout& where() const { return layout(GetParam().section); }

    // The route stops at the first entry of the problem, so Prompted adds nothing, and the other
    // stages append the entries that settle it. The failing script ends with a two-second wait,
    // which lets the last pause run out before the screen is read.
    std::string keys(const Route& route) const {
        switch (GetParam().stage) {
            case Stage::Prompted: return route.keys;
            case Stage::Right: return route.keys + problem().answer + "{Enter}";
            case Stage::Failed: return route.keys + kThreeFailures;
        }
        return route.keys;
    }
};

TEST_P(CirclesProblem, ScreenMatchesTheDrawingRules) {
    const ProblemCase& c = GetParam();
    const Route route = route_to(c.section, c.problem);
    Session session(keys(route));
    // ScriptDone means the keys ran out while the drill was still running.
    ASSERT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);
    // The whole list of dealt problems is passed, not just the last, because a figure can take its
    // colour from the drawing before it.
    EXPECT_EQ(pixel_differences(session.screen(), section_screen(c.section, route.dealt, c.stage).screen()),
              "");
}

TEST_P(CirclesProblem, TextsStandInTheirCells) {
    const ProblemCase& c = GetParam();
    const Route route = route_to(c.section, c.problem);
    Session session(keys(route));
    const ExpectedProblem& p = problem();
    const Layout& l = where();

    const int firstStatementRow = c.section == Section::Propositions    ? 7
                                  : c.section == Section::Circumference ? 6
                                                                        : 13;
    const int statementColumn = c.section == Section::Propositions    ? 3
                                : c.section == Section::Circumference ? 5
                                                                      : 4;
    const int statementRows = c.section == Section::Circumference ? 3 : 2;
    // Rows beyond the statement's own must be blank: a circumference statement of two rows needs
    // an empty third one.
    for (int i = 0; i < statementRows; ++i) {
        const std::string line = i < static_cast<int>(p.statement.size()) ? p.statement[i] : "";
        std::string shown = session.cells(firstStatementRow + i, statementColumn, line.size());
        EXPECT_EQ(shown, line) << "statement row " << firstStatementRow + i;
        if (line.empty()) {
            EXPECT_EQ(session.row(firstStatementRow + i), "") << "row " << firstStatementRow + i;
        }
    }
    EXPECT_EQ(session.cells(l.promptRow, l.promptColumn, 22), "TYPE IN ?, PRESS ENTER");

    if (c.section == Section::Propositions) {
        EXPECT_EQ(session.row(17),
                  "       \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD GEOMETRIC PRINCIPLES REQUIRED TO "
                  "SOLVE PROBLEM \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD");
        for (std::size_t i = 0; i < 3; ++i) {
            const int row = 18 + static_cast<int>(i);
            EXPECT_EQ(session.row(row),
                      i < p.hints.size() ? at_column(p.hints[i].column, p.hints[i].text) : "")
                << "hint row " << row;
        }
    }
    if (c.section == Section::ArcLength) {
        for (int row = 2; row <= 11; ++row) {
            // With a single marker front and back are the same row; problem 1 has two, on rows 2
            // and 5. The list must not be empty, since front and back need an element.
            const bool marked = row == p.markers.front() || row == p.markers.back();
            EXPECT_EQ(session.cells(row, 3, 1), marked ? "\x10" : " ") << "row " << row;
        }
    }
    if (c.section == Section::Circumference) {
        // The formula stands alone until the problem is settled; a right answer and three failures
        // both complete it.
        const std::string formula = p.formula + (c.stage == Stage::Prompted ? "" : p.result);
        EXPECT_EQ(session.row(15), at_column(p.formulaColumn, formula));
        if (c.stage != Stage::Prompted) {
            // The row check joins formula and result without a gap, so the result must start right
            // behind the formula: 12 characters from column 10 put it at column 22.
            EXPECT_EQ(p.resultColumn, p.formulaColumn + static_cast<int>(p.formula.size()));
        }
    }

    switch (c.stage) {
        case Stage::Prompted:
            EXPECT_EQ(session.scripted.cursor(), std::make_pair(l.promptRow, l.inputColumn));
            EXPECT_EQ(session.row(l.messageRow), "");
            break;
        case Stage::Right:
            // The extra cell checks that nothing stands directly behind the answer.
            EXPECT_EQ(session.cells(l.promptRow, l.inputColumn, p.answer.size() + 1), p.answer + " ");
            EXPECT_EQ(session.cells(l.continuationRow, 30, 22), "ANOTHER PROBLEM (Y/N) ");
            // Where both rows are the same, the question itself fills the message row, so it
            // cannot be blank.
            if (l.messageRow != l.continuationRow) {
                EXPECT_EQ(session.row(l.messageRow), "");
            }
            break;
        case Stage::Failed:
            // The whole row is compared, so the last wrong entry must be gone from behind the
            // prompt.
            EXPECT_EQ(session.row(l.promptRow), at_column(l.promptColumn, "TYPE IN ?, PRESS ENTER"));
            if (c.section == Section::Propositions) {
                // Padding to 13 characters from column 37 puts the question at column 50. The
                // revealed text may not be longer than 13, as the unsigned subtraction would wrap
                // around.
                EXPECT_EQ(session.row(l.messageRow), at_column(37, p.revealed) +
                                                         std::string(13 - p.revealed.size(), ' ') +
                                                         "ANOTHER PROBLEM (Y/N)");
            } else {
                EXPECT_EQ(session.row(l.messageRow),
                          at_column(37, p.revealed.substr(0, p.revealed.size() - 1)));
                EXPECT_EQ(session.row(l.continuationRow), at_column(30, "ANOTHER PROBLEM (Y/N)"));
            }
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(AllThirty, CirclesProblem, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<ProblemCase>& named) {
                             // The first operand is made a std::string so that the char pointers
                             // after it can be appended, giving names such as
                             // ArcLengthProblem3Failed. Each name must be unique in the suite.
                             return std::string(section_name(named.param.section)) + "Problem" +
                                    std::to_string(named.param.problem) + stage_name(named.param.stage);
                         });

}  // namespace
