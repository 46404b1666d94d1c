#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

struct GuideItem;

// The guide's pointing hand: a tap loop over a step's target, or a drag loop from a drag step's
// start to its end with a line stretched between them. Its own object is the hand's root.
class GuideHand : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kDragWait = 0.6f;
    static constexpr float kDragRest = 0.2f;
    static constexpr float kDragSpeed = 1000;  // canvas units a second

    engine::Handle<engine::Animator> mHandAnimator;
    engine::Handle<engine::GameObject> mHandObject;
    engine::Handle<engine::GameObject> mDrawTarget;
    engine::TweenPtr mHandTween;

    void StartClickGuide(GuideItem& guideItem);
    void StartClickGuideByPos(engine::Vector2 canvasPoint);
    void StartDrawGuide(GuideItem& guideItem);
    void EndGuide();

    void Awake() override;
    void Update() override;

  private:
    void ShowAt(engine::Vector2 canvasPoint, float angle);
    void Play(const char* state);
};
