#pragma once
#include "engine/core/Backend.h"

namespace engine {

// No window: every frame lasts a fixed time; a quit can be requested from code.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(float frameSeconds = 1.0f / 60.0f) : mFrameSeconds(frameSeconds) {}
    bool BeginFrame() override { return !mQuit; }
    float FrameDelta() override { return mFrameSeconds; }
    void EndFrame() override {}
    void RequestQuit() { mQuit = true; }

private:
    float mFrameSeconds;
    bool mQuit = false;
};

}  // namespace engine
