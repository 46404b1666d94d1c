/*
 * Runs the game in an SDL window. TryCreate sets up video, font, window and renderer in that
 * order, then hands them to the backend, which owns them from there. Each frame begins by reading
 * the clock and draining the event queue, and ends by drawing the draw list, presenting it and
 * sleeping off what is left of the frame cap. Mouse positions pass from window points through
 * output pixels to canvas units on their way to Input.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/backend/sdl/CanvasFit.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A variable that is set but empty counts as unset. SDL_VIDEODRIVER alone is enough, so a driver
// can be chosen where no display server runs.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// Appends SDL's last error. It never returns, so code after a call may rely on what was checked.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Falls back to software when no accelerated renderer can be made; null only when the last attempt
// fails too. The software renderer is not asked for vsync, which leaves the pace to HoldFrameCap.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync, bool software) {
    if (software) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::TryCreate(const SdlOptions& options) {
    if (!HasDisplay()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("no display for a window: ") + SDL_GetError());
        return nullptr;
    }
    // Looked up before the window opens, so a missing font has only the SDL subsystems to undo.
    const std::string font = SdlText::FindCjkFont(options.fontFile);
    if (font.empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(
            "no font with Chinese characters found: install one (fonts-wqy-microhei) or set MANTIS_FONT to a "
            ".ttf/.ttc file");
    }
    // SDL reads the batching hint when a renderer is created and the scale quality when a texture
    // is, so both come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.windowWidth, options.windowHeight, flags);
    if (!window) Fail("the window cannot be opened");
    SDL_Renderer* renderer = CreateRenderer(window, options.vsync, options.software);
    if (!renderer) {
        SDL_DestroyWindow(window);
        Fail("no renderer for the window");
    }
    IMG_Init(IMG_INIT_PNG);
    try {
        return std::unique_ptr<SdlBackend>(new SdlBackend(options, window, renderer, font));
    } catch (...) {
        // A constructor that throws runs no destructor, so the renderer and window still have to
        // be destroyed here.
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        throw;
    }
}

SdlBackend::SdlBackend(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer,
                       const std::string& fontFile)
    : mOptions(options),
      mWindow(window),
      mRenderer(renderer),
      mDrawer(std::make_unique<SdlDrawer>(renderer, fontFile)) {
    // A sixth of the canvas each way, which keeps its aspect.
    SDL_SetWindowMinimumSize(window, 180, 320);
}

SdlBackend::~SdlBackend() {
    // Released by hand because members are destroyed only after this body, when the renderer the
    // drawer was given would be gone.
    mDrawer.reset();
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::BeginFrame() {
    // HoldFrameCap measures from here, so event handling counts towards the frame's time.
    mFrameStart = Clock::Current().MonotonicSeconds();
    HandleEvents();
    return !mQuit;
}

float SdlBackend::FrameDelta() {
    if (mOptions.fixedFrameSeconds > 0) return mOptions.fixedFrameSeconds;
    const double now = Clock::Current().MonotonicSeconds();
    // A negative mLastFrame marks the first call, which has no earlier frame to measure from and
    // counts as 1/60 s.
    const double delta = mLastFrame < 0 ? 1.0 / 60 : now - mLastFrame;
    mLastFrame = now;
    // A stall of 3 s counts as 0.25 s.
    return static_cast<float>(std::clamp(delta, 0.0, 0.25));  // a stall is not a leap in game time
}

void SdlBackend::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                mQuit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    World::Instance().SendApplicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    World::Instance().SendApplicationFocus(false);
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, or holding the keys would flip the mode back and forth.
                if (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) && !e.key.repeat)
                    ToggleFullscreen();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mPressed = true;
                PushPointer(PointerEvent::Type::Down, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                // Moves and releases pass only after a left press, so Input gets no Move or Up
                // from here without a Down before it.
                if (mPressed) PushPointer(PointerEvent::Type::Move, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !mPressed) break;
                mPressed = false;
                PushPointer(PointerEvent::Type::Up, e.button.x, e.button.y);
                break;
            default:
                break;
        }
    }
}

// In a 540 x 960 window with 1080 x 1920 output pixels, a click at (270, 480) becomes pixel (540,
// 960). The fit has scale 1 and no offset, so the canvas position is also (540, 960), while the
// screen fit is given as scale 0.5 in window points.
void SdlBackend::PushPointer(PointerEvent::Type type, int windowX, int windowY) {
    // Mouse positions are in window points; the drawing is in output pixels (HiDPI differs).
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(mWindow, &windowW, &windowH);
    SDL_GetRendererOutputSize(mRenderer, &pixelW, &pixelH);
    const float px =
        static_cast<float>(windowX) * static_cast<float>(pixelW) / static_cast<float>(std::max(windowW, 1));
    const float py =
        static_cast<float>(windowY) * static_cast<float>(pixelH) / static_cast<float>(std::max(windowH, 1));
    const CanvasFit fit = CanvasFit::For(pixelW, pixelH);
    // Window points per output pixel, so the canvas's place is known in the window's own points.
    const float pointsPerPixel =
        static_cast<float>(std::max(windowW, 1)) / static_cast<float>(std::max(pixelW, 1));
    // Sent ahead of each event, since the window may have been resized since the last one.
    Input::Instance().SetScreenFit(fit.scale * pointsPerPixel,
                                   {fit.offsetX * pointsPerPixel, fit.offsetY * pointsPerPixel});
    PointerEvent event;
    event.type = type;
    event.position = fit.ToCanvas(px, py);
    // Stays in window points, the same units as the screen fit above.
    event.screenPosition = Vector2{static_cast<float>(windowX), static_cast<float>(windowY)};
    Input::Instance().Push(event);
}

void SdlBackend::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Desktop full screen covers the display without changing its mode.
    SDL_SetWindowFullscreen(mWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::DrawFrame() {
    int w = 0, h = 0;
    // Asked for at each draw, so a resize needs no event of its own.
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
    mDrawer->Draw(DrawList::Instance(), w, h);
}

void SdlBackend::Present() {
    SDL_RenderPresent(mRenderer);
    // Follows a present, not a draw, so the extra DrawFrame of a screenshot does not end a frame
    // for the drawer.
    mDrawer->EndFrame();
}

void SdlBackend::EndFrame() {
    DrawFrame();
    Present();
    HoldFrameCap();
}

void SdlBackend::HoldFrameCap() {
    if (mOptions.maxFps <= 0) return;
    // At 60 fps a frame has 16.67 ms; with 10 ms used, 6.67 are left and the delay is cut to 6.
    // Time spent waiting for vsync in Present is already counted, and a remainder of 1 ms or less
    // is not slept.
    const double left = 1.0 / mOptions.maxFps - (Clock::Current().MonotonicSeconds() - mFrameStart);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // Drawn again because the back buffer's content is undefined after a present; the pixels have
    // to be read before the next one.
    DrawFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // Nothing is saved when the read fails; the surface is freed either way.
    bool ok =
        SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot not written to " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
