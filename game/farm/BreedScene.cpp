/*
 * Runs the visible farm: it builds views for the records BreedManager owns, steps the manager and
 * then the views once per frame, and moves the camera. Start has the manager rebuild its farm
 * before any unit is added, because unit spawns ask the manager for a record first. Templates load
 * asynchronously, so a view appears when its load callback runs, and the callback drops the result
 * if the scene has gone or the farm has been rebuilt meanwhile. Messages, button clicks and the
 * rule hooks enter through the same public methods that the scene uses itself.
 */
#include "farm/BreedScene.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/BattleManager.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "farm/BattleButterflyObjectData.h"
#include "farm/BattleDefenderObjectData.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BattleGolderObjectData.h"
#include "farm/BattleIntruderObjectData.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedBuildingComponent.h"
#include "farm/BreedGoldComponent.h"
#include "farm/BreedManager.h"
#include "farm/BreedMantisComponent.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedSellComponent.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/ResourceManager.h"
#include "framework/SetShown.h"
#include "framework/TransitionScene.h"
#include "framework/UnityHelper.h"
#include "model/ApiHelper.h"
#include "model/FarmHooks.h"
#include "model/GameFunction.h"
#include "model/MyHeroMantisInfo.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

// A marker that is not set reads as 0, so a boundary without its marker lies at the origin instead
// of failing.
float LocalX(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetTransform().localPosition.x : 0;
}

float LocalY(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetTransform().localPosition.y : 0;
}

// An unset marker yields the default vector; distance tests and camera moves based on it then work
// from that point.
engine::Vector3 WorldPos(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetWorldPosition() : engine::Vector3{};
}

// Start subscribes to these routes and MessageCallbackHandler has a branch for each of them. A
// route added here does nothing until it gets its branch there.
const char* const kRoutes[] = {
    Constant::MSG_NOTIFY_REMOVE_MANTIS,
    Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP,
    Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP,
    Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP,
    Constant::MSG_CLEAR_BREED_CD,
    Constant::MSG_NOTIFY_ADD_HERO_MANTIS,
    Constant::MSG_NOTIFY_UPDATE_MANTIS,
};

template <typename T>
const T* Payload(const std::any& msg) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The type
    // must match exactly: a plain int sent where int64_t is expected is ignored by the handler.
    return std::any_cast<T>(&msg);
}

BreedScene* FarmUp() {
    return BreedManager::Instance().mScene.Get();
}

// The rules reach whichever farm is up through the manager's handle, so a farm that has gone
// leaves them nothing to call.
void AnswerTheRules() {
    // Every Awake assigns the hooks again, which replaces the earlier functions and does not stack
    // them. They capture nothing, so an old scene is not kept in them.
    FarmHooks& hooks = FarmHooks::Instance();
    hooks.addMantisUnit = [](MyMantisInfo& mantis) {
        if (BreedScene* farm = FarmUp()) farm->AddMantisUnit(mantis);
    };
    hooks.changeCameraToHole = [] {
        if (BreedScene* farm = FarmUp()) farm->ChangeCameraToHole();
    };
    hooks.hideSellPrompt = [] {
        if (BreedScene* farm = FarmUp()) SetShown(farm->mNeedSellObject, false);
    };
}

}  // namespace

BreedScene::BreedScene() = default;
BreedScene::~BreedScene() = default;

const engine::FieldTable& BreedScene::Fields() {
    using engine::Field;
    // Built on the first call and shared afterwards. The keys are plain strings that the compiler
    // cannot check against the members, so a rename has to consider both sides. The last three
    // entries register methods, not fields.
    static const engine::FieldTable table{
        Field("mBattleShakeRootObject", &BreedScene::mBattleShakeRootObject),
        Field("mBattleRootObject", &BreedScene::mBattleRootObject),
        Field("mPrefabList", &BreedScene::mPrefabList),
        Field("mBattleCamera", &BreedScene::mBattleCamera),
        Field("mBattleCameraControll", &BreedScene::mBattleCameraControll),
        Field("mBattleCameraSpeed", &BreedScene::mBattleCameraSpeed),
        Field("mDefaultCameraOrthographicSize", &BreedScene::mDefaultCameraOrthographicSize),
        Field("mBgUpBoundaryObject", &BreedScene::mBgUpBoundaryObject),
        Field("mBgDownBoundaryObject", &BreedScene::mBgDownBoundaryObject),
        Field("mBgLeftBoundaryObject", &BreedScene::mBgLeftBoundaryObject),
        Field("mBgRightBoundaryObject", &BreedScene::mBgRightBoundaryObject),
        Field("mSaunterUpBoundaryObject", &BreedScene::mSaunterUpBoundaryObject),
        Field("mSaunterDownBoundaryObject", &BreedScene::mSaunterDownBoundaryObject),
        Field("mSaunterLeftBoundaryObject", &BreedScene::mSaunterLeftBoundaryObject),
        Field("mSaunterRightBoundaryObject", &BreedScene::mSaunterRightBoundaryObject),
        Field("mTreeHoleUpBoundaryObject", &BreedScene::mTreeHoleUpBoundaryObject),
        Field("mTreeHoleDownBoundaryObject", &BreedScene::mTreeHoleDownBoundaryObject),
        Field("mTreeHoleLeftBoundaryObject", &BreedScene::mTreeHoleLeftBoundaryObject),
        Field("mTreeHoleRightBoundaryObject", &BreedScene::mTreeHoleRightBoundaryObject),
        Field("mBreedTreeComponent", &BreedScene::mBreedTreeComponent),
        Field("mBreedHoleComponent", &BreedScene::mBreedHoleComponent),
        Field("mSellCenterObject", &BreedScene::mSellCenterObject),
        Field("mHoleCenterObject", &BreedScene::mHoleCenterObject),
        Field("mOutCenterObject", &BreedScene::mOutCenterObject),
        Field("mLockTreeObject", &BreedScene::mLockTreeObject),
        Field("mLockCaveObject", &BreedScene::mLockCaveObject),
        Field("mBreedNestComponentList", &BreedScene::mBreedNestComponentList),
        Field("mBreedSellComponent", &BreedScene::mBreedSellComponent),
        Field("mFoodStartObject", &BreedScene::mFoodStartObject),
        Field("mAnimFood", &BreedScene::mAnimFood),
        Field("mWarningObject", &BreedScene::mWarningObject),
        Field("mFoodObject", &BreedScene::mFoodObject),
        Field("mFoodOpenObject", &BreedScene::mFoodOpenObject),
        Field("mGuideGoldObject", &BreedScene::mGuideGoldObject),
        Field("mGuideEggObject", &BreedScene::mGuideEggObject),
        Field("mGuideMoveTargetObject", &BreedScene::mGuideMoveTargetObject),
        Field("mGuideMoveLineObject", &BreedScene::mGuideMoveLineObject),
        Field("mSellTipsObject", &BreedScene::mSellTipsObject),
        Field("mTreeHoleTipsObject", &BreedScene::mTreeHoleTipsObject),
        Field("mOutTipsObject", &BreedScene::mOutTipsObject),
        Field("mnNeedBreedObject", &BreedScene::mnNeedBreedObject),
        Field("mNeedSellObject", &BreedScene::mNeedSellObject),
        Field("mAutoBreedObject", &BreedScene::mAutoBreedObject),
        Field("mAutoBreedOpenObject", &BreedScene::mAutoBreedOpenObject),
        Field("mAutoBreedCloseObject", &BreedScene::mAutoBreedCloseObject),
        Field("mBreedBuildingComponentList", &BreedScene::mBreedBuildingComponentList),
        Field("mFlyLeftBoundaryObject", &BreedScene::mFlyLeftBoundaryObject),
        Field("mFlyRightBoundaryObject", &BreedScene::mFlyRightBoundaryObject),
        Field("mFlyUpBoundaryObject", &BreedScene::mFlyUpBoundaryObject),
        Field("mFlyDownBoundaryObject", &BreedScene::mFlyDownBoundaryObject),
        Field("mButterflyWaitObject", &BreedScene::mButterflyWaitObject),
        Field("mMuZhuangTargetObject", &BreedScene::mMuZhuangTargetObject),
        Field("mFlowerTargetObject", &BreedScene::mFlowerTargetObject),
        Field("mChrysalisBaseAni", &BreedScene::mChrysalisBaseAni),
        Field("mChrysalisOpenAni", &BreedScene::mChrysalisOpenAni),
        Field("mChrysalisBlackObject", &BreedScene::mChrysalisBlackObject),
        Field("mTextGoldTree", &BreedScene::mTextGoldTree),
        engine::Handler("OnClick", &BreedScene::OnClick),
        engine::Handler("StartGuideEvent", &BreedScene::StartGuideEvent),
        engine::Handler("EndGuideEvent", &BreedScene::EndGuideEvent),
    };
    return table;
}

