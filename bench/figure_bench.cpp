// Figure drawing through the console: every figure of the drills' problem
// tables as the program draws it onto the graphics screen, one figure per
// iteration. The pen and drawing colour go back to where a fresh screen has
// them before each figure, so relative moves land in the same place every
// time.
#include <benchmark/benchmark.h>

#include "circles/drill.h"
#include "circles/problems.h"
#include "circles/sections.h"
#include "console/console.h"
#include "console/figure.h"
#include "hosts/script/scripted_host.h"
#include "triangles/drill.h"
#include "triangles/problems.h"

namespace {

void reset_pen(console::Console& console) {
    console.screen().pen = console::Screen{}.pen;
    console.screen().drawingColour = console::Screen{}.drawingColour;
}

struct TrianglesCanvas {
    TrianglesCanvas() : console(host) {
        console.set_screen_mode(console::ScreenKind::Graphics);
        console.set_text_size(80, 25);
        console.clear_screen();
    }
    hosts::ScriptedHost host;
    console::Console console;
    triangles::DrillState state;
};

// One problem's figure, by its number in the table.
void BM_TrianglesFigure(benchmark::State& state) {
    TrianglesCanvas canvas;
    const auto& figure = triangles::triangle_problem(static_cast<int>(state.range(0))).figure;
    for (auto _ : state) {
        reset_pen(canvas.console);
        console::draw_figure(canvas.console, figure, canvas.state.labelColour);
        benchmark::ClobberMemory();
    }
    state.counters["steps"] = static_cast<double>(figure.size());
}
BENCHMARK(BM_TrianglesFigure)->DenseRange(1, triangles::kProblemCount)->Unit(benchmark::kMicrosecond);

// All ten figures one after another on one screen.
void BM_TrianglesEveryFigure(benchmark::State& state) {
    TrianglesCanvas canvas;
    for (auto _ : state) {
        for (int number = 1; number <= triangles::kProblemCount; ++number) {
            reset_pen(canvas.console);
            console::draw_figure(canvas.console, triangles::triangle_problem(number).figure,
                                 canvas.state.labelColour);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * triangles::kProblemCount);
}
BENCHMARK(BM_TrianglesEveryFigure)->Unit(benchmark::kMicrosecond);

// The triangle and the two laws above every problem, with its shuffle.
void BM_TrianglesLawsHeader(benchmark::State& state) {
    TrianglesCanvas canvas;
    for (auto _ : state) {
        reset_pen(canvas.console);
        triangles::draw_laws_header(canvas.console, canvas.state);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TrianglesLawsHeader)->Unit(benchmark::kMicrosecond);

struct CirclesCanvas {
    CirclesCanvas() : console(host) {
        console.set_screen_mode(console::ScreenKind::Graphics);
        console.set_text_size(80, 25);
        console.clear_screen();
    }
    hosts::ScriptedHost host;
    console::Console console;
    int labelColour = circles::kLabelAttribute;
};

using CircleTable = const circles::CircleProblem& (*)(int);
constexpr CircleTable kCircleSections[] = {circles::proposition_problem, circles::circumference_problem,
                                           circles::arc_problem};
const char* const kCircleSectionNames[] = {"propositions", "circumference", "arc length"};

// One problem's figure: section 1-3 and problem 1-10.
void BM_CirclesFigure(benchmark::State& state) {
    CirclesCanvas canvas;
    const auto section = static_cast<std::size_t>(state.range(0) - 1);
    const circles::Figure& figure = kCircleSections[section](static_cast<int>(state.range(1))).figure;
    for (auto _ : state) {
        reset_pen(canvas.console);
        console::draw_figure(canvas.console, figure, canvas.labelColour);
        benchmark::ClobberMemory();
    }
    state.counters["steps"] = static_cast<double>(figure.size());
    state.SetLabel(kCircleSectionNames[section]);
}
BENCHMARK(BM_CirclesFigure)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 3, 1),
                   benchmark::CreateDenseRange(1, circles::kProblemsPerSection, 1)})
    ->Unit(benchmark::kMicrosecond);

// All thirty figures one after another on one screen.
void BM_CirclesEveryFigure(benchmark::State& state) {
    CirclesCanvas canvas;
    for (auto _ : state) {
        for (const CircleTable table : kCircleSections) {
            for (int number = 1; number <= circles::kProblemsPerSection; ++number) {
                reset_pen(canvas.console);
                console::draw_figure(canvas.console, table(number).figure, canvas.labelColour);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 3 * circles::kProblemsPerSection);
}
BENCHMARK(BM_CirclesEveryFigure)->Unit(benchmark::kMicrosecond);

// The fixed part of each section's screen: the propositions' named circle,
// the circumference heading, the arc length principle list.
void BM_CirclesSectionStart(benchmark::State& state) {
    using Start = void (*)(console::Console&, circles::DrillState&);
    constexpr Start kStarts[] = {circles::start_propositions, circles::start_circumference,
                                 circles::start_arc_length};
    const auto section = static_cast<std::size_t>(state.range(0) - 1);
    CirclesCanvas canvas;
    circles::DrillState drill;
    drill.menuSelection = static_cast<int>(state.range(0));
    for (auto _ : state) {
        reset_pen(canvas.console);
        kStarts[section](canvas.console, drill);
        benchmark::ClobberMemory();
    }
    state.SetLabel(kCircleSectionNames[section]);
}
BENCHMARK(BM_CirclesSectionStart)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
