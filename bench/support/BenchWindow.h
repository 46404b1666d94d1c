#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/sdl/SdlBackend.h"

// A hidden window drawing as fast as it can (no vsync, no frame cap), for the drawing benchmarks;
// none, with the benchmark skipped, when there is no display.
inline std::unique_ptr<engine::SdlBackend> OpenBenchWindow(benchmark::State& state) {
    engine::SdlOptions options;
    options.vsync = false;
    options.maxFps = 0;
    options.hidden = true;
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::TryCreate(options);
    if (!backend) state.SkipWithError("no display: run under xvfb-run to measure the window back end");
    return backend;
}