void BreedScene::Awake() {
    // Set before the hooks are installed, since they find the farm through this handle.
    BreedManager::Instance().mScene = engine::Handle<BreedScene>(this);
    AnswerTheRules();
}

// The manager keeps its tutorial flags and timers from one farm to the next; everything else here
// is rebuilt.
void BreedScene::Start() {
    MessageManager& messages = MessageManager::Instance();
    for (const char* route : kRoutes) messages.AddListener(route, this);
    // Holds Update idle until the end of Start, so no frame steps a half-built farm.
    mIsInitFinish = false;
    mPool.reset();
    // Current and target size are set together, so the farm opens at its default zoom without an
    // animation.
    mCurCameraOrthographicSize = mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize;
    if (engine::Camera* camera = mBattleCameraControll.Get())
        camera->orthographicSize = mDefaultCameraOrthographicSize;
    BreedManager& manager = BreedManager::Instance();
    // A running intrusion and the countdown to the next carry over into the new farm.
    const bool carried = manager.mIsInitFinish;
    const bool wasIntrusion = carried && manager.mIsIntrusion;
    const float intrusionTimer = manager.mIntrusionTimer;
    manager.mScene = engine::Handle<BreedScene>(this);
    manager.Init();
    if (carried) manager.mIntrusionTimer = intrusionTimer;
    for (const std::string& key : mPrefabList)
        mPrefabDictionaryList[BattleEffectObjectUnit::ObjectNameOf(key)] = key;
    InitBattle();
    // The old intruder's record went with the old object list, so the intrusion is started again
    // instead of being continued. It waits for InitBattle, which clears the view list and sets up
    // the new farm.
    if (wasIntrusion) manager.StartIntrusion();
    MoveGuideEggToNest();
    mIsInitFinish = true;
}

void BreedScene::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    BreedManager& manager = BreedManager::Instance();
    // When a new farm's Awake has run before this one is destroyed, the handle already names the
    // new scene and must stay.
    if (manager.mScene.Get() == this) manager.mScene = nullptr;
}

void BreedScene::InitBattle() {
    // Each unlock test below also stores its answer in an mCurIs flag. UpdateUnlock compares
    // against these flags every frame, so a helper added here is not added a second time there.
    mBattleUnitList.clear();
    mCurIsUnlockFeed = GameFunction::IsUnlockFeed(false);
    PlayTrough(mCurIsUnlockFeed ? "daiji" : "weijiesuo");
    if (mCurIsUnlockFeed) SetShown(mFoodObject, true);
    mCurIsUnlockTreeHoles = GameFunction::IsUnlockTreeHoles(false);
    SetShown(mLockTreeObject, !mCurIsUnlockTreeHoles);
    mCurIsUnlockToad = GameFunction::IsUnlockToad(false);
    // The flag named "Unlock" is set while the toad is still locked; UpdateUnlock sets it to false
    // once the toad is unlocked.
    if (!mCurIsUnlockToad && mBreedSellComponent) mBreedSellComponent->SetCommonBool("Unlock", true);
    mCurIsUnlockAutoBreed = GameFunction::IsUnlockAutoBreed(false);
    SetShown(mAutoBreedObject, mCurIsUnlockAutoBreed);
    if (mCurIsUnlockAutoBreed) RefreshAutoBreedPaint();
    // None stands for no upgrade, so buildings of a real type get their model without the level-up
    // animation.
    InitSceneObject(StrengthType::None);
    InitPlayerUnit();
    mCurIsUnlockSnail = GameFunction::IsUnlockSnail(false);
    if (mCurIsUnlockSnail) AddGolderUnit();
    mCurIsUnlockUnicornFairy = GameFunction::IsUnlockUnicornFairy(false);
    if (mCurIsUnlockUnicornFairy) AddDefenderUnit();
    mCurIsUnlockButterfly = GameFunction::IsUnlockButterfly(false);
    if (mCurIsUnlockButterfly) AddButterflyUnit();
    mCurIsUnlockCave = GameFunction::IsUnlockCave(false);
    SetShown(mLockCaveObject, !mCurIsUnlockCave);
    LayOutNests();
    mBattleCameraPos = {0, 0, kCameraZ};
    ApplyCamera();
    // The transition mask comes off after the layout is done. Unit views whose templates are still
    // loading can appear after this point.
    if (TransitionScene* transition = TransitionScene::Instance()) transition->DoMaskOut();
}

