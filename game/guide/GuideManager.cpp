/*
 * Runs the tutorial one step at a time, from deciding whether an offered step may start to
 * recording that it is done. CheckGuide tests a step against the player's progress, AddGuide
 * claims mCurGuide and waits out any delay, and ExecGuid shows the views and attaches listeners. A
 * click, a drag or a matching command then leads to CurGuideFinished, which advances the progress
 * and frees mCurGuide. PutAwayCurGuide is the other way out and leaves progress alone. A non-null
 * mCurGuide blocks other steps, and mIsEnding marks the stretch in which the current one is being
 * finished.
 */
#include "guide/GuideManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "guide/EventTriggerListener.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideHand.h"
#include "guide/GuideUnforceNode.h"
#include "guide/TipCtrl.h"
#include "model/ApiHelper.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

using engine::GameObject;
using engine::Vector2;

namespace {

bool IsFinishedGroup(int group) {
    const std::vector<int>& finished = UserModel::Instance().mFinishedGuideGroupList;
    return std::find(finished.begin(), finished.end(), group) != finished.end();
}

std::string StepName(const GuideItem& item) {
    return "组=" + std::to_string(item.mGuideGroupID) + ",索引=" + std::to_string(item.mGuideInx);
}

// An object counts as being within itself; a null object is within nothing.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == ancestor) return true;
    return false;
}

// The dialog of the dialog layer that an object is drawn in; null outside the layer.
const GameObject* DialogHolding(const GameObject* object, const GameObject* layer) {
    // Climbs until the parent is the layer, so the result is the layer's direct child, however
    // deep the object sits. The layer must not be null, or the root of the tree would match.
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o->GetParent() == layer) return o;
    return nullptr;
}

void PlayClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
}

// The size of the canvas rectangle an object is drawn in.
Vector2 CanvasSizeOf(const GameObject* object) {
    // The nearest canvas above the object wins. A null object, or one under no canvas, gets the
    // default canvas size.
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o->GetComponent<engine::Canvas>())
            if (const engine::RectTransform* rect = engine::RectTransform::Of(o))
                return {rect->GetRect().w, rect->GetRect().h};
    return {engine::Canvas::kWidth, engine::Canvas::kHeight};
}

// Places a movable click area over a world sprite: at the sprite's point on the canvas, as large
// as the sprite looks through the main camera.
void PlaceOverSprite(engine::Image& area, const engine::SpriteRenderer& sprite) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::RectTransform* rect = engine::RectTransform::Of(area.GetGameObject());
    const Vector2 point = camera->WorldToCanvas(sprite.GetGameObject()->GetWorldPosition());
    rect->SetAnchoredPosition(GuidanceCut::WorldToCanvasPos(*rect, point));
    const Vector2 world = sprite.WorldSize();
    // A sprite 2 by 1 world units at zoom 100 gets an area of 200 by 100. The update that follows
    // applies the new rectangle at once, since the cut-out is set up from this area in the same
    // call.
    rect->sizeDelta = {world.x * camera->Zoom(), world.y * camera->Zoom()};
    rect->ForceUpdate();
}

}  // namespace

const engine::FieldTable& GuideManager::Fields() {
    // The strings are the names templates bind to, so renaming one here means changing the
    // templates as well.
    static const engine::FieldTable t = {
        engine::Field("mCircleCtrl", &GuideManager::mCircleCtrl),
        engine::Field("mRectCtrl", &GuideManager::mRectCtrl),
        engine::Field("mTipCtrl", &GuideManager::mTipCtrl),
        engine::Field("mDialogueGuideCtrl", &GuideManager::mDialogueGuideCtrl),
        engine::Field("mGuideHand", &GuideManager::mGuideHand),
        engine::Field("mGuideUnforceNode", &GuideManager::mGuideUnforceNode),
        engine::Field("mOperationMask", &GuideManager::mOperationMask),
        engine::Field("mDelayOperationMask", &GuideManager::mDelayOperationMask),
        engine::Handler("DialogClickEvent", &GuideManager::DialogClickEvent),
    };
    return t;
}

