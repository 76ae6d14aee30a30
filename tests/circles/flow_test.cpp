// The menu and the way through a visit: the menu screen, keys the menu
// passes over, the end, the continuation key after a problem, the end of a
// visit after its tenth problem, and what a new visit starts from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/circles/routes.h"

namespace {

using namespace circles_testing;
using circles_reference::pixel_differences;

const std::vector<Section> kSections = {Section::Propositions, Section::Circumference, Section::ArcLength};

// Keys that answer the whole of a visit's deal right, "Y" after each but the last.
std::string whole_visit(Section section, const std::vector<int>& order) {
    std::string keys = menu_key(section);
    for (std::size_t i = 0; i < order.size(); ++i) {
        keys += right_answer(section, order[i]);
        if (i + 1 < order.size()) keys += "y";
    }
    return keys;
}

// ---------------------------------------------------------------------------
// The menu.

TEST(CirclesMenu, ScreenTextsColoursAndPalette) {
    Session session("");
    ASSERT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone);
    EXPECT_EQ(pixel_differences(session.screen(), menu_screen().screen()), "");
    const std::string doubleLine(25, '\xCD');
    EXPECT_EQ(session.row(1), "");
    EXPECT_EQ(session.row(2), at_column(27, doubleLine));
    EXPECT_EQ(session.row(3), at_column(30, "GEOMETRY OF CIRCLES"));
    EXPECT_EQ(session.row(4), at_column(27, doubleLine));
    EXPECT_EQ(session.row(6), at_column(20, "TYPE IN SELECTION (1-4)"));
    EXPECT_EQ(session.row(8), at_column(27, "1) PROPOSITIONS INVOLVING CIRCLES"));
    EXPECT_EQ(session.row(10), at_column(27, "2) CIRCUMFERENCE PROBLEMS"));
    EXPECT_EQ(session.row(12), at_column(27, "3) ARC LENTGH AND ANGLES"));
    EXPECT_EQ(session.row(14), at_column(27, "4) EXIT PROGRAM"));
    for (int row : {5, 7, 9, 11, 13, 15, 20, 25}) EXPECT_EQ(session.row(row), "") << "row " << row;
    // The key is read where its echo goes.
    EXPECT_EQ(session.scripted.cursor(), std::make_pair(6, 45));

    auto palette = console::kDefaultPalette;
    palette[0] = 56;
    EXPECT_EQ(session.screen().palette, palette);
    EXPECT_EQ(session.screen().kind, console::ScreenKind::Graphics);
    EXPECT_TRUE(session.scripted.console.caps_lock());
}

TEST(CirclesMenu, KeysOtherThanOneToFourArePassedOverWithoutAnEcho) {
    for (const char* key : {"5", "9", "0", "x", "n", " ", ".", "{Enter}", "{Esc}", "{Left}", "{F1}"}) {
        Session waiting(key);
        EXPECT_EQ(pixel_differences(waiting.screen(), menu_screen().screen()), "") << key;
        EXPECT_EQ(waiting.row(6), at_column(20, "TYPE IN SELECTION (1-4)")) << key;

        // The next valid key is taken as if the other had not come.
        Session chosen(std::string(key) + "3");
        EXPECT_EQ(pixel_differences(
                      chosen.screen(),
                      section_screen(Section::ArcLength, {first_order().front()}, Stage::Prompted).screen()),
                  "")
            << key;
    }
}

TEST(CirclesMenu, FourClearsTheScreenAndEnds) {
    Session session("4");
    EXPECT_EQ(session.reason, console::ProgramEnd::Reason::Finished);
    EXPECT_EQ(pixel_differences(session.screen(), Picture().screen()), "");

    // Also on a later visit to the menu.
    Session later(menu_key(Section::Circumference) +
                  right_answer(Section::Circumference, first_order().front()) + "n4");
    EXPECT_EQ(later.reason, console::ProgramEnd::Reason::Finished);
    EXPECT_EQ(pixel_differences(later.screen(), Picture().screen()), "");
}

// ---------------------------------------------------------------------------
// The continuation key.

class CirclesContinuation : public ::testing::TestWithParam<Section> {};

