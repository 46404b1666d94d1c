#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The program's scripted presses (--press): the buttons pressed in order, one a frame at most, each
// as soon as it can take effect. A press waits while the busy check names a reason (by default a
// scene is still loading behind the transition mask, so a scene's controls are not used up before
// the scene has set itself up) and until the button can take it: the last frame drew it (the only
// one of its name drawn), it is active and interactable, the hit test at the centre of its drawn
// place reaches it, and that place has not moved since the frame before.
// A press still waiting after kWaitFrames frames ends the chain with an error naming the reason.
class PressChain {
  public:
    static constexpr long kWaitFrames = 3600;
    // The reason presses must wait, none when they may go ahead.
    using BusyCheck = std::function<std::optional<std::string>()>;

    explicit PressChain(std::vector<std::string> names, BusyCheck busy = SceneLoading);

    // A scene switch is pending or the transition mask still covers the screen.
    static std::optional<std::string> SceneLoading();

    // One frame's turn; runs in the input phase.
    void Step();
    bool Done() const { return mNext >= mNames.size(); }
    bool Failed() const { return !mError.empty(); }
    // Frames run since the last press was delivered; none until then.
    std::optional<long> FramesSinceLast() const { return mSinceLast; }
    // Why the chain did not finish (a press that waited too long, or one still waiting now); empty
    // when every press was delivered.
    std::string Unfinished() const;

  private:
    // Why the button cannot be pressed now; none when it can (the point to press is in mLastCentre).
    std::optional<std::string> Aim(const std::string& name);

    std::vector<std::string> mNames;
    BusyCheck mBusy;
    size_t mNext = 0;
    long mWaited = 0;
    std::string mReason;  // why the current press is waiting
    std::string mError;
    std::optional<long> mSinceLast;
    std::optional<engine::Vector2> mLastCentre;  // the centre of the button's drawn place last frame
};
