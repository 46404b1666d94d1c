/*
 * Keeps a quit request in a flag that the frame loop can poll between frames.
 */
#include "app/AppPlatform.h"

#include "engine/core/Log.h"

void AppPlatform::RequestQuit() {
    engine::Log::Info("quit requested");
    mQuitRequested = true;
}
