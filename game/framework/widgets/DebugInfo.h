#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class Text;
}

// The frame-rate overlay: the mean of the last 20 unscaled frame times, shown twice a second.
class DebugInfo : public CustomBehaviour {
  public:
    static constexpr size_t kKeptFrames = 20;
    static const engine::FieldTable& Fields();

    void Start() override;
    void Update() override;
    void Click(const std::string&) {}

    engine::Handle<engine::Text> mFps;
    std::vector<float> mFrameTimes;
    float AverageFrameTime = 0;

  private:
    void ShowFps();
};
