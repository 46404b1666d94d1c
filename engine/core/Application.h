#pragma once

namespace engine {

// Requests the game makes of the platform; back ends read them.
struct Application {
    // Frames per second the back end paces to; -1 leaves it to the back end.
    static inline int targetFrameRate = -1;
    // Keeps the display from sleeping while the game runs.
    static inline bool keepScreenOn = false;
};

}  // namespace engine
