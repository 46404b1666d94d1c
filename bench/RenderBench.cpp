// One drawn frame of the window back end: 500 sprites (SVG, some turned) and 50 text labels, as a
// share of the 16.7 ms frame budget. Under Xvfb this is the software renderer.
#include <benchmark/benchmark.h>

#ifdef MANTIS_HAVE_SDL
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/DrawList.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60;

// The temporary stream is destroyed at the end of its statement, which flushes and closes the
// file, so the SVG is complete on disk before its path is returned.
std::string WriteSprite(const std::filesystem::path& dir) {
    const auto file = dir / "leaf.svg";
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
        << R"(<ellipse cx="32" cy="32" rx="28" ry="14" fill="#3c9a3c" stroke="#1d5a1d" stroke-width="3"/>)"
        << "</svg>";
    return file.string();
}

engine::DrawCommand Sprite(const std::string& file, int i) {
    engine::DrawCommand c;
    c.spriteKey = "Bench/Leaf";
    c.spriteFile = file;
    // The position follows from the index alone, so every run draws the same scene. Sprite 30 gets
    // x = 1110 % 1000 = 110 and y = 1590, and turns by 6 * 0.4 = 2.4 radians about its centre at
    // (150, 1630); every eighth sprite stays upright.
    const float x = static_cast<float>((i * 37) % 1000), y = static_cast<float>((i * 53) % 1840);
    const float angle = static_cast<float>(i % 8) * 0.4f, half = 40;
    for (int k = 0; k < 4; ++k) {
        // Corners run (-,-), (+,-), (+,+), (-,+) before the turn, the same order in which Label
        // fills its box.
        const float cx = (k == 1 || k == 2) ? half : -half, cy = k >= 2 ? half : -half;
        c.corners[k] = {x + 40 + cx * std::cos(angle) - cy * std::sin(angle),
                        y + 40 + cx * std::sin(angle) + cy * std::cos(angle)};
    }
    c.color = {1, 1, 1, 0.9f};
    return c;
}

engine::DrawCommand Label(int i) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    // Five columns, 216 apart, and rows 190 apart: label 49 lands in column 4, row 9, at (864,
    // 1710).
    const float x = static_cast<float>((i % 5) * 216), y = static_cast<float>((i / 5) * 190);
    c.corners[0] = {x, y};
    c.corners[1] = {x + 216, y};
    c.corners[2] = {x + 216, y + 60};
    c.corners[3] = {x, y + 60};
    c.runs = {{"金币 ", {1, 0.9f, 0.3f, 1}}, {std::to_string(1000 + i * 7), {1, 1, 1, 1}}};
    c.fontSize = 36;
    c.hasOutline = i % 2 == 0;
    return c;
}

// Frames of a draw list of `sprites` sprites and `labels` labels; the parts split the frame by
// where its time goes (sprites, text, clearing and presenting).
void MeasureFrames(benchmark::State& state, int sprites, int labels) {
    engine::SdlOptions options;
    // With vertical sync on, the wait for the display would be timed along with the drawing.
    options.vsync = false;
    options.maxFps = 0;
    std::unique_ptr<engine::SdlBackend> backend;
    try {
        backend = engine::SdlBackend::TryCreate(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (!backend) {
        state.SkipWithError("no display: run under xvfb-run to measure the window back end");
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / "mantis-render-bench";
    std::filesystem::create_directories(dir);
    const std::string file = WriteSprite(dir);
    auto& list = engine::DrawList::Instance();
    // The draw list is a shared instance, so it is emptied before filling and again after the last
    // frame; otherwise commands would carry over between benchmarks.
    list.Clear();
    for (int i = 0; i < sprites; ++i) list.Add(Sprite(file, i));
    for (int i = 0; i < labels; ++i) list.Add(Label(i));
    backend->DrawFrame();  // textures and glyphs made once, as after the first frame of a screen
    backend->Present();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        backend->DrawFrame();
        backend->Present();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Mean frame time over the budget, as a fraction: 100 ms over 25 iterations is 4 ms a frame,
    // or 0.24.
    state.counters["budget_share"] = totalMs / static_cast<double>(state.iterations()) / kBudgetMs;
    list.Clear();
    std::filesystem::remove_all(dir);
}

void SdlFrame500Sprites50Labels(benchmark::State& state) {
    MeasureFrames(state, 500, 50);
}
BENCHMARK(SdlFrame500Sprites50Labels)->Unit(benchmark::kMillisecond);

void SdlFramePart500Sprites(benchmark::State& state) {
    MeasureFrames(state, 500, 0);
}
BENCHMARK(SdlFramePart500Sprites)->Unit(benchmark::kMillisecond);

void SdlFramePart50Labels(benchmark::State& state) {
    MeasureFrames(state, 0, 50);
}
BENCHMARK(SdlFramePart50Labels)->Unit(benchmark::kMillisecond);

// An empty list leaves only the fixed cost of a frame, which the sprite and label parts also
// contain.
void SdlFramePartClearAndPresent(benchmark::State& state) {
    MeasureFrames(state, 0, 0);
}
BENCHMARK(SdlFramePartClearAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace
#else
namespace {
// Registered under the same name as the real benchmark, so a run without SDL reports an error
// instead of silently lacking the entry.
void SdlFrame500Sprites50Labels(benchmark::State& state) {
    state.SkipWithError("built without SDL");
}
BENCHMARK(SdlFrame500Sprites50Labels);
}  // namespace
#endif