void BreedScene::InitPlayerUnit() {
    UserModel& model = UserModel::Instance();
    // Iterates by reference so that the model's own entries reach the manager, not copies that
    // would end with the loop.
    for (auto& [uid, info] : model.mMyMantisInfos) AddMantisUnit(info);
    for (auto& [uid, info] : model.mMyHeroMantisInfos) AddMantisHeroUnit(info);
}

// Only the slots that have a nest are used; a slot count above the nests is logged once.
void BreedScene::LayOutNests() {
    // Everything is hidden before the used slots are shown, so the method can run again when the
    // slot count changes. With 5 slots and 4 nests, GetNest(4) returns null, the four nests are
    // shown and the shortage is logged.
    for (const auto& nest : mBreedNestComponentList)
        if (nest) nest->SetActive(false);
    const int slots = GameFunction::GetEggSlotCount();
    ENGINE_LOG_INFO("mBreedNestComponentList.Count === " + std::to_string(mBreedNestComponentList.size()));
    for (int i = 0; i < slots; ++i) {
        ENGINE_LOG_INFO("iiii === " + std::to_string(i));
        if (BreedNestComponent* nest = GetNest(i)) nest->SetActive(true);
    }
    if (slots > static_cast<int>(mBreedNestComponentList.size()) && !mLoggedMissingNests) {
        mLoggedMissingNests = true;
        Log::Warning("农场巢穴不足:槽位=" + std::to_string(slots) +
                     ",巢穴=" + std::to_string(mBreedNestComponentList.size()));
    }
}

// A level without its StrengthenLevel row shows the first model.
void BreedScene::InitSceneObject(StrengthType sType) {
    // Goes through all buildings, whichever one was upgraded; sType merely selects which one plays
    // the level-up animation. A building type missing from the player's levels counts as level 0.
    const auto& levels = UserModel::Instance().mStrengthInfos;
    for (const auto& handle : mBreedBuildingComponentList) {
        BreedBuildingComponent* building = handle.Get();
        if (!building) continue;
        const auto found = levels.find(building->mBuildingId);
        const int level = found == levels.end() ? 0 : found->second;
        const Static_StrengthenLevel_t* row =
            StaticDataInterface::StrengthenLevel.GetStrength(building->mBuildingId, level);
        if (!row)
            Log::Warning(
                "农场建筑等级不存在:类型=" + std::to_string(static_cast<int>(building->mBuildingId)) +
                ",等级=" + std::to_string(level));
        building->ShowLevelModel(row ? row->Build : 1);
        // Played after ShowLevelModel, so the animation starts once the model of the new level has
        // been chosen.
        if (sType == building->mBuildingId) building->PlayLvupAni();
    }
}

void BreedScene::RefreshAutoBreedPaint() {
    const bool on = UserModel::Instance().mIsOpenAutoBreed;
    SetShown(mAutoBreedOpenObject, on);
    SetShown(mAutoBreedCloseObject, !on);
}

void BreedScene::MoveGuideEggToNest() {
    BreedNestComponent* nest = GetNest(0);
    engine::Camera* camera = engine::Camera::Main();
    if (!mGuideEggObject || !nest || !camera) return;
    // The marker is an interface object: the nest's screen point is taken into its parent's space.
    engine::Vector2 screen = camera->WorldToCanvas(nest->GetGameObject()->GetWorldPosition());
    if (engine::RectTransform* parent = engine::RectTransform::Of(mGuideEggObject->GetParent())) {
        // The layout is brought up to date first, because the conversion uses the parent's
        // rectangle, which may not have been computed yet while the scene is starting. Without
        // such a parent the canvas point is used unchanged.
        engine::Canvas::ForceUpdateCanvases();
        screen = parent->CanvasToLocal(screen);
    }
    mGuideEggObject->GetTransform().localPosition = {screen.x, screen.y, 0};
}

void BreedScene::Update() {
    if (!mIsInitFinish) return;
    // Farm time is the frame time multiplied by the manager's scale, while the attack tutorial
    // below gets the frame time without it. With a frame of 0.02 and a scale of 2, the farm
    // advances 0.04 and the tutorial 0.02; at scale 0 the tutorial still runs.
    BattleUpdate(engine::Time::deltaTime * BreedManager::Instance().TimeScale());
    UpdateGuideAttackBoss(engine::Time::deltaTime);
}

void BreedScene::BattleUpdate(float time) {
    // A freeze skips the whole farm step, manager and camera included. With 0.05 left and steps of
    // 0.02 it goes to 0.03, 0.01 and 0, so three frames are skipped and the fourth runs. It counts
    // in scaled time, so a scale of 0 holds the freeze where it is.
    if (mStaticTime != 0) {
        mStaticTime = std::max(0.0f, mStaticTime - time);
        return;
    }
    // The records advance before the views, so the views are updated from this frame's state and
    // not the previous one.
    BreedManager::Instance().BattleUpdate(time);
    UpdateBattleUnits(time);
    CameraUpdate(time);
    UpdateCameraScaleSize(time);
    UpdateEggMesgPaint(time);
    UpdateFoodControll(time);
    UpdateUnlock(time);
    UpdateTips(time);
    UpdateNeedBreedTipPaint(time);
    UpdateChrysalisPaint(time);
}

void BreedScene::UpdateEggMesgPaint(float time) {
    for (const auto& nest : mBreedNestComponentList)
        if (nest) nest->BattleUpdate(time);
    TriggerGoldGuide();
    TriggerFinishEggGuide();
}

bool BreedScene::IsPointerOverUi() {
    const engine::EventSystem& events = engine::EventSystem::Instance();
    // Pointer 0 is asked first; a single finger may carry another id and is then asked for by that
    // id. With two or more touches, pointer 0 alone decides.
    if (events.IsPointerOverUi(0)) return true;
    return events.ActiveTouchCount() == 1 && events.IsPointerOverUi(events.ActivePointerId());
}

