#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Math.h"

// For the window tests, which link SDL: a hidden software window and the colours of its
// screenshots.
namespace testing_support {

// A hidden window drawn in software at an unbounded frame rate; none without a display. The
// video system stays up between tests, so the X libraries SDL loads stay loaded and what they hold
// at exit is known to the leak checker.
inline std::unique_ptr<engine::SdlBackend> TryCreateTestWindow() {
    const char* display = std::getenv("DISPLAY");
    static const bool kVideoKept = display && *display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)kVideoKept;
    engine::SdlOptions options;
    options.hidden = true;
    options.vsync = false;
    options.maxFps = 0;
    options.software = true;
    return engine::SdlBackend::TryCreate(options);
}

struct ScreenPixel {
    int r = 0, g = 0, b = 0;
};

// The colours of a saved screenshot at canvas points (the canvas fitted to the picture as the
// window fits it); empty when the picture cannot be read.
inline std::vector<ScreenPixel> ReadScreenshotPixels(const std::string& path,
                                                     const std::vector<engine::Vector2>& canvasPoints) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return {};
    const engine::CanvasFit fit = engine::CanvasFit::For(s->w, s->h);
    std::vector<ScreenPixel> out;
    for (engine::Vector2 p : canvasPoints) {
        const engine::Vector2 px = fit.ToPixels(p);
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<int>(px.y) * s->pitch;
        const Uint8* rgba = row + static_cast<int>(px.x) * 4;
        out.push_back({rgba[0], rgba[1], rgba[2]});
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace testing_support
