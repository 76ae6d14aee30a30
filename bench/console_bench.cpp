// Console costs: text output with scrolling, and turning the screen model
// into the native frame.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/render.h"
#include "hosts/script/scripted_host.h"

namespace {

void fill_text_screen(console::Console& c) {
    for (int row = 1; row <= c.screen().rows; ++row) {
        c.locate(row, 1);
        // Foreground runs 1 to 15 and background 0 to 7, and the two never match within 43 rows;
        // row 16 gets 2 on 0 and the letter Q.
        c.set_color(1 + row % 15, row % 8);
        c.print_text(std::string(80, static_cast<char>('A' + row % 26)));
    }
}

void BM_PrintTextScrolling(benchmark::State& state) {
    hosts::ScriptedHost host;
    console::Console c(host);
    if (state.range(0)) c.set_screen_mode(console::ScreenKind::Graphics);
    const std::string line(80, 'x');
    // Starting near the bottom makes the loop time scrolling rather than the filling of an empty
    // screen.
    c.locate(24, 1);
    for (auto _ : state) {
        c.print_text(line, console::LineEnd::Yes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) ? "graphics screen" : "text screen");
}
BENCHMARK(BM_PrintTextScrolling)->Arg(0)->Arg(1);

void BM_RenderNativeFrame(benchmark::State& state) {
    hosts::ScriptedHost host;
    console::Console c(host);
    if (state.range(0) == 1) c.set_screen_mode(console::ScreenKind::Graphics);
    if (state.range(0) == 2) c.set_text_size(80, 43);
    fill_text_screen(c);
    // Sized only after the mode is set, because the frame's dimensions come from the current
    // screen.
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(c.screen().frame_width()) *
                                     c.screen().frame_height());
    for (auto _ : state) {
        // The last row is inclusive, hence the minus one.
        console::render_rows(c.screen(), frame.data(), 0, c.screen().frame_height() - 1);
        benchmark::DoNotOptimize(frame.data());
    }
    // Indexed by the benchmark argument, so a further Arg needs its own label here as well as its
    // set-up above.
    static const char* labels[] = {"80x25 text", "graphics", "80x43 text"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_RenderNativeFrame)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
