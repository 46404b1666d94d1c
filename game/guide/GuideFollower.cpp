#include "guide/GuideFollower.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/RectTransform.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/TransitionScene.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideItem.h"
#include "guide/GuideManager.h"
#include "tables/StaticDataInterface.h"

using engine::GameObject;
using engine::PointerEvent;
using engine::Vector2;

namespace {

constexpr const char* kTag = "【跟随引导】";

// The dialogs that show a reward or a result, closed by the button a player confirms them with.
struct ConfirmButton {
    const char* dialog;
    const char* button;
};
constexpr ConfirmButton kConfirmButtons[] = {
    {Constant::ChapterEndDialog, "GetReward"},
    {Constant::ShowRewardPropsDialog, "OK"},
    {Constant::ShowRewardMantisDialog, "Ok"},
    {Constant::NewGetMantisDialog, "Ok"},
};

std::string Point(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f,%.0f)", p.x, p.y);
    return text;
}

Vector2 CentreOf(const engine::RectF& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// What the hit test reaches at a point, as the log names it.
std::string HitAt(Vector2 point) {
    const GameObject* hit = engine::EventSystem::Instance().Raycast(point).object;
    return hit ? hit->GetPath() : "nothing";
}

void Push(PointerEvent::Type type, Vector2 point) {
    engine::Input::Instance().Push({type, point, 0});
}

bool IsShown(const GameObject* object) {
    return object && object->IsActiveInHierarchy();
}

// The guide's hole shown for the running step; null when neither cut-out shows.
GuidanceCut* ShownCut(const GuideManager& guide) {
    for (GuidanceCut* cut : {guide.mCircleCtrl.Get(), guide.mRectCtrl.Get()})
        if (cut && IsShown(cut->GetGameObject())) return cut;
    return nullptr;
}

GameObject* ShownDialogueBox(const GuideManager& guide) {
    const GuideDialogue* dialogue = guide.mDialogueGuideCtrl.Get();
    if (!dialogue || !dialogue->mIsVailed || !IsShown(dialogue->GetGameObject())) return nullptr;
    return dialogue->mRootAnimator.Get();
}

// What a tap on the step aims at: its dialogue box or its hole; null for a drag step.
GameObject* TapTarget(const GuideManager& guide, const GuideItem& step) {
    if (step.mGuideType == GuideType::Dialogue) return ShownDialogueBox(guide);
    if (step.mGuideType == GuideType::Click) return ShownCut(guide)->GetGameObject();
    return nullptr;
}

// Whether the step shows something to act on: the dialogue box, a hole, a hole with its drag.
bool ShowsSomething(const GuideManager& guide, const GuideItem& step) {
    switch (step.mGuideType) {
        case GuideType::Dialogue:
            return ShownDialogueBox(guide) != nullptr;
        case GuideType::Click:
            return ShownCut(guide) != nullptr;
        case GuideType::Draw:
            return ShownCut(guide) && step.mDrawStart && step.mDrawEnd;
        case GuideType::Custom:
            return false;
    }
    return false;
}

bool IsFinished(int group) {
    const std::vector<int>& finished = UserModel::Instance().mFinishedGuideGroupList;
    return std::find(finished.begin(), finished.end(), group) != finished.end();
}

// A group with steps left whose conditions hold now, by the guide's own acceptance rule (a group
// past its skip chapter is skipped, not played).
bool IsOpen(const Static_Guide_t& row) {
    const UserModel& model = UserModel::Instance();
    if (IsFinished(row.ID) && row.ID != model.mGuideGroupID) return false;
    if (row.RequireStage >= model.mChapterID) return false;
    if (!row.OpenMod.empty() && !StaticDataInterface::Unlock.IsUnlcokKey(row.OpenMod)) return false;
    if (row.RequireGuideGroupID > 0 && !IsFinished(row.RequireGuideGroupID)) return false;
    return row.SkipStageID == 0 || model.mChapterID <= row.SkipStageID;
}

// The first tutorial group still open; none when every group is finished or not open yet.
std::optional<int> OpenGroup() {
    for (const auto& [id, row] : StaticDataInterface::Guide.mDatas)
        if (IsOpen(row)) return row.ID;
    return std::nullopt;
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == ancestor) return true;
    return false;
}