// A release over the interface (a dialog or a button above the wandering area) throws nothing.
void BreedScene::UpdateFoodControll(float /*time*/) {
    const engine::EventSystem& events = engine::EventSystem::Instance();
    if (!BreedManager::Instance().mIsFoodMode || !events.PrimaryReleasedThisFrame()) return;
    if (events.PrimaryReleasedOverUi()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 point = camera->CanvasToWorld(events.PrimaryReleasePosition());
    // Checked before the request, so a release outside the wandering area costs no food and leaves
    // food mode on.
    if (!BreedManager::Instance().IsInSaunterArea(point)) return;
    // The answer may arrive after the scene has gone, so the callback holds a handle and tests it
    // before touching any member.
    engine::Handle<BreedScene> self(this);
    ApiHelper::StartFooding(1, [self, point](int code) {
        // The food appears and the feeding task advances after a successful answer; a refused
        // request changes nothing on the farm. The landing point is the one captured at the
        // release, wherever the pointer is by then.
        if (code != ApiHelper::kDone || !self) return;
        self->CreateFoodUnit(WorldPos(self->mFoodStartObject), point, 0, 1);
        GameFunction::ExecTaskEvent(TaskType::FeedOnce, 1, -1);
    });
}

void BreedScene::UpdateUnlock(float /*time*/) {
    // Every block here works once: its flag is set on the first positive answer and this method
    // does not clear it, so the test is not repeated and no second helper is spawned. InitBattle
    // gives the flags their starting values.
    if (!mCurIsUnlockFeed && GameFunction::IsUnlockFeed(false)) {
        mCurIsUnlockFeed = true;
        PlayTrough("daiji");
        SetShown(mFoodObject, true);
    }
    if (!mCurIsUnlockUnicornFairy && GameFunction::IsUnlockUnicornFairy(false)) {
        mCurIsUnlockUnicornFairy = true;
        AddDefenderUnit();
    }
    if (!mCurIsUnlockButterfly && GameFunction::IsUnlockButterfly(false)) {
        mCurIsUnlockButterfly = true;
        AddButterflyUnit();
    }
    if (!mCurIsUnlockSnail && GameFunction::IsUnlockSnail(false)) {
        mCurIsUnlockSnail = true;
        AddGolderUnit();
    }
    if (!mCurIsUnlockToad && GameFunction::IsUnlockToad(false)) {
        mCurIsUnlockToad = true;
        if (mBreedSellComponent) mBreedSellComponent->SetCommonBool("Unlock", false);
    }
    if (!mCurIsUnlockTreeHoles && GameFunction::IsUnlockTreeHoles(false)) {
        mCurIsUnlockTreeHoles = true;
        SetShown(mLockTreeObject, false);
    }
    if (!mCurIsUnlockAutoBreed && GameFunction::IsUnlockAutoBreed(false)) {
        mCurIsUnlockAutoBreed = true;
        SetShown(mAutoBreedObject, true);
    }
    if (!mCurIsUnlockCave && GameFunction::IsUnlockCave(false)) {
        mCurIsUnlockCave = true;
        SetShown(mLockCaveObject, false);
    }
    // Refreshed every frame, so a change of the player's auto-breed setting made elsewhere shows
    // without a message.
    RefreshAutoBreedPaint();
}

void BreedScene::UpdateChrysalisPaint(float /*time*/) {
    if (!mTextGoldTree) return;
    const auto& props = UserModel::Instance().mProps;
    // A player without this prop entry sees 0.
    const auto found = props.find("Diamond_God");
    mTextGoldTree->text = GameFunction::GetScienceNumber(found == props.end() ? 0 : found->second);
}

void BreedScene::PlayTrough(const std::string& animation) {
    if (engine::SkeletonAnimation* trough = mAnimFood.Get())
        trough->GetState().SetAnimation(0, animation, true);
}

// ---- spawns ---------------------------------------------------------------------------------------

BreedMantisComponent* BreedScene::TouchOf(const BattleBaseObjectUnit& view) {
    // Null if the view has no config or its touch component is of another type; callers then leave
    // the unit without farm touch handling.
    BattleUnitConfig* config = view.mBattleUnitConfig.Get();
    return config ? dynamic_cast<BreedMantisComponent*>(config->mBreedMantisComponent.Get()) : nullptr;
}

namespace {

UnitCanvasComponent* CanvasOf(const BattleBaseObjectUnit& view) {
    BattleUnitConfig* config = view.mBattleUnitConfig.Get();
    return config ? config->mUnitCanvasComponent.Get() : nullptr;
}

void HideHpBar(const BattleBaseObjectUnit& view) {
    if (BattleUnitConfig* config = view.mBattleUnitConfig.Get())
        if (engine::CanvasGroup* bar = config->mHpBarObjectCanvasGroup.Get())
            bar->GetGameObject()->SetActive(false);
}

void BindTouch(BattleMantisObjectData& record, const BattleBaseObjectUnit& view) {
    BreedMantisComponent* touch = BreedScene::TouchOf(view);
    if (!touch) return;
    // The component keeps a raw pointer and the two callbacks a reference to the record. Both hold
    // until the manager's next Init, which frees the records, so they must not be used beyond it.
    touch->mBattleUnitObjectData = &record;
    touch->mMovingFunc = [&record] { record.ControllMovingFunc(); };
    touch->mMoveFinishFunc = [&record] { record.ControllMoveFinishFunc(); };
}

// The farm shadows of the two special kinds.
const char* ShadowOf(int specialUnits) {
    if (specialUnits == 2) return "yingzi_4";
    if (specialUnits == 10) return "yingzi_5";
    // Null means that DressMantis leaves the template's own shadow attachment in place.
    return nullptr;
}

}  // namespace

void BreedScene::AddMantisUnit(MyMantisInfo& mInfo) {
    // The record exists in the manager from here on, while its view follows when the template has
    // loaded. The dress step may capture this because SpawnUnit runs it after checking that the
    // scene is still alive.
    BattleMantisObjectData* record = BreedManager::Instance().CreateMantisData(mInfo);
    SpawnUnit(record, kMantisTemplate, kUnitScale,
              [this, record](BattleBaseObjectUnit& view) { DressMantis(*record, view); });
}

void BreedScene::AddMantisHeroUnit(MyHeroMantisInfo& mInfo) {
    BattleMantisObjectData* record = BreedManager::Instance().CreateMantisHeroData(mInfo);
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(mInfo.ID);
    if (!row) {
        Log::Warning("农场英雄不存在:" + mInfo.ID);
        return;
    }
    // The template is named by the hero's table row, unlike farm mantises, which share one
    // template.
    SpawnUnit(record, std::string(kUnitFolder) + row->Mod + ".prefab", kUnitScale,
              [this, record](BattleBaseObjectUnit& view) { DressHero(*record, view); });
}

void BreedScene::AddBossUnit() {
    BreedManager& manager = BreedManager::Instance();
    const std::vector<std::string> unlocked =
        StaticDataInterface::Chapter.GetUnlockIntruder(UserModel::Instance().mChapterID);
    if (unlocked.empty()) {
        Log::Warning("本关没有解锁的入侵者");
        return;
    }
    // The size is passed as the upper bound and has to be exclusive for the index to stay valid:
    // with 3 unlocked intruders the draw must give 0, 1 or 2. The empty list was turned away
    // above, so there is something to draw from.
    const std::string& key =
        unlocked[static_cast<size_t>(manager.RandomRange(0, static_cast<int32_t>(unlocked.size())))];
    BattleIntruderObjectData* record = manager.CreateBossData(key);
    manager.mIntruder = record;
    // CreateBossData gives no record for an unknown Intruder key, so past this check the table row
    // exists and can be dereferenced below.
    if (!record) return;
    SpawnUnit(record,
              std::string(kUnitFolder) + StaticDataInterface::Intruder.GetIntruder(key)->Mod + ".prefab",
              kIntruderScale, [record](BattleBaseObjectUnit& view) { DressIntruder(*record, view); });
}

void BreedScene::AddGolderUnit() {
    // HideHpBar is the whole dress step here: the snail gets no touch link, so presses on it find
    // no record to act on.
    SpawnUnit(BreedManager::Instance().CreateGolderData(), kSnailTemplate, kSnailScale, HideHpBar);
}

void BreedScene::AddDefenderUnit() {
    SpawnUnit(BreedManager::Instance().CreateDefenderData(), kDefenderTemplate, kDefenderScale, HideHpBar);
}

void BreedScene::AddButterflyUnit() {
    BattleButterflyObjectData* record = BreedManager::Instance().CreateButterflyData();
    SpawnUnit(record, kButterflyTemplate, kButterflyScale,
              [record](BattleBaseObjectUnit& view) { DressButterfly(*record, view); });
}

void BreedScene::SpawnUnit(BattleUnitObjectData* record, const std::string& key, float scale, Dress dress) {
    engine::Handle<BreedScene> self(this);
    // Remembered at the time of the request. If it was 3 and a rebuild has made it 4 when the load
    // ends, the callback returns without touching the record pointer.
    const int farm = BreedManager::Instance().mFarmGeneration;
    ResourceManager::LoadResourceAsync<engine::TextAsset>(
        key, [self, farm, record, key, scale, dress](std::shared_ptr<engine::TextAsset> asset) {
            // The farm may have been rebuilt meanwhile, and its records freed with the old one.
            if (!self || BreedManager::Instance().mFarmGeneration != farm) return;
            // The asset serves as proof that the template could be loaded; BuildUnitView then
            // takes the object itself from the pool under the same key.
            if (!asset) {
                Log::Warning("农场单位模板无法加载:" + key);
                return;
            }
            // A template that fails while being built is logged here, so the exception does not
            // leave the load callback and other spawns can go on.
            try {
                self->BuildUnitView(record, key, scale, dress);
            } catch (const std::exception& e) {
                Log::Error(e);
            }
        });
}

void BreedScene::BuildUnitView(BattleUnitObjectData* record, const std::string& key, float scale,
                               const Dress& dress) {
    ObjectPoolData* entry = GetObjectByKeyInPool(key);
    if (!entry) return;
    engine::GameObject* object = entry->mObject.Get();
    // Parented before scaling, because localScale is relative to the parent.
    object->SetParent(mBattleRootObject.Get());
    object->GetTransform().localScale = {scale, scale, scale};
    auto view = std::make_unique<BattleBaseObjectUnit>();
    // Init comes before dress, since the dress steps reach the touch component and canvas through
    // the view's config. The view joins the unit list last, so an exception in dress discards it
    // instead of leaving a half-dressed view in the list.
    view->Init(record, object, 0);
    dress(*view);
    AddBattleUnit(std::move(view));
}

void BreedScene::DressMantis(BattleMantisObjectData& record, BattleBaseObjectUnit& view) const {
    BindTouch(record, view);
    HideHpBar(view);
    MyMantisInfo* info = record.mMyMantisInfo;
    if (UnitCanvasComponent* canvas = CanvasOf(view)) {
        SetShown(canvas->mMsgObject, true);
        // Without mantis info the panel is still shown, but its images and star text stay as the
        // template has them.
        if (info) {
            const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(info->ID);
            UnityHelper::UpdateSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" +
                                          std::to_string(GameFunction::GetMantisZiZhiScore(info)) + ".png",
                                      canvas->mImageZiZhi, true);
            if (type)
                UnityHelper::UpdateSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" +
                                              std::to_string(type->Quality) + ".png",
                                          canvas->mImagePinZhi, true);
            if (canvas->mStarQuality) {
                // The star mark is for negative values and shows their size: -2 reads "2". At 0 or
                // above, the text's parent is hidden along with it.
                canvas->mStarQuality->text = std::to_string(-info->starQuality);
                if (engine::GameObject* parent = canvas->mStarQuality->GetGameObject()->GetParent())
                    parent->SetActive(info->starQuality < 0);
            }
        }
    }
    // Looked up again because the shadow does not depend on the canvas: a view without one still
    // gets its shadow.
    const Static_MantisType_t* type =
        info ? StaticDataInterface::MantisType.GetMantisType(info->ID) : nullptr;
    if (BattleUnitConfig* config = view.mBattleUnitConfig.Get())
        if (engine::SkeletonAnimation* skeleton = config->mSkeletonMecanim.Get())
            if (const char* shadow = type ? ShadowOf(type->SpecialUnits) : nullptr)
                skeleton->GetSkeleton().SetAttachment("yingzi", shadow);
    record.InitUnitByMantisInfo();
}