void GuideManager::TriggerCommand(GuideCommand com) {
    // Ignored while a step runs, but accepted while one is ending, so an end event can trigger the
    // following step. That step can only be taken once mCurGuide is cleared, which is why the
    // command is remembered for a while.
    if (mCurGuide && !mIsEnding) return;
    mGuideTriggerCommand = com;
    mSchedulerResetCommand = StartSchedulerOnce(
        [this] {
            mGuideTriggerCommand = GuideCommand::None;
            mSchedulerResetCommand = -1;
        },
        kTriggerWindow);
}

void GuideManager::FinishedCommand(GuideCommand com) {
    if (mCurGuide && com == mCurGuide->mFinishedCommand) CurGuideFinished();
}

bool GuideManager::IsGuiding() const {
    return mCurGuide || (mOperationMask && mOperationMask->IsActiveSelf());
}

// Must pass before AddGuide is called: later code dereferences the table row without testing it
// again.
bool GuideManager::CheckGuide(GuideItem& guideItem) {
    if (mCurGuide) return false;
    const Static_Guide_t* row = guideItem.mGuideData();
    if (!row) {
        Log::Error("引导数据不存在:" + StepName(guideItem));
        return false;
    }
    if (!guideItem.HasTargets()) {
        Log::Error("引导目标不存在:" + StepName(guideItem));
        return false;
    }
    const UserModel& model = UserModel::Instance();
    // A finished group is refused unless it is also the group the player is currently in.
    if (IsFinishedGroup(row->ID) && row->ID != model.mGuideGroupID) return false;
    // The player must be past the required stage: RequireStage 3 opens the step from chapter 4 on.
    if (row->RequireStage >= model.mChapterID) return false;
    if (!row->OpenMod.empty() && !StaticDataInterface::Unlock.IsUnlcokKey(row->OpenMod)) return false;
    if (row->RequireGuideGroupID > 0 && !IsFinishedGroup(row->RequireGuideGroupID)) return false;
    if (guideItem.mTriggerCommand != GuideCommand::None && guideItem.mTriggerCommand != mGuideTriggerCommand)
        return false;
    // This check also changes progress. With SkipStageID 5, chapter 5 still plays the group, while
    // chapter 6 marks it finished without showing it. The test comes after the trigger test, so a
    // step waiting for a command is not skipped before that command arrives.
    if (row->SkipStageID > 0 && model.mChapterID > row->SkipStageID) {
        ApiHelper::AddFinishedGuideGroupID(row->ID);
        return false;
    }
    // With no group under way, only a step with index 1 or one flagged IsBegin may start.
    // Otherwise the step must match exactly: progress (7, 3) admits only step 3 of group 7.
    const bool due = model.mGuideGroupID == 0 && model.mGuideIndexID == 0
                         ? row->Index == 1 || row->IsBegin
                         : row->ID == model.mGuideGroupID && row->Index == model.mGuideIndexID;
    return due && !IsUnderOpenDialog(guideItem);
}

void GuideManager::AddGuide(const std::shared_ptr<GuideItem>& guideItem) {
    if (mCurGuide || !guideItem) return;
    // Claimed before the delay starts, so no other step can be accepted while this one waits. The
    // trigger command is used up here and cannot start a second step.
    mCurGuide = guideItem;
    mGuideTriggerCommand = GuideCommand::None;
    if (mSchedulerResetCommand != -1) RemoveScheduler(mSchedulerResetCommand);
    mSchedulerResetCommand = -1;
    if (guideItem->mDelayTime <= 0) {
        ExecGuid();
        return;
    }
    // The mask stays up through the delay, and IsGuiding reports true meanwhile.
    SetShown(mOperationMask, true);
    StartSchedulerOnce(
        [this] {
            SetShown(mOperationMask, false);
            ExecGuid();
        },
        guideItem->mDelayTime);
}

