#pragma once
#include "engine/core/Routine.h"
#include "framework/SceneSingleton.h"

// The publisher SDK facade. Does not yet start an SDK, retry, or offer ads, A/B answers or device ids.
class SDKManager : public SceneSingleton<SDKManager> {
  public:
    // Ends when the SDK has started.
    engine::Routine Init();
};