// The running step covers a dialog when its hole lies in it, or when it has no hole (a dialogue's
// shade or a waiting step covers the whole screen).
bool GuideCovers(const GuideManager& guide, const GameObject* dialog) {
    const GuideItem* step = guide.GetCurGuideItem();
    if (!step) return false;
    const engine::Image* target = step->mClickImage.Get();
    return !target || IsWithin(target->GetGameObject(), dialog);
}

std::optional<std::string> SceneBusy() {
    engine::World& world = engine::World::Instance();
    if (world.IsSceneSwitchPending()) return "场景正在加载";
    const TransitionScene* mask = TransitionScene::Instance();
    if (mask && mask->IsCovering()) return "转场遮罩还在";
    return std::nullopt;
}

}  // namespace

void GuideFollower::Update() {
    CustomBehaviour::Update();
    const float dt = engine::Time::deltaTime;
    if (mDrag) return StepDrag(dt);
    GuideManager* guide = GuideManager::Instance();
    if (!guide || SceneBusy()) return;
    // A dialog is closed even while a step runs that does not cover it (one waiting for it to go).
    const bool stepRunning = FollowStep(*guide, dt);
    const bool dialogOpen = CloseRewardDialog(*guide, dt);
    if (stepRunning || dialogOpen) {
        mIdleFor = 0;
        return;
    }
    CheckOver(dt);
}

bool GuideFollower::FollowStep(GuideManager& guide, float dt) {
    const std::shared_ptr<GuideItem> step = guide.mCurGuide;
    if (!step) return false;
    if (!ShowsSomething(guide, *step)) {
        mStep.reset();
        return true;
    }
    if (mStep.lock() != step || mStepShow != guide.mShowCount) {
        mStep = step;
        mStepShow = guide.mShowCount;
        mShownFor = 0;
        mActed = false;
    }
    if (mActed) return true;
    mShownFor += dt;
    // A tap during the step's touch delay would be ignored; a player waits for it too.
    if (mShownFor < mReadDelay || guide.mIsMaskTouch) return true;
    // A tap aims where the last frame drew the box or the hole; one not drawn yet waits a frame.
    const GameObject* target = TapTarget(guide, *step);
    if (target && !engine::LastDrawnRect(target)) return true;
    mActed = true;
    Act(guide, *step);
    return true;
}

void GuideFollower::Act(GuideManager& guide, GuideItem& step) {
    const Static_Guide_t* row = step.mGuideData();
    if (!mShotFolder.empty() && row && row->Index == 1) TakeShot(guide, step);
    const std::string name = kTag + step.mGuideID;
    if (step.mGuideType == GuideType::Draw) {
        // The hand's drag loop runs between the step's start and end markers, drawn or not.
        mDrag = Drag{GuidanceCut::CanvasCentre(step.mDrawStart.Get()),
                     GuidanceCut::CanvasCentre(step.mDrawEnd.Get())};
        Push(PointerEvent::Type::Down, mDrag->from);
        Log::Debug(name + " 拖动：" + Point(mDrag->from) + " → " + Point(mDrag->to) + "，按下处 " +
                   HitAt(mDrag->from));
        return;
    }
    const Vector2 point = CentreOf(*engine::LastDrawnRect(TapTarget(guide, step)));
    engine::PressAt(point);
    Log::Debug(name + (step.mGuideType == GuideType::Dialogue ? " 对话：点击 " : " 点击洞口：") +
               Point(point) + "，点中 " + HitAt(point));
}

