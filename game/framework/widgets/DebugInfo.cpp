/*
 * Update records frame times and keeps their mean, while a repeating scheduler call writes its
 * inverse to the label. The text thus changes less often than the value.
 */
#include "framework/widgets/DebugInfo.h"

#include <cstdio>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

const engine::FieldTable& DebugInfo::Fields() {
    static const engine::FieldTable table{engine::Field("mFps", &DebugInfo::mFps),
                                          engine::Handler("Click", &DebugInfo::Click)};
    return table;
}

void DebugInfo::Start() {
    StartScheduler([this] { ShowFps(); }, 0.5f, -1);
}

void DebugInfo::Update() {
    CustomBehaviour::Update();
    mFrameTimes.push_back(engine::Time::unscaledDeltaTime);
    // Dropping the oldest entry keeps a sliding window; early on, the mean covers fewer frames.
    if (mFrameTimes.size() > kKeptFrames) mFrameTimes.erase(mFrameTimes.begin());
    AverageFrameTime = std::accumulate(mFrameTimes.begin(), mFrameTimes.end(), 0.0f) /
                       static_cast<float>(mFrameTimes.size());
}

void DebugInfo::ShowFps() {
    // Prevents division by zero before a frame is measured. A mean of 0.02 shows 50.00.
    if (!mFps || !(AverageFrameTime > 0)) return;
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.2f", 1 / AverageFrameTime);
    mFps->text = text;
}
