#pragma once
#include <functional>

namespace engine {

// Work handed from background threads to the main thread: Post from any thread; the queue is
// drained at the start of every frame (input phase), in posting order.
class MainThreadQueue {
  public:
    static void Post(std::function<void()> work);
    // Makes sure the current world drains the queue; call from the main thread.
    static void Attach();
    // Runs everything posted so far (the frame hook calls it; tests may too).
    static void Drain();
    static void Clear();
};

}  // namespace engine
