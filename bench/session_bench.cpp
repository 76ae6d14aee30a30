// Whole sessions headless: every drill through ten problems on the scripted
// host, answered right at once, right after a wrong entry, or wrong to the
// last attempt, in turn, and then left by its own exit. One iteration is one
// session from start-up to the program's return. The "frames" variant also
// renders the changed rows of the native frame at every wait, as a window
// host does before it scales the picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "algebra/algebra.h"
#include "algebra/problems.h"
#include "bench/session_keys.h"
#include "circles/circles.h"
#include "circles/drill.h"
#include "circles/problems.h"
#include "console/console.h"
#include "console/render.h"
#include "conversions/conversions.h"
#include "conversions/problems.h"
#include "equations/equations.h"
#include "equations/problems.h"
#include "hosts/script/scripted_host.h"
#include "triangles/problems.h"
#include "triangles/triangles.h"

namespace {

using bench_support::answer;
using bench_support::answering;
using bench_support::NoonDeals;
using bench_support::SessionKeys;

constexpr int kSessionProblems = 10;

// The scripted host that also turns every change into native pixels.
class RenderingHost : public hosts::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;

    void present(const console::Screen& screen, const console::ScreenChanges& changes) override {
        const std::size_t size = static_cast<std::size_t>(screen.frame_width()) * screen.frame_height();
        console::DirtyRows rows = changes.rows;
        if (frame_.size() != size || changes.palette) {
            frame_.resize(size);
            rows = {0, screen.frame_height() - 1};
        }
        if (!rows.empty()) console::render_rows(screen, frame_.data(), rows.top, rows.bottom);
        benchmark::DoNotOptimize(frame_.data());
        ScriptedHost::present(screen, changes);
    }

private:
    std::vector<std::uint32_t> frame_;
};

using Program = std::function<void(console::Console&)>;

template <typename Host>
bool run_session(const hosts::KeyScript& script, const Program& program) {
    Host host(script);
    console::Console console(host);
    const auto reason = console::run_program(console, program);
    return reason == console::ProgramEnd::Reason::Finished && !host.keys_left();
}