void GuideManager::ExecGuid() {
    // The local copy keeps the item alive and lets the code below notice that a start event has
    // replaced or cleared mCurGuide.
    const std::shared_ptr<GuideItem> step = mCurGuide;
    GuideItem& item = *step;
    SetShown(mOperationMask, false);
    // What changed during the start delay: the step waits to be offered again rather than framing
    // a target that is gone or that a dialog now covers.
    if (!item.HasTargets() || IsUnderOpenDialog(item)) return PutAwayCurGuide();
    const Static_Guide_t& row = *item.mGuideData();
    Log::Debug("引导步骤开始:" + row.GuideID + " " + StepName(item));
    ++mShowCount;
    if (mGuideUnforceNode) mGuideUnforceNode->StopGuide();
    GuideItem::Invoke(item.mOnGuideStart);
    if (mCurGuide != step) return;  // the start event closed the step's own dialog
    mGuideFinishedCommand = item.mFinishedCommand;

    // While mIsMaskTouch is set, ClickEvent ignores clicks on the target. The else branch clears
    // it so that a step without a delay responds immediately.
    if (item.mMaskTouchDelayTime > 0) {
        SetShown(mDelayOperationMask, true);
        mIsMaskTouch = true;
        StartSchedulerOnce(
            [this] {
                mIsMaskTouch = false;
                SetShown(mDelayOperationMask, false);
            },
            item.mMaskTouchDelayTime);
    } else {
        mIsMaskTouch = false;
    }

    const float height = engine::RectTransform::Of(GetGameObject())->GetRect().h;
    // Indexed directly by the enum value, so GuidePosition has to keep values 0 to 2 in the order
    // of these entries.
    const float offsets[] = {kTipOffset * height, 0, -kTipOffset * height};
    const Vector2 position{0, offsets[static_cast<int>(item.mGuideTipsPosition)]};
    if (mTipCtrl) mTipCtrl->Init(row.Tip, position);

    switch (item.mGuideType) {
        case GuideType::Dialogue:
            if (mDialogueGuideCtrl) mDialogueGuideCtrl->Init(row.Tip, position, item.mIsMaskBlack);
            break;
        case GuideType::Draw:
            ShowDraw(item);
            break;
        case GuideType::Click:
            ShowClick(item);
            break;
        case GuideType::Custom:
            break;
    }
}

// Exactly one shape is left visible, so a step following one of the other shape does not show two
// holes. The result is null if the template bound no control for that shape.
GuidanceCut* GuideManager::ShowCut(GuideShape shape) {
    const bool rect = shape == GuideShape::Rect;
    SetShown(mRectCtrl, rect);
    SetShown(mCircleCtrl, !rect);
    return (rect ? mRectCtrl : mCircleCtrl).Get();
}

// A click step's target under an open dialog would be masked with the dialog's panel over the
// hole: the first thing drawn at the target's centre, past the guide's own views, is part of a
// dialog that does not hold the target.
bool GuideManager::IsUnderOpenDialog(const GuideItem& item) const {
    const DialogManager* dialogs = DialogManager::Instance();
    // Only click steps are tested; without an image or a dialog layer there is nothing to compare.
    if (item.mGuideType != GuideType::Click || !item.mClickImage || !dialogs || !dialogs->dialogNode)
        return false;
    GameObject* target = item.mClickImage->GetGameObject();
    const engine::RectTransform* rect = engine::RectTransform::Of(target);
    if (!rect) return false;
    engine::Canvas::ForceUpdateCanvases();  // a dialog opened this frame is placed already
    // The first hit outside the guide's own views decides, and later hits are not looked at. For a
    // target in dialog A with dialog B in front, the hit belongs to B and the answer is true; a
    // hit on A itself, or on something outside the layer, gives false.
    for (const auto& hit : engine::EventSystem::Instance().RaycastAll(rect->GetCanvasCenter())) {
        if (IsWithin(hit.object, GetGameObject())) continue;
        const GameObject* dialog = DialogHolding(hit.object, dialogs->dialogNode);
        return dialog && !IsWithin(target, dialog);
    }
    return false;
}

// The target is used without a null test because HasTargets, checked in ExecGuid, requires the
// image and both markers for a drag step.
void GuideManager::ShowDraw(GuideItem& item) {
    engine::Image* target = item.mClickImage.Get();
    if (GuidanceCut* cut = ShowCut(item.mGuideShape)) cut->Init(target, item.mGuideShape, item.mIsMaskBlack);
    if (mGuideHand) mGuideHand->StartDrawGuide(item);
    EventTriggerListener* listener = EventTriggerListener::GetListener(target->GetGameObject());
    listener->onEndDrag.Add(this,
                            [this](GameObject* go, engine::PointerEventData& d) { EndDragEvent(go, d); });
    // The drag also reaches the unit below the target (a battle unit moved on its grid).
    listener->enablePass = item.mEnablePass;
}

