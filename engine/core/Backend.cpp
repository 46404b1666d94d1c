#include "engine/core/Backend.h"

#include "engine/core/World.h"

namespace engine {

int RunFrames(Backend& backend, long maxFrames) {
    long frames = 0;
    while (maxFrames <= 0 || frames < maxFrames) {
        if (!backend.BeginFrame()) break;
        World::Instance().Step(backend.FrameDelta());
        backend.EndFrame();
        ++frames;
    }
    World::Instance().SendApplicationQuit();
    return 0;
}

}  // namespace engine