void BM_Session(benchmark::State& state, SessionKeys (*build)(), Program program) {
    const SessionKeys keys = build();
    const bool frames = state.range(0) != 0;
    // A script that has drifted from the program would time something else.
    const bool onScript = frames ? run_session<RenderingHost>(keys.script(), program)
                                 : run_session<hosts::ScriptedHost>(keys.script(), program);
    if (!onScript) {
        state.SkipWithError("the session did not end by the program's exit with every key used");
        return;
    }
    for (auto _ : state) {
        const bool ended = frames ? run_session<RenderingHost>(keys.script(), program)
                                  : run_session<hosts::ScriptedHost>(keys.script(), program);
        benchmark::DoNotOptimize(ended);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
    state.SetLabel(frames ? "with frames" : "headless");
}

// Four number equations, three literal ones and three word problems, each
// section left with "N"; every step of an equation is a command with three
// attempts.
SessionKeys equations_session() {
    SessionKeys keys(true);
    NoonDeals deals(equations::kProblemCount);
    int index = 0;
    const auto section = [&](int selection, int problems) {
        const std::vector<int> deal = deals.next();
        keys.type(std::to_string(selection));
        if (selection != 1) keys.press(" ");  // leaves the exponent help screen
        for (int position = 0; position < problems; ++position, ++index) {
            const int number = deal[static_cast<std::size_t>(position)];
            if (selection == 3) {
                answer(keys, equations::word_problem(number).answer, 3, answering(index));
            } else {
                const equations::EquationProblem& problem = selection == 1
                                                                ? equations::number_problem(number)
                                                                : equations::literal_problem(number).equation;
                for (int step = 0; step < problem.stepCount; ++step) {
                    answer(keys, problem.steps[static_cast<std::size_t>(step)].command, 3, answering(index));
                }
            }
            keys.type(position + 1 < problems ? "Y" : "N");
        }
    };
    section(1, 4);
    section(2, 3);
    section(3, 3);
    deals.next();
    // The exit choice echoes and pauses a second before the program returns.
    keys.type("4").press("{wait 2}");
    return keys;
}
BENCHMARK_CAPTURE(BM_Session, equations, equations_session, equations::run_equations)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

SessionKeys algebra_session() {
    SessionKeys keys(true);
    keys.press("x");  // leaves the instruction screen
    const std::vector<int> deal = NoonDeals(algebra::kProblemCount).next();
    for (int index = 0; index < kSessionProblems; ++index) {
        const int number = deal[static_cast<std::size_t>(index)];
        answer(keys, algebra::algebra_problem(number).answer, 3, answering(index));
        keys.type(index + 1 < kSessionProblems ? "Y" : "N");
    }
    return keys;
}
BENCHMARK_CAPTURE(BM_Session, algebra, algebra_session, algebra::run_algebra)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Caps Lock stays as the keyboard has it (off), so "Y" is typed with Shift.
SessionKeys conversions_session() {
    SessionKeys keys(false);
    keys.press("x");  // leaves the introduction
    const std::vector<int> deal = NoonDeals(conversions::kProblemCount).next();
    for (int index = 0; index < kSessionProblems; ++index) {
        const int number = deal[static_cast<std::size_t>(index)];
        answer(keys, conversions::conversion_problem(number).expectedEntry, 4, answering(index));
        keys.type(index + 1 < kSessionProblems ? "Y" : "n");
    }
    return keys;
}
BENCHMARK_CAPTURE(BM_Session, conversions, conversions_session, conversions::run_conversions)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The key that leaves the introduction stays queued and is the first key of
// the first entry, so the entries follow at once.
SessionKeys triangles_session() {
    SessionKeys keys(true);
    const std::vector<int> deal = NoonDeals(triangles::kProblemCount).next();
    for (int index = 0; index < kSessionProblems; ++index) {
        const int number = deal[static_cast<std::size_t>(index)];
        answer(keys, triangles::triangle_problem(number).expectedEntry, 3, answering(index));
        keys.type(index + 1 < kSessionProblems ? "Y" : "N");
    }
    return keys;
}
BENCHMARK_CAPTURE(BM_Session, triangles, triangles_session, triangles::run_triangles)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Answers are numbers: nine significant digits give back the very
// single-precision value, and a wrong entry is another number (a text that
// is no number would only be asked for again).
std::string number_entry(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Four propositions, three circumference and three arc length problems, each
// section left with "N" for the menu, which reshuffles; then the exit choice.
SessionKeys circles_session() {
    SessionKeys keys(true);
    NoonDeals deals(circles::kProblemsPerSection);
    int index = 0;
    const auto section = [&](int selection, int problems, const circles::CircleProblem& (*problem)(int)) {
        const std::vector<int> deal = deals.next();
        keys.type(std::to_string(selection));
        for (int position = 0; position < problems; ++position, ++index) {
            const float expected = problem(deal[static_cast<std::size_t>(position)]).expectedAnswer;
            const std::string right = number_entry(expected);
            const std::string wrong = number_entry(expected == 0 ? 1.0f : 0.0f);
            switch (answering(index)) {
                case bench_support::Answering::Right: keys.enter(right); break;
                case bench_support::Answering::WrongThenRight: keys.enter(wrong).enter(right); break;
                case bench_support::Answering::AllWrong: keys.enter(wrong).enter(wrong).enter(wrong); break;
            }
            keys.type(position + 1 < problems ? "Y" : "N");
        }
    };
    section(circles::kPropositions, 4, circles::proposition_problem);
    section(circles::kCircumference, 3, circles::circumference_problem);
    section(circles::kArcLength, 3, circles::arc_problem);
    deals.next();
    keys.type(std::to_string(circles::kExit));
    return keys;
}
BENCHMARK_CAPTURE(BM_Session, circles, circles_session, circles::run_circles)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