// The picture the player sees when the step has been read, with where its hole (or its dialogue
// box) is and how dark the mask around it, for the checks that look at it.
void GuideFollower::TakeShot(const GuideManager& guide, const GuideItem& step) const {
    const std::string file = mShotFolder + "/" + step.mGuideID + ".png";
    engine::RequestScreenshot(file);
    const bool dialogue = step.mGuideType == GuideType::Dialogue;
    const GuidanceCut* cut = ShownCut(guide);
    const GameObject* shown = dialogue ? ShownDialogueBox(guide) : cut->GetGameObject();
    const engine::Graphic* shade = nullptr;
    if (dialogue)
        shade = guide.mDialogueGuideCtrl->mMask.Get();
    else if (cut->mBg)
        shade = cut->mBg->GetComponent<engine::MeshGraphic>();
    const engine::RectF drawn =
        engine::LastDrawnRect(shown).value_or(engine::RectTransform::Of(shown)->GetCanvasBounds());
    const Vector2 centre = CentreOf(drawn);
    char place[96];
    std::snprintf(place, sizeof place, "%s %.0f %.0f %.0f %.0f，遮罩 %.2f", dialogue ? "对话框" : "洞口",
                  centre.x, centre.y, drawn.w, drawn.h, shade ? shade->color.a : 0.0f);
    Log::Debug(std::string(kTag) + "截图 " + step.mGuideID + "：文件 " + file + "，" + place);
}

void GuideFollower::StepDrag(float dt) {
    mDrag->elapsed += dt;
    const float t = std::min(mDrag->elapsed / kDragSeconds, 1.0f);
    Push(PointerEvent::Type::Move, mDrag->from + (mDrag->to - mDrag->from) * t);
    if (t < 1) return;
    Push(PointerEvent::Type::Up, mDrag->to);
    mDrag.reset();
}

bool GuideFollower::CloseRewardDialog(const GuideManager& guide, float dt) {
    const DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return false;
    bool open = false;
    for (const ConfirmButton& confirm : kConfirmButtons) {
        const auto found = dialogs->createdDialogs.find(confirm.dialog);
        BaseDialog* dialog = found == dialogs->createdDialogs.end() ? nullptr : found->second.Get();
        if (!dialog || !IsShown(dialog->GetGameObject())) {
            mDialogOpenFor.erase(confirm.dialog);
            continue;
        }
        open = true;
        // Read from the frame after it showed, so its own tutorial steps have been offered first.
        const auto [seen, first] = mDialogOpenFor.try_emplace(confirm.dialog, 0.0f);
        if (first) continue;
        float& readFor = seen->second;
        readFor += dt;
        if (readFor < mReadDelay || GuideCovers(guide, dialog->GetGameObject())) continue;
        const engine::PressAim aim = engine::AimButton(dialog->GetGameObject(), confirm.button);
        if (!aim.point) continue;
        engine::PressAt(*aim.point);
        readFor = 0;
        Log::Debug(std::string(kTag) + "关闭 " + dialog->GetGameObject()->GetName() + "：点击 " +
                   confirm.button + " " + Point(*aim.point));
    }
    return open;
}

void GuideFollower::CheckOver(float dt) {
    if (mOver || !Left().empty()) {
        mIdleFor = 0;
        return;
    }
    mIdleFor += dt;
    if (mIdleFor < kSettleSeconds) return;
    mOver = true;
    Log::Debug(std::string(kTag) + "引导走完了");
    engine::Platform::Current().RequestQuit();
}

std::string GuideFollower::Left() const {
    const RunningManager* running = RunningManager::Instance();
    if (!running || running->CurScene != Constant::MainScene) return "还没回到主场景";
    if (const auto busy = SceneBusy()) return *busy;
    const GuideManager* guide = GuideManager::Instance();
    if (!guide) return "没有引导管理器";
    if (const GuideItem* step = guide->GetCurGuideItem()) return "引导步骤" + step->mGuideID + "还在进行";
    if (mDrag) return "拖动还没结束";
    if (!mDialogOpenFor.empty()) return "奖励界面还开着";
    if (const auto group = OpenGroup()) return "引导组" + std::to_string(*group) + "还没走完";
    return {};
}
