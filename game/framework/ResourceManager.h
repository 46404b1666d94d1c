#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/SceneSingleton.h"

// Asset loading. Does not yet load or cache assets: the labelled preload only walks the keys of the
// asset catalogue, one a frame, reporting its progress.
class ResourceManager : public SceneSingleton<ResourceManager> {
  public:
    // Reports progress from 0 to 1 over every asset carrying one of the labels, then completes.
    engine::Routine LoadResourcesByLabels(std::vector<std::string> labels,
                                          std::function<void(float)> progressCallback,
                                          std::function<void()> completeCallback);
};
