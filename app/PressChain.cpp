/*
 * Works through a queue of button names, trying the one at mNext in each Step. A try asks the busy
 * check, then Aim; with no reason to wait the press is sent and the queue moves on, otherwise the
 * reason is kept and a waited frame counted. Aim leaves the point in mLastCentre for Step to
 * press.
 */
#include "app/PressChain.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/PressButton.h"
#include "framework/TransitionScene.h"

PressChain::PressChain(std::vector<std::string> names, BusyCheck busy)
    : mNames(std::move(names)), mBusy(std::move(busy)) {}

std::optional<std::string> PressChain::SceneLoading() {
    if (engine::World::Instance().IsSceneSwitchPending()) return "a scene is loading";
    const TransitionScene* mask = TransitionScene::Instance();
    if (mask && mask->IsCovering()) return "the transition mask is up";
    return std::nullopt;
}

void PressChain::Step() {
    if (Failed()) return;
    if (Done()) {
        // Counts from the frame after the last press; with no names at all it stays unset.
        if (mSinceLast) ++*mSinceLast;
        return;
    }
    const std::string& name = mNames[mNext];
    std::optional<std::string> reason = mBusy ? mBusy() : std::nullopt;
    if (!reason) reason = Aim(name);
    if (!reason) {
        engine::PressAt(*mLastCentre);
        engine::Log::Info("pressed " + name);
        ++mNext;
        mWaited = 0;
        // The next press must see its own button at rest, even if it has the same name.
        mLastCentre.reset();
        if (Done()) mSinceLast = 0;
        return;
    }
    mReason = *reason;
    // The 3600th failed try in a row falls through to the error.
    if (++mWaited < kWaitFrames) return;
    mError = "press " + name + " not delivered within " + std::to_string(kWaitFrames) + " frames: " + mReason;
    engine::Log::Error(mError);
}

// A button still sliding in would be gone from under the press by the time it arrives, so it is
// pressed only once the place it was drawn at stayed put from one frame to the next.
std::optional<std::string> PressChain::Aim(const std::string& name) {
    const engine::PressAim aim = engine::AimButton(nullptr, name);
    if (!aim.point) {
        mLastCentre.reset();
        return aim.reason;
    }
    // The first sighting has nothing to compare with, so even a still button is pressed on its
    // second frame at the earliest.
    const bool resting = mLastCentre && mLastCentre->x == aim.point->x && mLastCentre->y == aim.point->y;
    mLastCentre = aim.point;
    if (!resting) return name + " is moving";
    return std::nullopt;
}

std::string PressChain::Unfinished() const {
    if (Failed() || Done()) return mError;
    return "press " + mNames[mNext] +
           " not delivered before the last frame: " + (mReason.empty() ? "not tried" : mReason);
}