// The touch component takes the intruder's and the butterfly's taps; it is switched on for them.
void BreedScene::DressIntruder(BattleUnitObjectData& record, BattleBaseObjectUnit& view) {
    BreedMantisComponent* touch = TouchOf(view);
    if (!touch) return;
    touch->mBattleUnitObjectData = &record;
    touch->GetGameObject()->SetActive(true);
    // Makes the component pass every accepted release to HurtIntruder and ignore drags. Unlike the
    // other dress steps, this one leaves the hit point bar alone.
    touch->mIsBoss = true;
}

void BreedScene::DressButterfly(BattleUnitObjectData& record, BattleBaseObjectUnit& view) {
    HideHpBar(view);
    BreedMantisComponent* touch = TouchOf(view);
    if (!touch) return;
    touch->mBattleUnitObjectData = &record;
    touch->GetGameObject()->SetActive(true);
    // With this set, a release collects the reward and drags are ignored. The component works on
    // the base record type, so OnMouseUp casts back to the butterfly's.
    touch->mIsButterfly = true;
}

void BreedScene::DressHero(BattleMantisObjectData& record, BattleBaseObjectUnit& view) const {
    // Heroes get the same link as farm mantises, but the touch component refuses to drag a record
    // marked as a hero, so in normal play a tap is what remains.
    BindTouch(record, view);
    if (UnitCanvasComponent* canvas = CanvasOf(view)) SetShown(canvas->mHeroMsgObject, true);
    HideHpBar(view);
    record.InitHeroMsgPaint();
}

