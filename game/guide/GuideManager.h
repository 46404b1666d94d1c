#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/SceneSingleton.h"
#include "guide/GuideItem.h"
#include "guide/GuideTypes.h"
#include "guide/UnforceGuideItem.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine
class GuidanceCut;
class TipCtrl;
class GuideDialogue;
class GuideHand;
class GuideUnforceNode;

// Runs the guided tutorial, one step at a time: decides whether an offered step may start, shows it
// through the guide views, waits for its completion and records the progress. It lives in the
// guide root template under the kept UI root (or a demonstration scene's own copy), so Instance()
// is set in every scene.
class GuideManager : public SceneSingleton<GuideManager> {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kTriggerWindow = 0.1f;
    static constexpr float kDragTolerance = 200;
    static constexpr float kTipOffset = 0.3f;

    engine::Handle<GuidanceCut> mCircleCtrl;
    engine::Handle<GuidanceCut> mRectCtrl;
    engine::Handle<TipCtrl> mTipCtrl;
    engine::Handle<GuideDialogue> mDialogueGuideCtrl;
    engine::Handle<GuideHand> mGuideHand;
    engine::Handle<GuideUnforceNode> mGuideUnforceNode;
    engine::Handle<engine::GameObject> mOperationMask;
    engine::Handle<engine::GameObject> mDelayOperationMask;

    std::shared_ptr<GuideItem> mCurGuide;
    GuideCommand mGuideFinishedCommand = GuideCommand::None;
    GuideCommand mGuideTriggerCommand = GuideCommand::None;
    bool mIsMaskTouch = false;
    int64_t mSchedulerResetCommand = -1;
    // Steps shown so far: tells a step shown again from one still showing.
    uint64_t mShowCount = 0;

    void TriggerCommand(GuideCommand com);
    void FinishedCommand(GuideCommand com);
    bool IsGuiding() const;
    GuideItem* GetCurGuideItem() const { return mCurGuide.get(); }
    bool CheckGuide(GuideItem& guideItem);
    void AddGuide(const std::shared_ptr<GuideItem>& guideItem);
    // Puts the running step away unfinished: its views go, its listeners leave its target and
    // nothing is saved, so the step is offered again by the saved position (a step whose scene or
    // dialog goes, or whose target is gone or covered when its start delay ends).
    void PutAwayCurGuide();

    void ClickEvent(engine::GameObject* go, engine::PointerEventData& eventData);
    void EndDragEvent(engine::GameObject* go, engine::PointerEventData& eventData);
    // Bound in the guide root template to the dialogue box's click.
    void DialogClickEvent(const std::string& = {});

    void StartClickHandByPos(engine::Vector3 worldPos);
    void EndClickHand();
    void AddUnforceGuide(const UnforceGuideItem& item);
    bool CheckUnforceGuide(const UnforceGuideItem&) const { return true; }

  private:
    void ExecGuid();
    void ShowClick(GuideItem& item);
    void ShowDraw(GuideItem& item);
    GuidanceCut* ShowCut(GuideShape shape);
    bool IsUnderOpenDialog(const GuideItem& item) const;
    void CurGuideFinished();
    void HideViews();
    void ReleaseTarget(const GuideItem& item);
    void DropListener(engine::GameObject* go);

    // CurGuideFinished is running: the ending step's own end event may still trigger the next one.
    bool mIsEnding = false;
};
