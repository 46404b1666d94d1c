/*
 * Drives the world one step per frame between the back end's begin and end calls, and saves queued
 * screenshots after each frame.
 */
#include "engine/core/Backend.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The list is never deleted, so the reset hook that holds its pointer stays valid.
std::vector<std::string>& ScreenshotRequests() {
    static auto* requests = [] {
        auto* list = new std::vector<std::string>();
        RegisterReset([list] { list->clear(); });
        return list;
    }();
    return *requests;
}

void WriteScreenshots(Backend& backend) {
    std::vector<std::string> paths;
    // Taking the paths first empties the queue, so a failed one is reported once and not retried.
    paths.swap(ScreenshotRequests());
    for (const std::string& path : paths)
        if (!backend.SaveScreenshot(path)) Log::Error("no screenshot written to " + path);
}

}  // namespace

void RequestScreenshot(const std::string& path) {
    ScreenshotRequests().push_back(path);
}

int RunFrames(Backend& backend, long maxFrames) {
    long frames = 0;
    while (maxFrames <= 0 || frames < maxFrames) {
        if (!backend.BeginFrame()) break;
        World::Instance().Step(backend.FrameDelta());
        backend.EndFrame();
        WriteScreenshots(backend);
        ++frames;
    }
    World::Instance().SendApplicationQuit();
    return 0;
}

}  // namespace engine
