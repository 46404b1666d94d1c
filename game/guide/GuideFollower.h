#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/SceneSingleton.h"

class GuideManager;
struct GuideItem;

// A player that follows the tutorial (the program's --follow-guide): when a step is shown it reads
// it for mReadDelay seconds of game time, then does what the step shows through real pointer
// events, as a finger would: taps the dialogue box, taps the hole's centre, or drags from the
// hand's start to its end in kDragSeconds. A reward or result dialog the guide does not cover is
// closed with its confirm button once read. Each action is one log line. Once the main scene has
// shown no step and no such dialog, with no tutorial group left open, for kSettleSeconds, the
// walk is over and it asks the program to quit. With mShotFolder set, the first step of each
// group is saved there as a screenshot just before it is acted on.
class GuideFollower : public SceneSingleton<GuideFollower> {
  public:
    static constexpr float kDragSeconds = 0.3f;
    // A step that comes with a start delay or a trigger has started by then.
    static constexpr float kSettleSeconds = 2.0f;

    float mReadDelay = 1.0f;
    std::string mShotFolder;

    void Update() override;

    // What the walk still waits for (a scene, a running step, an open dialog, an open group);
    // empty when it is over.
    std::string Left() const;
    bool IsOver() const { return mOver; }

  private:
    // A drag under way: the pointer went down at from and reaches to after kDragSeconds.
    struct Drag {
        engine::Vector2 from;
        engine::Vector2 to;
        float elapsed = 0;
    };

    // Reads and acts on the running step; false when none is running.
    bool FollowStep(GuideManager& guide, float dt);
    void Act(GuideManager& guide, GuideItem& step);
    void TakeShot(const GuideManager& guide, const GuideItem& step) const;
    void StepDrag(float dt);
    // Closes a reward or result dialog read long enough; false when none is open.
    bool CloseRewardDialog(const GuideManager& guide, float dt);
    void CheckOver(float dt);

    std::weak_ptr<GuideItem> mStep;  // the step being read
    uint64_t mStepShow = 0;          // the manager's show count when it was shown
    float mShownFor = 0;
    bool mActed = false;
    std::optional<Drag> mDrag;
    std::map<std::string, float> mDialogOpenFor;  // seconds each open reward dialog has been read
    float mIdleFor = 0;
    bool mOver = false;
};