BattleObjectPool* BreedScene::GetObjectPool() {
    // Created on first use. Start drops the old pool, so the first spawn of a new farm makes a
    // fresh one under the current battle root.
    if (!mPool) mPool = std::make_unique<BattleObjectPool>(mBattleRootObject);
    return mPool.get();
}

ObjectPoolData* BreedScene::GetObjectByKeyInPool(const std::string& key, const std::string& prefabObject) {
    return GetObjectPool()->GetObjectByKeyInPool(key, prefabObject);
}

void BreedScene::DestroyObjectPoolData(ObjectPoolData* data) {
    if (!data) return;
    // The object is not destroyed: it is marked free and hidden, so the pool can hand it out
    // again.
    data->mIsUse = false;
    if (data->mObject) data->mObject->SetActive(false);
}

// ---- items and effects ---------------------------------------------------------------------------

// From the loaded template, not pooled: the effect view registers its record with the manager.
void BreedScene::CreateItem(const std::string& path, int type, float angele, float scale, ItemSetUp setUp) {
    engine::Handle<BreedScene> self(this);
    // The same guard as for units: an item requested on an earlier farm must not be added to the
    // rebuilt one, for example a coin whose template finishes loading after a restart.
    const int farm = BreedManager::Instance().mFarmGeneration;
    ResourceManager::LoadResourceAsync<engine::TextAsset>(
        path, [self, farm, path, type, angele, scale, setUp](std::shared_ptr<engine::TextAsset> asset) {
            if (!self || BreedManager::Instance().mFarmGeneration != farm) return;
            if (!asset) {
                Log::Warning("农场物品模板无法加载:" + path);
                return;
            }
            auto view = std::make_unique<BattleEffectObjectUnit>();
            // On failure the view is discarded here. On success Effect() supplies the record that
            // setUp fills, and the view joins the unit list after that, so it is not stepped
            // before its start position and target are set.
            if (!view->InitByEffectObj(path, angele, scale, type, false, true)) return;
            setUp(*view->Effect(), *view);
            self->AddBattleUnit(std::move(view));
        });
}

void BreedScene::CreateEffectUnit(const std::string& effectName, engine::Vector3 pos, float angele,
                                  float scale) {
    CreateItem(std::string(kUnitFolder) + effectName + ".prefab", 1, angele, scale,
               [pos](BattleEffectObjectData& record, BattleBaseObjectUnit&) { record.SetPos(pos); });
}

int64_t BreedScene::GoldAmountOf(int64_t gold, const std::string& id) {
    // An amount given by the caller is used as it is and not doubled. With 0 the mantis's fall
    // value is used, at least 1, and doubled while helper time is left: a fall of 30 gives 30 or
    // 60, a fall of 0 gives 1 or 2, and a given 50 stays 50.
    if (gold != 0) return gold;
    const int64_t amount = std::max<int64_t>(1, GameFunction::GetMantisGoldFall(id));
    return UserModel::Instance().mBreedHelperTime > 0 ? amount * 2 : amount;
}

void BreedScene::CreateGoldUnit(engine::Vector3 startPos, float angele, float scale, int64_t gold,
                                bool isRandomTargetPos, const std::string& id) {
    // Worked out before the load starts, so helper time that runs out while the template loads
    // does not change the coin.
    const int64_t amount = GoldAmountOf(gold, id);
    CreateItem(
        kGoldTemplate, BattleEffectGoldData::kEffectType, angele, scale,
        [startPos, amount, isRandomTargetPos](BattleEffectObjectData& record, BattleBaseObjectUnit& view) {
            // The cast relies on kEffectType above making the view create a gold record; the two
            // must be changed together.
            auto& coin = static_cast<BattleEffectGoldData&>(record);
            coin.mGoldNum = amount;
            coin.mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
            coin.mStartPos = startPos;
            // Without a random target StartAnim receives -1, -1 and the fly speed keeps its
            // default. The random point is drawn when the template has loaded, not when the coin
            // is requested.
            engine::Vector3 target{-1, -1, 0};
            if (isRandomTargetPos) {
                target = BreedManager::Instance().RandomSaunterPos();
                coin.mFlySpeed = 20;
            }
            coin.StartAnim(target.x, target.y);
            if (BreedGoldComponent* look =
                    view.mObj ? view.mObj->GetComponentInChildren<BreedGoldComponent>() : nullptr) {
                // Linked both ways: the look holds a plain pointer to the record, while the record
                // holds a handle, which reads as empty once the look has been destroyed.
                look->mBattleEffectGoldData = &coin;
                coin.mBreedGoldComponent = engine::Handle<BreedGoldComponent>(look);
            }
        });
}

void BreedScene::CreateFoodUnit(engine::Vector3 startPos, engine::Vector3 targetPos, float angele,
                                float scale) {
    CreateItem(kFoodTemplate, BattleEffectFoodData::kEffectType, angele, scale,
               [startPos, targetPos](BattleEffectObjectData& record, BattleBaseObjectUnit& view) {
                   auto& food = static_cast<BattleEffectFoodData&>(record);
                   food.SetPos(startPos);
                   // Moves the view at once, so the food does not show at the template's own
                   // position before the next update.
                   view.UpdatePos();
                   food.mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
                   food.mStartPos = startPos;
                   food.mTargetPos = targetPos;
                   // Takes no arguments and so has to find its start and target in the record; the
                   // fields above must be set before this call.
                   food.StartAnim();
               });
}