TEST_P(CirclesContinuation, CapitalNReturnsToTheMenuWithANewShuffle) {
    const Section section = GetParam();
    const std::vector<int> first = first_order();
    struct Settling {
        std::string keys;
        double clockAtMenu;  // the last failure's pause runs its two seconds
    };
    // With Caps Lock on the plain key gives the capital N, after a right
    // answer and after three failures alike.
    for (const Settling& settling :
         {Settling{right_answer(section, first.front()), kNoon}, Settling{kThreeFailures, kNoon + 2}}) {
        DeckModel deck;
        deck.next_visit();
        const std::vector<int> second = deck.next_visit(settling.clockAtMenu);
        ASSERT_NE(first, second);

        const std::string keys = menu_key(section) + settling.keys + "n";
        Session atMenu(keys);
        EXPECT_EQ(pixel_differences(atMenu.screen(), menu_screen().screen()), "");

        Session again(keys + menu_key(section));
        EXPECT_EQ(pixel_differences(again.screen(),
                                    section_screen(section, {second.front()}, Stage::Prompted).screen()),
                  "");
    }
}

TEST_P(CirclesContinuation, EveryOtherKeyGoesOnToTheNextProblem) {
    const Section section = GetParam();
    const std::vector<int> order = first_order();
    // "N" in a script is Shift with the plain key: the small n.
    for (const char* key : {"N", "y", "Y", "q", "1", " ", "{Enter}", "{Esc}", "{Left}"}) {
        Session session(menu_key(section) + right_answer(section, order[0]) + key);
        EXPECT_EQ(session.reason, console::ProgramEnd::Reason::ScriptDone) << key;
        EXPECT_EQ(pixel_differences(session.screen(),
                                    section_screen(section, {order[0], order[1]}, Stage::Prompted).screen()),
                  "")
            << key;
    }
}

TEST_P(CirclesContinuation, AfterTheTenthProblemAnyKeyReturnsToTheMenu) {
    const Section section = GetParam();
    DeckModel deck;
    const std::vector<int> first = deck.next_visit();
    const std::vector<int> second = deck.next_visit();
    for (const char* key : {"y", "N", "n", "{Enter}"}) {
        const std::string keys = whole_visit(section, first) + key;
        Session atMenu(keys);
        EXPECT_EQ(pixel_differences(atMenu.screen(), menu_screen().screen()), "") << key;

        // The next visit deals a fresh order from its first card.
        Session again(keys + menu_key(section));
        EXPECT_EQ(pixel_differences(again.screen(),
                                    section_screen(section, {second.front()}, Stage::Prompted).screen()),
                  "")
            << key;
    }
}

TEST_P(CirclesContinuation, TheTenthProblemOfAVisitIsTheLastCard) {
    const Section section = GetParam();
    const std::vector<int> order = first_order();
    std::string keys = whole_visit(section, order);
    keys.resize(keys.size() - right_answer(section, order.back()).size());
    Session session(keys);
    EXPECT_EQ(pixel_differences(session.screen(), section_screen(section, order, Stage::Prompted).screen()),
              "");
}

INSTANTIATE_TEST_SUITE_P(EachSection, CirclesContinuation, ::testing::ValuesIn(kSections),
                         [](const ::testing::TestParamInfo<Section>& named) {
                             return std::string(section_name(named.param));
                         });

// ---------------------------------------------------------------------------
// The principle markers across visits.

bool has_two_markers(int problem) { return problem == 1 || problem == 10; }

std::string marker_column(const Session& session) {
    std::string column;
    for (int row = 2; row <= 11; ++row) column += session.cells(row, 3, 1);
    return column;
}

// Column 3 of rows 2-11 with the markers of `rows`.
std::string markers_at(const std::vector<int>& rows) {
    std::string column(10, ' ');
    for (int row : rows) column[static_cast<std::size_t>(row - 2)] = '\x10';
    return column;
}

TEST(CirclesMarkers, TwoMarkersLeftByNAreGoneOnTheNextVisit) {
    const int visit =
        find_visit([](const std::vector<int>& order) { return has_two_markers(order.front()); });
    ASSERT_GE(visit, 0);
    DeckModel deck;
    for (int v = 0; v < visit; ++v) deck.next_visit();
    const int twoMarkers = deck.next_visit().front();
    const int next = deck.next_visit().front();

    const std::string route = route_to(Section::ArcLength, twoMarkers, visit).keys;
    Session marked(route);
    EXPECT_EQ(marker_column(marked), markers_at(expected_problem(Section::ArcLength, twoMarkers).markers));

    Session session(route + right_answer(Section::ArcLength, twoMarkers) + "n3");
    EXPECT_EQ(marker_column(session), markers_at(expected_problem(Section::ArcLength, next).markers));
    EXPECT_EQ(pixel_differences(session.screen(),
                                section_screen(Section::ArcLength, {next}, Stage::Prompted).screen()),
              "");
}

