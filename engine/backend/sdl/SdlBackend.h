#pragma once
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

struct SdlOptions {
    int windowWidth = 540;  // portrait, half the canvas
    int windowHeight = 960;
    std::string title = "Mantis Farm";
    bool vsync = true;
    int maxFps = 60;
    bool hidden = false;    // no window on screen (benchmarks)
    bool software = false;  // the software renderer even where a GPU is there (tests)
    std::string fontFile;   // empty: $MANTIS_FONT, then fontconfig's Chinese font
    // Above 0: every frame is this much game time whatever the clock says, so frame N shows the
    // same moment on any machine (screenshot tests); 0: real time.
    float fixedFrameSeconds = 0;
};

// The window: shows the 1080 x 1920 canvas letter-boxed in a resizable window, draws each
// frame's draw list, turns the mouse into touches in canvas units, Alt+Enter toggles full
// screen, focus changes and quit go to the engine. Frames are timed by the real clock and held
// to the frame cap (vsync where the renderer has it), or last a fixed time (fixedFrameSeconds).
class SdlBackend final : public Backend {
  public:
    // Null when there is no display to open a window on (run headless then). Throws
    // std::runtime_error with a clear message when there is a display but the window, the
    // renderer or a Chinese font cannot be had.
    static std::unique_ptr<SdlBackend> TryCreate(const SdlOptions& options = {});
    ~SdlBackend() override;

    bool BeginFrame() override;
    float FrameDelta() override;
    void EndFrame() override;
    // Draws the current draw list again and writes it as a PNG at the window's size.
    bool SaveScreenshot(const std::string& path) override;

    // Draws the frame without presenting it (benchmarks).
    void DrawFrame();
    void Present();
    void ToggleFullscreen();
    SDL_Renderer* Renderer() const { return mRenderer; }

  private:
    SdlBackend(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer,
               const std::string& fontFile);
    void HandleEvents();
    void PushPointer(PointerEvent::Type type, int windowX, int windowY);
    void HoldFrameCap();

    SdlOptions mOptions;
    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    std::unique_ptr<SdlDrawer> mDrawer;
    bool mQuit = false;
    bool mPressed = false;
    double mLastFrame = -1;
    double mFrameStart = 0;
};

}  // namespace engine