// ---- camera and chrysalis -------------------------------------------------------------------------

void BreedScene::ApplyCamera() {
    // The depth is taken from kCameraZ and not from the stored position, so a target with another
    // z cannot move the camera in depth.
    if (engine::GameObject* camera = mBattleCamera.Get())
        camera->GetTransform().localPosition = {mBattleCameraPos.x, mBattleCameraPos.y, kCameraZ};
}

void BreedScene::CameraUpdate(float time) {
    if (mNeedChangeCameraPos) {
        const engine::Vector2 gap{mBattleCameraTargetPos.x - mBattleCameraPos.x,
                                  mBattleCameraTargetPos.y - mBattleCameraPos.y};
        const float step = mBattleCameraSpeed * time;
        // Ends the glide one update after arrival. A last step that would overshoot lands on the
        // target exactly, so the gap becomes 0. Before that the camera moves by speed times time
        // along the gap: with a step of 1 and a gap of (3, 4), whose length is 5, it moves by
        // (0.6, 0.8).
        if (gap.x == 0 && gap.y == 0) {
            mNeedChangeCameraPos = false;
        } else if (gap.Length() <= step) {
            mBattleCameraPos.x = mBattleCameraTargetPos.x;
            mBattleCameraPos.y = mBattleCameraTargetPos.y;
        } else {
            mBattleCameraPos.x += gap.x / gap.Length() * step;
            mBattleCameraPos.y += gap.y / gap.Length() * step;
        }
    }
    // Applied on every update, moving or not, so changes made directly to the camera object's
    // position are overwritten.
    ApplyCamera();
}

void BreedScene::UpdateCameraScaleSize(float time) {
    if (mCurCameraOrthographicSize != mTargetCameraOrthographicSize) {
        // The zoom changes by 12 per second of farm time. With a time of 0.05 the step is 0.6, so
        // going from 9 to 7.5 passes 8.4 and 7.8, and the last 0.3 is closed by taking the target
        // itself.
        const float step = 12 * time;
        const float gap = mTargetCameraOrthographicSize - mCurCameraOrthographicSize;
        mCurCameraOrthographicSize = std::abs(gap) <= step
                                         ? mTargetCameraOrthographicSize
                                         : mCurCameraOrthographicSize + std::copysign(step, gap);
    }
    if (engine::Camera* camera = mBattleCameraControll.Get())
        camera->orthographicSize = mCurCameraOrthographicSize;
}

void BreedScene::ChangeCameraPosWithoutAnim(engine::Vector3 pos) {
    mBattleCameraPos.x = pos.x;
    mBattleCameraPos.y = pos.y;
    ApplyCamera();
}

void BreedScene::ChangeCameraToHole() {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE);
    ChangeCameraPosWithoutAnim(WorldPos(mHoleCenterObject));
    // Set here and cleared by ChangeCameraToTree, so the flag follows which of the two places the
    // camera last jumped to.
    mIsInShenPin = true;
}

void BreedScene::ChangeCameraToTree() {
    ChangeCameraPosWithoutAnim(WorldPos(mBreedTreeComponent));
    mIsInShenPin = false;
}

void BreedScene::ChangeCameraToChrysalisAni() {
    SetShown(mChrysalisBlackObject, true);
    // Size and position are given as targets only; UpdateCameraScaleSize and CameraUpdate carry
    // them out over the next frames. The camera goes to the hole's x but to a fixed height of 3.
    mTargetCameraOrthographicSize = 7.5f;
    mBattleCameraTargetPos = {WorldPos(mHoleCenterObject).x, 3, 0};
    mNeedChangeCameraPos = true;
}

void BreedScene::ChangeCameraToDefault() {
    SetShown(mChrysalisBlackObject, false);
    mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize;
    // Returns to the centre of the hole, not to the tree, and undoes the zoom and the dark layer
    // of ChangeCameraToChrysalisAni.
    mBattleCameraTargetPos = WorldPos(mHoleCenterObject);
    mNeedChangeCameraPos = true;
}

void BreedScene::ChangeCameraScaleSize(float targetSize) {
    ENGINE_LOG_INFO("ChangeCameraScaleSize ChangeCameraScaleSize");
    mTargetCameraOrthographicSize = targetSize;
}

void BreedScene::ChangeCameraScaleSizeWithoutAnim(float targetSize) {
    // Both values are set; with the current one alone, the next update would start zooming back
    // towards the old target.
    mTargetCameraOrthographicSize = mCurCameraOrthographicSize = targetSize;
    if (engine::Camera* camera = mBattleCameraControll.Get()) camera->orthographicSize = targetSize;
}

bool BreedScene::IsDefaultCameraOrthographicSize() const {
    // The exact comparison works because the zoom ends by assigning the target value and not by
    // adding a last step. It stays false while a zoom away from or back to the default is running.
    return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize;
}

void BreedScene::StartChrysalisAni(int quality) {
    if (mChrysalisBaseAni) mChrysalisBaseAni->GetGameObject()->SetActive(false);
    engine::SkeletonAnimation* opening = mChrysalisOpenAni.Get();
    if (!opening) return;
    opening->GetGameObject()->SetActive(true);
    engine::Skeleton& skeleton = opening->GetSkeleton();
    const std::string q = std::to_string(quality);
    // This slot has two looks, while the three below have one per quality: quality 1 gives
    // guang2_1 and guang3_1, quality 3 gives guang2_2 and guang3_3.
    skeleton.SetAttachment("guang2", "guang2_" + std::string(quality < 2 ? "1" : "2"));
    for (const char* slot : {"guang3", "guangquan", "danguang"})
        skeleton.SetAttachment(slot, std::string(slot) + "_" + q);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("Sound/eggBroken.mp3", true, 1);
    // The animation may end after its object has been destroyed, so the completion callback holds
    // a handle and checks it.
    engine::Handle<engine::SkeletonAnimation> handle(opening);
    // Played once without looping and hidden on completion. The resting chrysalis stays hidden
    // until EndChrysalisAni shows it again.
    if (engine::TrackEntryPtr entry = opening->GetState().SetAnimation(0, "animation", false))
        entry->onComplete = [handle](engine::TrackEntry&) {
            if (handle) handle->GetGameObject()->SetActive(false);
        };
}

