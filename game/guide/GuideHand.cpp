/*
 * Points a hand at what the player should touch, either tapping in place or dragging along a line.
 * The root object is moved to the target point, while the hand child carries the press scaling and
 * the drag motion relative to that root. Each start method calls EndGuide first, so a new hint
 * never overlaps the tween or line of the previous one. Update derives the press from the
 * animator's time, so Play alone restarts the dip.
 */
#include "guide/GuideHand.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/MathHelper.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideItem.h"

using engine::Vector2;

namespace {

// "ClickLoop" taps again and again; "ClickOnce" presses once, at the start of each drag.
constexpr const char* kHandController = R"({
  "default": "ClickLoop",
  "states": [{"name": "ClickLoop", "length": 0.8, "loop": true},
             {"name": "ClickOnce", "length": 0.4, "loop": false}]
})";
// The fraction of its size the hand loses at the deepest point of a press: scale 1 falls to 0.85.
constexpr float kPressDepth = 0.15f;

}  // namespace

const engine::FieldTable& GuideHand::Fields() {
    static const engine::FieldTable t = {
        engine::Field("mHandObject", &GuideHand::mHandObject),
        engine::Field("mDrawTarget", &GuideHand::mDrawTarget),
    };
    return t;
}

void GuideHand::Awake() {
    CustomBehaviour::Awake();
    engine::GameObject* hand = mHandObject.Get();
    if (!hand || hand->GetComponent<engine::Animator>()) return;
    static const auto controller = engine::AnimatorControllerData::Parse(kHandController);
    mHandAnimator = engine::Handle<engine::Animator>(hand->AddComponent<engine::Animator>(controller));
}

// The finger dips on each tap: its scale follows the animator's time in the state.
void GuideHand::Update() {
    CustomBehaviour::Update();
    engine::Animator* animator = mHandAnimator.Get();
    engine::GameObject* hand = mHandObject.Get();
    if (!animator || !hand || !hand->IsActiveSelf()) return;
    const float t = animator->NormalizedTime();
    // The looping state keeps the fractional part, so time 2.25 gives phase 0.25 and a scale of
    // about 0.89. The single press is clamped at 1, where the sine is back to zero, so the hand
    // rests at full size until the next Play.
    const float phase = animator->IsInState("ClickOnce") ? std::min(t, 1.0f) : t - std::floor(t);
    const float scale = 1 - kPressDepth * std::sin(std::numbers::pi_v<float> * phase);
    hand->GetTransform().localScale = {scale, scale, 1};
}

// The hand returns to the root's origin because a killed drag can leave it anywhere along its
// path.
void GuideHand::ShowAt(Vector2 canvasPoint, float angle) {
    engine::RectTransform* root = engine::RectTransform::Of(GetGameObject());
    root->SetAnchoredPosition(GuidanceCut::WorldToCanvasPos(*root, canvasPoint));
    GetGameObject()->GetTransform().localRotation = angle;
    if (engine::GameObject* hand = mHandObject.Get()) {
        hand->GetTransform().localPosition = {};
        hand->SetActive(true);
    }
}

void GuideHand::Play(const char* state) {
    if (engine::Animator* animator = mHandAnimator.Get()) animator->Play(state, 0);
}

void GuideHand::StartClickGuide(GuideItem& guideItem) {
    EndGuide();
    if (!guideItem.mIsShowHand) return;
    engine::Image* target = guideItem.mClickImage.Get();
    ShowAt(GuidanceCut::CanvasCentre(target ? target->GetGameObject() : nullptr),
           static_cast<float>(guideItem.mHandAngle));
    Play("ClickLoop");
}

void GuideHand::StartClickGuideByPos(Vector2 canvasPoint) {
    EndGuide();
    ShowAt(canvasPoint, 0);
    Play("ClickLoop");
}

void GuideHand::StartDrawGuide(GuideItem& guideItem) {
    EndGuide();
    const Vector2 start = GuidanceCut::CanvasCentre(guideItem.mDrawStart.Get());
    const Vector2 end = GuidanceCut::CanvasCentre(guideItem.mDrawEnd.Get());
    ShowAt(start, 0);
    // From (100, 500) to (400, 100) this gives (300, 400) and a distance of 500. The line is made
    // 500 long, and the move takes 0.5 seconds at kDragSpeed.
    const Vector2 delta{end.x - start.x, start.y - end.y};  // y up
    const float distance = delta.Length();
    if (engine::GameObject* line = mDrawTarget.Get()) {
        line->SetActive(true);
        line->GetTransform().localPosition = {};
        line->GetTransform().localRotation = MathHelper::GetRotationByDirection({delta.x, delta.y, 0});
        engine::RectTransform::Of(line)->sizeDelta.y = distance;
    }
    Play("ClickOnce");
    engine::GameObject* hand = mHandObject.Get();
    if (!hand) return;
    auto loop = engine::Tweens::NewSequence();
    loop->AppendInterval(kDragWait);
    loop->Append(engine::Tweens::LocalMove(hand, {delta.x, delta.y, 0}, distance / kDragSpeed));
    loop->AppendInterval(kDragRest);
    // Runs at the end of each lap: the hand jumps back to the start and presses again, and the
    // next lap's opening wait leaves time for the 0.4 second press. The Play call above covers the
    // first lap.
    loop->AppendCallback([this] {
        Play("ClickOnce");
        if (engine::GameObject* h = mHandObject.Get()) h->GetTransform().localPosition = {};
    });
    loop->SetLoops(engine::Tween::kForever)->SetTarget(hand);
    mHandTween = loop;
}

// Can be called when nothing is running. The drag loops forever and its callback uses this object,
// so killing the tween here is what ends it.
void GuideHand::EndGuide() {
    if (engine::GameObject* hand = mHandObject.Get()) hand->SetActive(false);
    if (engine::GameObject* line = mDrawTarget.Get()) line->SetActive(false);
    if (mHandTween) mHandTween->Kill();
    mHandTween.reset();
}
