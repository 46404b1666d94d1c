#pragma once
#include <deque>
#include <optional>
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
    // Where it is in the window, in the platform's window pixels; without it the screen fit below
    // gives it from the canvas position.
    std::optional<Vector2> screenPosition;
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

    // Where the canvas lies in the window: window pixels per canvas unit and the canvas's top-left
    // corner in window pixels. Back ends set it; with no window a canvas unit is one pixel.
    void SetScreenFit(float pixelsPerUnit, Vector2 origin) {
        mPixelsPerUnit = pixelsPerUnit;
        mScreenOrigin = origin;
    }
    Vector2 CanvasToScreen(Vector2 canvas) const { return mScreenOrigin + canvas * mPixelsPerUnit; }
    Vector2 ScreenPositionOf(const PointerEvent& e) const {
        return e.screenPosition ? *e.screenPosition : CanvasToScreen(e.position);
    }

  private:
    std::deque<PointerEvent> mEvents;
    float mPixelsPerUnit = 1;
    Vector2 mScreenOrigin;
};

}  // namespace engine
