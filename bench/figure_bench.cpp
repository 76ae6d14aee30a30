// Figure drawing through the console: every figure of the drills' problem
// tables as the program draws it onto the graphics screen, one figure per
// iteration. The pen and drawing colour go back to where a fresh screen has
// them before each figure, so relative moves land in the same place every
// time.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "hosts/script/scripted_host.h"

#ifdef DRILLS_HAVE_TRIANGLES
#include "triangles/drill.h"
#include "triangles/problems.h"
#endif

namespace {

[[maybe_unused]] void reset_pen(console::Console& console) {
    console.screen().pen = console::Screen{}.pen;
    console.screen().drawingColour = console::Screen{}.drawingColour;
}

#ifdef DRILLS_HAVE_TRIANGLES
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
        triangles::draw_figure(canvas.console, canvas.state, figure);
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
            triangles::draw_figure(canvas.console, canvas.state, triangles::triangle_problem(number).figure);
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
#endif

}  // namespace