void GuideManager::ShowClick(GuideItem& item) {
    engine::Image* target = item.mClickImage.Get();
    // The area is moved over the sprite before the cut-out is set up from it; the other way round
    // the hole would frame the old place.
    if (item.mIsTempArea && item.mSceneFixSpriteRenderer)
        PlaceOverSprite(*target, *item.mSceneFixSpriteRenderer);
    if (GuidanceCut* cut = ShowCut(item.mGuideShape))
        cut->Init(target, item.mGuideShape, !item.mIsShowHand || item.mIsMaskBlack);
    if (mGuideHand) mGuideHand->StartClickGuide(item);
    // Such a step gets no click listener; it ends when FinishedCommand receives the matching
    // command.
    if (item.mFinishedCommand != GuideCommand::None) return;
    const auto click = [this](GameObject* go, engine::PointerEventData& d) { ClickEvent(go, d); };
    // Here the full mask takes the click instead of the target, so a press anywhere on it finishes
    // the step. The listener then sits on the mask, which is why PutAwayCurGuide drops that one
    // separately.
    if (item.mClickGuideContineType == GuideContinueType::ClickAll) {
        if (!mOperationMask) return;
        mOperationMask->SetActive(true);
        EventTriggerListener::GetListener(mOperationMask.Get())->onClick.Add(this, click);
        return;
    }
    if (item.mIsTempArea) target->GetGameObject()->SetActive(true);
    EventTriggerListener* listener = EventTriggerListener::GetListener(target->GetGameObject());
    listener->onClick.Add(this, click);
    listener->enablePass = item.mEnablePass;
}

// Null objects and objects without a listener are accepted, since both the click and the later
// release of the target may come here for the same object.
void GuideManager::DropListener(GameObject* go) {
    if (!go) return;
    EventTriggerListener* listener = go->GetComponent<EventTriggerListener>();
    if (!listener) return;
    listener->onEndDrag.Remove(this);
    listener->onClick.Remove(this);
    engine::World::Instance().Destroy(listener);
}

void GuideManager::ClickEvent(GameObject* go, engine::PointerEventData&) {
    if (mIsMaskTouch) return;
    // The clicked object can be the mask rather than the step's image, and ReleaseTarget handles
    // only the image, so the listener is dropped here.
    DropListener(go);
    CurGuideFinished();
    PlayClickSound();
}

void GuideManager::EndDragEvent(GameObject*, engine::PointerEventData& eventData) {
    if (!mCurGuide || mCurGuide->mGuideType != GuideType::Draw) return;
    if (mCurGuide->mIsNotCheckDrawLen) {
        CurGuideFinished();
        return;
    }
    GameObject* end = mCurGuide->mDrawEnd.Get();
    // Only the direction and length of the drag are compared, not where it began.
    Vector2 expected =
        GuidanceCut::CanvasCentre(end) - GuidanceCut::CanvasCentre(mCurGuide->mDrawStart.Get());
    const Vector2 canvas = CanvasSizeOf(end);
    // On a canvas of the default width, the expected drag is scaled by the height ratio: at 1.25
    // times the default height, (200, 100) becomes (250, 125).
    if (engine::Approximately(canvas.x, engine::Canvas::kWidth))
        expected = expected * (canvas.y / engine::Canvas::kHeight);
    const Vector2 dragged = eventData.position - eventData.pressPosition;
    // Expecting (300, 0) and getting (280, 15) is a miss of 25. A miss at or above kDragTolerance
    // leaves the step running, so the player can drag again.
    const float miss = (expected - dragged).Length();
    Log::Debug("引导拖动偏差:" + std::to_string(miss));
    if (miss < kDragTolerance) CurGuideFinished();
}

void GuideManager::DialogClickEvent(const std::string&) {
    // mIsVailed is false once the box starts to close, so a second tap during its fade does
    // nothing. A step that waits for a command cannot be tapped away either.
    if (!mCurGuide || mCurGuide->mFinishedCommand != GuideCommand::None ||
        mCurGuide->mGuideType != GuideType::Dialogue || !mDialogueGuideCtrl || !mDialogueGuideCtrl->mIsVailed)
        return;
    PlayClickSound();
    CurGuideFinished();
}

