#pragma once
#include <cstdint>

namespace engine {

// Frame time, set by the frame loop before each frame. Only the frame loop and tests write it.
struct Time {
    static inline float deltaTime = 0;            // scaled by timeScale
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline float time = 0;                 // scaled seconds since start
    static inline float unscaledTime = 0;
    static inline int64_t frameCount = 0;
    static inline double realtimeSinceStartup = 0;
    // The fixed-rate step: seconds of scaled time per step, and the most steps one frame runs.
    static inline float fixedDeltaTime = 0.02f;
    static inline int maximumFixedSteps = 5;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
        timeScale = 1;
        frameCount = 0;
        realtimeSinceStartup = 0;
        fixedDeltaTime = 0.02f;
        maximumFixedSteps = 5;
    }
};

}  // namespace engine
