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

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
        timeScale = 1;
        frameCount = 0;
        realtimeSinceStartup = 0;
    }
};

}  // namespace engine
