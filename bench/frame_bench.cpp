// Frame cost in the window: the screen model turned into window pixels as
// the window host does without a GPU, at 1280x960, at 1920x1440 (4:3 in full
// screen on a 2560x1440 monitor) and at 2880x2160 (on a 4K monitor), where
// the rows are scaled by a fraction and mixed at the edges. Full frames, and
// the few rows a blinking cursor or one typed character changes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/render.h"
#include "hosts/script/scripted_host.h"
#include "hosts/window/picture_scaler.h"

namespace {

constexpr int kPictureSizes[][2] = {{1280, 960}, {1920, 1440}, {2880, 2160}};

struct FrameFixture {
    hosts::ScriptedHost host;
    console::Console console{host};
    std::vector<std::uint32_t> frame;
    int width, height;
    std::vector<std::uint32_t> window;
    hosts::PictureScaler scaler;

    FrameFixture(int kind, int size)
        : width(kPictureSizes[size][0]),
          height(kPictureSizes[size][1]),
          window(static_cast<std::size_t>(width) * height) {
        if (kind == 1) console.set_screen_mode(console::ScreenKind::Graphics);
        if (kind == 2) console.set_text_size(80, 43);
        for (int row = 1; row <= console.screen().rows; ++row) {
            console.locate(row, 1);
            console.set_color(1 + row % 15, row % 8);
            console.print_text(
                std::string(row == console.screen().rows ? 79 : 80, static_cast<char>('A' + row % 26)));
        }
        if (kind == 1) {
            for (int r = 10; r < 170; r += 9)
                console.draw_circle(320, 175, static_cast<float>(r), 1 + r % 15);
        }
        const console::Screen& s = console.screen();
        frame.resize(static_cast<std::size_t>(s.frame_width()) * s.frame_height());
        scaler.set_sizes(width, height, s.frame_width(), s.frame_height());
    }

    void show(int firstY, int lastY, int firstX, int lastX) {
        console::render_rows(console.screen(), frame.data(), firstY, lastY);
        scaler.scale(frame.data(), {firstY, lastY}, {firstX, lastX}, window.data(), width);
    }
};

const char* kLabels[] = {"80x25 text", "graphics", "80x43 text"};

std::string label(const benchmark::State& state) {
    const int size = static_cast<int>(state.range(1));
    return std::string(kLabels[state.range(0)]) + " at " + std::to_string(kPictureSizes[size][0]) + "x" +
           std::to_string(kPictureSizes[size][1]);
}

void BM_FullFrameToWindow(benchmark::State& state) {
    FrameFixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int height = f.console.screen().frame_height();
    for (auto _ : state) {
        f.show(0, height - 1, 0, console::kPixelWidth - 1);
        benchmark::DoNotOptimize(f.window.data());
    }
    state.SetLabel(label(state));
}
BENCHMARK(BM_FullFrameToWindow)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// One cell changed (the cursor's blink, or a typed character): its rows are
// rendered and only its columns scaled.
void BM_OneCellToWindow(benchmark::State& state) {
    FrameFixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int h = f.console.screen().cell_height();
    const int row = 12, column = 40;
    for (auto _ : state) {
        f.show((row - 1) * h, row * h - 1, (column - 1) * 8, column * 8 - 1);
        benchmark::DoNotOptimize(f.window.data());
    }
    state.SetLabel(label(state));
}
BENCHMARK(BM_OneCellToWindow)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