void BreedScene::EndChrysalisAni() {
    if (mChrysalisBaseAni) mChrysalisBaseAni->GetGameObject()->SetActive(true);
    if (mChrysalisOpenAni) mChrysalisOpenAni->GetGameObject()->SetActive(false);
}

// ---- areas, routes, buttons -----------------------------------------------------------------------

bool BreedScene::IsNear(const ObjectHandle& center, engine::Vector3 pos, float reach) {
    const engine::Vector3 c = WorldPos(center);
    // Depth is ignored and the edge counts as inside. A point 3 right of and 4 above the sell
    // centre is 5 away: inside the reach of 5 that IsInWillSellRect uses, but outside the 2 of
    // IsInSellRect.
    return engine::Vector2{pos.x - c.x, pos.y - c.y}.Length() <= reach;
}

bool BreedScene::IsInSellRect(engine::Vector3 tarPos) const {
    return IsNear(mSellCenterObject, tarPos, 2);
}

bool BreedScene::IsInWillSellRect(engine::Vector3 tarPos) const {
    return IsNear(mSellCenterObject, tarPos, 5);
}

bool BreedScene::IsInHoleRect(engine::Vector3 tarPos) const {
    return IsNear(mHoleCenterObject, tarPos, 2);
}

bool BreedScene::IsInOutRect(engine::Vector3 tarPos) const {
    return IsNear(mOutCenterObject, tarPos, 2);
}

BreedBuildingComponent* BreedScene::GetBreedBuildingComponentByType(StrengthType sType) const {
    BreedBuildingComponent* found = nullptr;
    // The loop does not stop at a match, so if two buildings share a type the later one in the
    // list is returned; null if there is none.
    for (const auto& building : mBreedBuildingComponentList)
        if (building && building->mBuildingId == sType) found = building.Get();
    return found;
}

engine::Vector3 BreedScene::GetMousePos() const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::EventSystem& events = engine::EventSystem::Instance();
    // Follows pointer 0 and gives the default vector when there is no main camera.
    return camera ? camera->CanvasToWorld(events.PointerPosition(0)) : engine::Vector3{};
}

BreedNestComponent* BreedScene::GetNest(int index) const {
    // Slot numbers can exceed the number of nests, so an index out of range gives null, as does an
    // entry whose nest is not set. Callers check for it.
    if (index < 0 || static_cast<size_t>(index) >= mBreedNestComponentList.size()) return nullptr;
    return mBreedNestComponentList[static_cast<size_t>(index)].Get();
}

void BreedScene::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    ENGINE_LOG_INFO("MessageCallbackHandler route === " + route);
    BreedManager& manager = BreedManager::Instance();
    if (route == Constant::MSG_NOTIFY_REMOVE_MANTIS) {
        if (const int64_t* uid = Payload<int64_t>(msg)) manager.RemoveMantisByUid(*uid);
    } else if (route == Constant::MSG_NOTIFY_UPDATE_MANTIS) {
        if (const int64_t* uid = Payload<int64_t>(msg)) manager.UpdateMantisByUid(*uid);
    } else if (route == Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP) {
        const StrengthType* type = Payload<StrengthType>(msg);
        if (!type) return;
        // This upgrade also lays the nests out again, so that a changed slot count shows at once;
        // the building models are refreshed for it as for the other types.
        if (*type == StrengthType::MoltCount) LayOutNests();
        InitSceneObject(*type);
    } else if (route == Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP) {
        // The two prompts replace each other: this route starts the breeding prompt's timer and
        // hides the sell prompt, and the next route does the opposite with the objects.
        mNeedPaintBreedTimer = 100;
        SetShown(mNeedSellObject, false);
    } else if (route == Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP) {
        SetShown(mnNeedBreedObject, false);
        SetShown(mNeedSellObject, true);
    } else if (route == Constant::MSG_CLEAR_BREED_CD) {
        for (BattleBaseObjectData* object : manager.GetBattleObjectList())
            if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(object)) mantis->mBreedCoolDownTimer = 0;
    } else if (route == Constant::MSG_NOTIFY_ADD_HERO_MANTIS) {
        if (const MyHeroMantisInfo* info = Payload<MyHeroMantisInfo>(msg)) {
            // The message carries a copy, so the hero is looked up by uid and the unit is built
            // from the player model's own entry. A hero that the model does not hold gets no unit.
            auto& heroes = UserModel::Instance().mMyHeroMantisInfos;
            const auto owned = heroes.find(info->uid);
            if (owned != heroes.end()) AddMantisHeroUnit(owned->second);
        }
    }
}

void BreedScene::OnClick(const std::string& name) {
    ENGINE_LOG_INFO("OnClick OnClick OnClick " + name);
    BreedManager& manager = BreedManager::Instance();
    if (name == "Test") {
        // Adds an intruder directly, without going through StartIntrusion as the "Boss" button
        // does.
        AddBossUnit();
    } else if (name == "Boss") {
        manager.StartIntrusion();
    } else if (name == "Food") {
        manager.mIsFoodMode ? manager.StopFoodMode() : manager.StartFoodMode();
    } else if (name == "AutoBreed") {
        if (DialogManager* dialogs = DialogManager::Instance())
            dialogs->CreateDialog(Constant::AutoBreedEggDialog);
    } else if (name == "NeedSell") {
        SetShown(mNeedSellObject, false);
    } else if (name == "NeedBreed") {
        SetShown(mnNeedBreedObject, false);
        // Zeroed together with hiding the prompt, which cancels the 100 that the breeding tip
        // route put there.
        mNeedPaintBreedTimer = 0;
    }
}

void BreedScene::Pause() {
    BattleManager::Instance().Pause();
}

void BreedScene::Resume() {
    BattleManager::Instance().Resume();
}

float BreedScene::GetBattleLeftBoundary() const {
    // The four background limits come from the markers' local positions and so are in the space of
    // their parents, whereas the sell, hole and exit tests compare world positions.
    return LocalX(mBgLeftBoundaryObject);
}

float BreedScene::GetBattleRightBoundary() const {
    return LocalX(mBgRightBoundaryObject);
}

float BreedScene::GetBattleDownBoundary() const {
    return LocalY(mBgDownBoundaryObject);
}

float BreedScene::GetBattleUpBoundary() const {
    return LocalY(mBgUpBoundaryObject);
}
