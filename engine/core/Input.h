#pragma once
#include <deque>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Raw pointer input, in canvas units (1080 x 1920, origin top-left, y down). Back ends (and tests)
// push events; the UI event system drains them in the input phase of the frame. The mouse acts as
// one finger.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vector2 position;
    int pointerId = 0;
};

class Input {
public:
    static Input& Instance();
    void Push(PointerEvent e) { mEvents.push_back(e); }
    bool Poll(PointerEvent& out) {
        if (mEvents.empty()) return false;
        out = mEvents.front();
        mEvents.pop_front();
        return true;
    }
    void Clear() { mEvents.clear(); }
    // Whether touches other than the first are taken (the settings' single-touch switch).
    bool multiTouchEnabled = true;

private:
    std::deque<PointerEvent> mEvents;
};

}  // namespace engine
