#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// One named list of frames (sprite keys, in order).
struct FrameAnimationInfo {
    std::string name;
    std::vector<std::string> sprites;
};

// Plays sprites from named lists at a fixed frame interval; the subclass shows a frame on its image
// or renderer. A frame lasts intervalTime / timeSclae seconds; a duration that is not positive
// holds the current frame.
class FrameAnimationBase : public engine::Component {
  public:
    void Awake() override;
    void Update() override;

    void Play(const std::string& animationName, bool loop);
    void PlayFrame(int index);
    void Stop();
    // Shows the frame, then stops.
    void StopAndSetFrame(int index);
    bool IsPlaying() const { return isPlaying; }

    std::vector<FrameAnimationInfo> animations;
    std::string defaultName;
    bool loop = true;
    bool autoDestroy = false;
    float intervalTime = 0.1f;
    float timeSclae = 1;
    std::vector<std::string> curSprites;
    int curIndex = 0;
    float curTime = 0;
    bool isPlaying = false;

  protected:
    // Takes the image or renderer on the same object.
    virtual void FindTarget() = 0;
    virtual void ShowSprite(const std::string& sprite) = 0;
    virtual void OnPlay() {}
    virtual void OnStop() {}

  private:
    const FrameAnimationInfo* Find(const std::string& name) const;
    void ShowFrame(int index);
};