TEST(CirclesMarkers, TwoMarkersOfTheTenthProblemAreGoneOnTheNextVisit) {
    DeckModel deck;
    const std::vector<int> first = deck.next_visit();
    ASSERT_TRUE(has_two_markers(first.back()));
    const int next = deck.next_visit().front();
    Session session(whole_visit(Section::ArcLength, first) + "y3");
    EXPECT_EQ(marker_column(session), markers_at(expected_problem(Section::ArcLength, next).markers));
    EXPECT_EQ(pixel_differences(session.screen(),
                                section_screen(Section::ArcLength, {next}, Stage::Prompted).screen()),
              "");
}

TEST(CirclesMarkers, ErasedBetweenTheProblemsOfAVisit) {
    // Problem 1 marks rows 2 and 5; the problem after it only its own row.
    const std::vector<int> order = first_order();
    ASSERT_EQ(order[1], 1);
    Session session(menu_key(Section::ArcLength) + right_answer(Section::ArcLength, order[0]) + "y" +
                    right_answer(Section::ArcLength, 1) + "y");
    EXPECT_EQ(marker_column(session), markers_at(expected_problem(Section::ArcLength, order[2]).markers));
}

// ---------------------------------------------------------------------------
// Drawing strings that borrow the colour the drawing before them left.

struct BorrowedColour {
    Section section;
    int problem;
    int previous;  // the problem just before it, 0 for the first of a visit
    int x, y;      // a pixel of a borrowed stroke
    int colour;
};

class CirclesBorrowedColour : public ::testing::TestWithParam<BorrowedColour> {};

TEST_P(CirclesBorrowedColour, FromTheDrawingBefore) {
    const BorrowedColour& c = GetParam();
    const int visit = find_visit([&](const std::vector<int>& order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == c.problem) return c.previous == 0 ? i == 0 : i > 0 && order[i - 1] == c.previous;
        }
        return false;
    });
    ASSERT_GE(visit, 0);
    const Route route = route_to(c.section, c.problem, visit);
    Session session(route.keys);
    EXPECT_EQ(session.screen().pixel(c.x, c.y), c.colour);
    EXPECT_EQ(
        pixel_differences(session.screen(), section_screen(c.section, route.dealt, Stage::Prompted).screen()),
        "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CirclesBorrowedColour,
                         ::testing::Values(
                             // Propositions 2: the intro's last colour command as a visit's first
                             // problem, the circle of the problem before otherwise.
                             BorrowedColour{Section::Propositions, 2, 0, 273, 195, 11},
                             BorrowedColour{Section::Propositions, 2, 6, 273, 195, 15},
                             BorrowedColour{Section::Propositions, 2, 10, 273, 195, 15},
                             // Circumference 6: the square's sides in the colour of the menu's
                             // clear, or of the last step of the figure before.
                             BorrowedColour{Section::Circumference, 6, 0, 300, 120, 15},
                             BorrowedColour{Section::Circumference, 6, 4, 300, 120, 10},
                             BorrowedColour{Section::Circumference, 6, 7, 300, 120, 14},
                             BorrowedColour{Section::Circumference, 6, 8, 300, 120, 10},
                             BorrowedColour{Section::Circumference, 6, 10, 300, 120, 15},
                             // Arc length 1: the inscribed angle's sides after the principle list
                             // or the circle of the problem before.
                             BorrowedColour{Section::ArcLength, 1, 0, 320, 230, 15},
                             BorrowedColour{Section::ArcLength, 1, 8, 336, 222, 15}),
                         [](const ::testing::TestParamInfo<BorrowedColour>& named) {
                             const BorrowedColour& c = named.param;
                             return section_name(c.section) + std::to_string(c.problem) +
                                    (c.previous == 0 ? "First" : "After" + std::to_string(c.previous));
                         });

}  // namespace