void GuideManager::HideViews() {
    SetShown(mOperationMask, false);
    SetShown(mDelayOperationMask, false);
    SetShown(mCircleCtrl, false);
    SetShown(mRectCtrl, false);
    if (mTipCtrl) mTipCtrl->Close();
    if (mDialogueGuideCtrl) mDialogueGuideCtrl->Close();
    if (mGuideHand) mGuideHand->EndGuide();
    // Drops the start delay, the touch delay and the trigger reset together, so a delayed ExecGuid
    // cannot run after its step is gone. The cancelled callbacks would have cleared the timer id
    // and the touch flag, so both are reset by hand.
    RemoveAllScheduler();
    mSchedulerResetCommand = -1;
    mIsMaskTouch = false;
}

void GuideManager::CurGuideFinished() {
    // An end event may send a command that leads back here; without this test the step would be
    // recorded twice.
    if (mIsEnding) return;
    HideViews();
    if (!mCurGuide) return;
    mIsEnding = true;
    const std::shared_ptr<GuideItem> item = mCurGuide;
    ReleaseTarget(*item);
    const Static_Guide_t& row = *item->mGuideData();
    // Finishing step 2 of group 7 passes (7, 3) on as the next progress, while finishing the last
    // step passes (0, 0), the state in which CheckGuide lets a new group begin.
    if (StaticDataInterface::Guide.IsFinishGuide(row.ID, row.Index)) {
        ApiHelper::AddFinishedGuideGroupID(row.ID);
        ApiHelper::RefreshGuide(0, 0);
        // A finished lesson is saved at once: a start begins an unfinished group from its first
        // step, and that step may wait for what the lesson used up (the hatched egg), so a lesson
        // lost to a crash before the next minute's save could never be played again.
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    } else {
        ApiHelper::RefreshGuide(row.ID, row.Index + 1);
    }
    // Finishing this step can also mark another group as finished, so that group is not offered
    // later.
    if (row.SkipGuideGroupID > 0) ApiHelper::AddFinishedGuideGroupID(row.SkipGuideGroupID);
    GuideItem::Invoke(item->mOnGuideEnd);
    DataAnalyticsManager::OnGuideEvent(row.ID, row.Index, row.Remark);
    // Cleared last, so end events still see the step as current and AddGuide refuses a new one
    // until they are done.
    mCurGuide.reset();
    mIsEnding = false;
}

// Undoes what showing the step did to its target. A temporary area is hidden again so that it does
// not catch touches after the step.
void GuideManager::ReleaseTarget(const GuideItem& item) {
    engine::Image* image = item.mClickImage.Get();
    if (!image) return;
    DropListener(image->GetGameObject());
    if (item.mIsTempArea) image->GetGameObject()->SetActive(false);
}

// Withdraws the step without recording progress, running end events or reporting it, so the same
// step can be offered again later.
void GuideManager::PutAwayCurGuide() {
    if (!mCurGuide || mIsEnding) return;
    Log::Debug("引导步骤收起:" + mCurGuide->mGuideID + " " + StepName(*mCurGuide));
    HideViews();
    ReleaseTarget(*mCurGuide);
    DropListener(mOperationMask.Get());
    mCurGuide.reset();
}

// Shows the hand at a world position without any step. It is the same hand the steps use, so
// starting or hiding a step can end it.
void GuideManager::StartClickHandByPos(engine::Vector3 worldPos) {
    const engine::Camera* camera = engine::Camera::Main();
    if (mGuideHand && camera) mGuideHand->StartClickGuideByPos(camera->WorldToCanvas(worldPos));
}

void GuideManager::EndClickHand() {
    if (mGuideHand) mGuideHand->EndGuide();
}

void GuideManager::AddUnforceGuide(const UnforceGuideItem& item) {
    // The next step to be shown stops this hint, since ExecGuid calls StopGuide on the same node.
    if (mGuideUnforceNode) mGuideUnforceNode->Init(item);
}
