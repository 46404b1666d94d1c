/*
 * Steps through a named list of sprites by elapsed time. Play looks the name up and loads the
 * current sprites, Update advances the index, and Stop empties the list and may destroy the
 * object. ShowFrame is the one way a sprite gets shown.
 */
#include "framework/widgets/FrameAnimationBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/Log.h"

void FrameAnimationBase::Awake() {
    FindTarget();
    if (defaultName.empty()) return;
    const FrameAnimationInfo* info = Find(defaultName);
    if (!info) {
        Log::Warning("FrameAnimationComponent dault animtion not find");
        return;
    }
    Play(defaultName, loop);
    // Update shows nothing until a full interval has passed, so the first frame is shown at once.
    ShowFrame(0);
}

const FrameAnimationInfo* FrameAnimationBase::Find(const std::string& name) const {
    for (const FrameAnimationInfo& info : animations)
        if (info.name == name) return &info;
    return nullptr;
}

void FrameAnimationBase::Play(const std::string& animationName, bool shouldLoop) {
    curIndex = 0;
    const FrameAnimationInfo* info = Find(animationName);
    if (!info) {
        Log::Error("animation not find");
        return;
    }
    curSprites = info->sprites;
    loop = shouldLoop;
    isPlaying = true;
    OnPlay();
}

void FrameAnimationBase::PlayFrame(int index) {
    if (curSprites.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= curSprites.size()) {
        Log::Warning("帧数超过最大帧数");
        return;
    }
    curIndex = index;
    ShowFrame(index);
}

void FrameAnimationBase::ShowFrame(int index) {
    // A negative index turns into a huge unsigned value and fails this test too.
    if (static_cast<size_t>(index) < curSprites.size()) ShowSprite(curSprites[static_cast<size_t>(index)]);
}

// Several frames may pass in one slow frame; only the last is shown.
void FrameAnimationBase::Update() {
    if (!isPlaying || curSprites.size() <= 1) return;
    const float duration = intervalTime / timeSclae;
    // A time scale of 0 makes the duration infinite, which holds the current frame.
    if (!(duration > 0) || !std::isfinite(duration)) return;
    curTime += engine::Time::deltaTime;
    if (curTime < duration) return;
    // The remainder carries over: at a duration of 0.25, a time of 0.625 gives 2 steps and leaves
    // 0.125.
    const double steps = std::floor(static_cast<double>(curTime) / duration);
    curTime -= static_cast<float>(steps * duration);
    const auto count = static_cast<double>(curSprites.size());
    const double next = curIndex + steps;
    if (next < count) {
        curIndex = static_cast<int>(next);
        ShowFrame(curIndex);
        return;
    }
    if (!loop) {
        curIndex = 0;
        // The first frame must be shown before Stop, which clears the sprites.
        ShowFrame(0);
        Stop();
        return;
    }
    // Wraps past the end: with 5 sprites, index 3 plus 4 steps is 7 and lands on 2.
    curIndex = static_cast<int>(std::fmod(next, count));
    ShowFrame(curIndex);
}

void FrameAnimationBase::Stop() {
    curSprites.clear();
    isPlaying = false;
    OnStop();
    if (autoDestroy) engine::World::Instance().Destroy(GetGameObject());
}

void FrameAnimationBase::StopAndSetFrame(int index) {
    // The frame comes first because Stop leaves no sprites to choose from.
    PlayFrame(index);
    Stop();
}
