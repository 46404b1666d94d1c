/*
 * Runs a duel between two single fighters. Start loads the preloads, registers the scene with
 * PkManager and spawns both sides; from then on Update turns real time into battle time and
 * BattleUpdate steps the manager, the views, the camera and the HP bars. The fight itself begins
 * in StartFight, reached by the "Fight" button or by the countdown in mFightTimer. PkManager
 * creates the fighters' records, while this scene makes their views and keeps its own copy of the
 * set-up, which the player's spawn takes and the enemy's spawn and the test skip read.
 */
#include "battle/scenes/PkScene.h"

#include <algorithm>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/PkManager.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/BattleStage.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/UnitCanvasComponent.h"
#include "battle/units/UnitPressSwitch.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/ResourceManager.h"
#include "framework/TransitionScene.h"
#include "model/RunningManager.h"
#include "model/SafeMath.h"
#include "skill_assets/AttributeType.h"
#include "tables/StaticDataInterface.h"

constexpr auto SetFill = &BattleStage::SetFill;
constexpr auto SetText = &BattleStage::SetText;

const engine::FieldTable& PkScene::Fields() {
    using engine::Field;
    using C = PkScene;
    static const engine::FieldTable table{
        Field("mBattleShakeRootObject", &C::mBattleShakeRootObject),
        Field("mBattleRootObject", &C::mBattleRootObject),
        Field("mBattleCamera", &C::mBattleCamera),
        Field("mBattleCameraControll", &C::mBattleCameraControll),
        Field("mBattleCameraSpeed", &C::mBattleCameraSpeed),
        Field("mStaticTime", &C::mStaticTime),
        Field("mDefaultCameraOrthographicSize", &C::mDefaultCameraOrthographicSize),
        Field("mBgUpBoundaryObject", &C::mBgUpBoundaryObject),
        Field("mBgDownBoundaryObject", &C::mBgDownBoundaryObject),
        Field("mBgLeftBoundaryObject", &C::mBgLeftBoundaryObject),
        Field("mBgRightBoundaryObject", &C::mBgRightBoundaryObject),
        Field("mBattleExitObject", &C::mBattleExitObject),
        Field("mGmSkipBattleObject", &C::mGmSkipBattleObject),
        Field("mPlayerPosObject", &C::mPlayerPosObject),
        Field("mEnemyPosObject", &C::mEnemyPosObject),
        Field("mImagePlayerHpValue1", &C::mImagePlayerHpValue1),
        Field("mImagePlayerHpValue2", &C::mImagePlayerHpValue2),
        Field("mTextPlayerName", &C::mTextPlayerName),
        Field("mImageEnemyHpValue1", &C::mImageEnemyHpValue1),
        Field("mImageEnemyHpValue2", &C::mImageEnemyHpValue2),
        Field("mTextEnemyName", &C::mTextEnemyName),
        Field("mButtonFightObject", &C::mButtonFightObject),
        Field("mFightTimer", &C::mFightTimer),
        Field("mLeftBranchObject", &C::mLeftBranchObject),
        Field("mRightBranchObject", &C::mRightBranchObject),
        engine::Handler("OnClick", &C::OnClick)};
    return table;
}

PkScene::PkScene() = default;
PkScene::~PkScene() = default;

void PkScene::OnDestroy() {
    if (RunningManager* running = RunningManager::Instance()) running->IsPkFight = false;
    PkManager& manager = PkManager::Instance();
    // Cleared only while it still points here, so a scene that registered itself in the meantime
    // keeps its place.
    if (manager.mScene.Get() == this) manager.mScene = nullptr;
}

// The unit templates come into the cache first, so both spawns finish inside the set-up.
void PkScene::Start() {
    // Update steps nothing until the set-up below has run to its end.
    mIsInitFinish = false;
    mPool = std::make_unique<BattleObjectPool>(mBattleRootObject);
    ResourceManager* resources = ResourceManager::Instance();
    // Holds a handle rather than this, because loading may finish after the scene has been
    // destroyed; the handle then tests false and the set-up is dropped.
    const auto finish = [self = engine::Handle<PkScene>(this)] {
        if (!self) return;
        PkScene& scene = *self.Get();
        // The size starts at the default and InitBattle sets the target, so the opening zooms from
        // one to the other.
        scene.mCurCameraOrthographicSize = scene.mDefaultCameraOrthographicSize;
        if (engine::Camera* camera = scene.mBattleCameraControll.Get())
            camera->orthographicSize = scene.mDefaultCameraOrthographicSize;
        PkManager& manager = PkManager::Instance();
        // The manager must know its scene and be initialised before InitBattle, which asks it for
        // the camera size and for both fighters' records.
        manager.mScene = engine::Handle<PkSceneHost>(self.Get());
        manager.Init();
        scene.InitBattle();
        scene.mIsInitFinish = true;
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayBgMusic(BattleScene::kBattleBgm, true, 0.5f);
    };
    if (!resources) return finish();
    StartRoutine(resources->LoadResourcesByLabels({BattleScene::kPreloadLabel}, nullptr, finish));
}

const BattleChapterData* PkScene::GetCurBattleChapterData() const {
    // Points into the scene's own copy, so it is good only until InitPlayerUnit replaces the
    // set-up; null while there is none.
    return mCurBattleChapterData ? &*mCurBattleChapterData : nullptr;
}

void PkScene::InitBattle() {
    mBattleUnitList.clear();
    mTargetCameraOrthographicSize = PkManager::Instance().GetCurCameraOrthographicSize();
    // The player comes first: InitPlayerUnit takes the copy of the set-up that InitEnemyUnit
    // reads.
    InitPlayerUnit();
    InitEnemyUnit();
    mBattleCameraPos = mBattleTargetCameraPos = {0, 0, BattleScene::kCameraZ};
    if (mBattleCamera) mBattleCamera->GetTransform().localPosition = mBattleCameraPos;
    if (TransitionScene* transition = TransitionScene::Instance()) transition->DoMaskOut();
}

// ---- spawning ------------------------------------------------------------------------------------

void PkScene::InitPlayerUnit() {
    mCurBattleChapterData.reset();
    if (const BattleChapterData* data = BattleScene::SceneBattleData()) mCurBattleChapterData = *data;
    if (!mCurBattleChapterData || !mCurBattleChapterData->myMantisInfos ||
        mCurBattleChapterData->myMantisInfos->empty()) {
        Log::Error("擂台缺少我方螳螂");
        return;
    }
    BattleUnitObjectData* data = PkManager::Instance().CreatePlayerData();
    const BattleMantisInfo& info = mCurBattleChapterData->myMantisInfos->front();
    BattleBaseObjectUnit* view = MakeDuellist(data, kMantisKey, kMantisScale, info);
    // Leaving here keeps mPlayerData unassigned, and the HP bars are painted only when both
    // fighters are there.
    if (!view) return;
    PlaceDuellist(*view, *data, true, kMantisTilt);
    // 0 lets the player's base attack strike without a first wait.
    SetCoolDowns(*data, 0);
    mPlayerData = data;
    SetText(mTextPlayerName, info.name);
}

void PkScene::InitEnemyUnit() {
    if (!mCurBattleChapterData || !mCurBattleChapterData->enemyMantisInfos ||
        mCurBattleChapterData->enemyMantisInfos->empty()) {
        Log::Error("擂台缺少敌方");
        return;
    }
    const BattleMantisInfo& info = mCurBattleChapterData->enemyMantisInfos->front();
    // For a boss, name is the key into the enemy table and the shown name comes from the row. Past
    // the check below, a non-null row means a boss, and the rest of the method chooses by it.
    const Static_Enemy_t* row = info.isBoss ? StaticDataInterface::Enemy.GetEnemy(info.name) : nullptr;
    if (info.isBoss && !row) {
        Log::Error("擂台首领不存在：" + info.name);
        return;
    }
    // Created only after the checks, so a failed lookup leaves no record with the manager.
    BattleUnitObjectData* data = PkManager::Instance().CreateEnemyData();
    const std::string key = row ? std::string(BattleScene::kUnitFolder) + row->Mod + ".prefab" : kMantisKey;
    BattleBaseObjectUnit* view = MakeDuellist(data, key, row ? kBossScale : kMantisScale, info);
    if (!view) return;
    if (row) {
        data->mUnitMod = info.name;
        data->mUnitName = row->Name;
        data->mIsBoss = true;
        // A boss waits kBossFirstStrike before its first base attack, where the player starts from
        // 0.
        SetCoolDowns(*data, kBossFirstStrike);
    }
    PlaceDuellist(*view, *data, false, row ? 0 : kMantisTilt);
    mEnemyData = data;
    SetText(mTextEnemyName, row ? row->Name : info.name);
}

// info comes by value: the duel's base attack is written into this copy and the set-up keeps its
// own. Ownership of the view moves into AddBattleUnit, and callers work through the pointer it
// returns. When the pool gives no object, null is returned before any view is made.
BattleBaseObjectUnit* PkScene::MakeDuellist(BattleUnitObjectData* data, const std::string& key, float scale,
                                            BattleMantisInfo info) {
    ObjectPoolData* entry = mPool ? mPool->GetObjectByKeyInPool(key) : nullptr;
    engine::GameObject* object = entry ? entry->mObject.Get() : nullptr;
    if (!object) return nullptr;
    object->SetParent(mBattleRootObject.Get());
    object->GetTransform().localScale = {scale, scale, scale};
    auto view = std::make_unique<BattleBaseObjectUnit>();
    view->Init(data, object, 0);
    view->SetObjectPoolData(entry);
    info.baseAttack = kDuelBaseAttack;
    data->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(info), false);
    return AddBattleUnit(std::move(view));
}

// The two get opposite directions, angle 0 for the player and 180 for the enemy. The record is set
// first, and UpdatePos then brings the view to it.
void PkScene::PlaceDuellist(BattleBaseObjectUnit& view, BattleUnitObjectData& data, bool player, float tilt) {
    data.SetPosWithOutZ(player ? GetPlayerMarkerPos() : GetEnemyMarkerPos());
    data.ChangeDirectionByAngle(player ? 0 : 180);
    view.UpdatePos();
    if (tilt != 0) view.SetRotation(tilt);
    BattleUnitConfig* config = view.mBattleUnitConfig.Get();
    if (!config) return;
    // Gives the drag handler the record it acts on; the press switch and the type picture below
    // are turned off for a duel.
    if (auto* drag =
            dynamic_cast<BattlePositionControllComponent*>(config->mBattlePositionControllComponent.Get()))
        drag->mBattleUnitObjectData = &data;
    if (auto* press = dynamic_cast<UnitPressSwitch*>(config->mBreedMantisComponent.Get()))
        press->mCanControll = false;
    if (UnitCanvasComponent* canvas = config->mUnitCanvasComponent.Get())
        if (canvas->mImageType) canvas->mImageType->GetGameObject()->SetActive(false);
    config->mNeedPaintHp = false;
}

// Attack speed 0 leaves the base attack at its plain 2 s, whatever the mantis.
void PkScene::SetCoolDowns(BattleUnitObjectData& data, float first) {
    data.SetAttribute(AttributeType::AttackSpeed, 0);
    if (BattleSkillData* attack = data.mBaseAttackSkill) {
        attack->mCooldownTime = first;
        attack->mCooldownValue = kBaseAttackCoolDown;
    }
}

// ---- the frame ----------------------------------------------------------------------------------

void PkScene::Update() {
    CustomBehaviour::Update();
    if (!mIsInitFinish) return;
    PkManager& manager = PkManager::Instance();
    const float factor = manager.TimeScale();
    // mTotalTime counts real seconds whatever the speed, but stops with the battle: at a factor of
    // 2 a 0.02 s frame adds 0.02 here and steps the battle by 0.04. At 0 the step still runs, with
    // no time.
    if (factor != 0) manager.mTotalTime += engine::Time::unscaledDeltaTime;
    BattleUpdate(engine::Time::unscaledDeltaTime * factor);
}

void PkScene::BattleUpdate(float time) {
    // While mStaticTime lasts the whole battle stands still, countdown and camera included. The
    // frame that uses it up is skipped too: 0.01 left and a step of 0.02 give 0, and the battle
    // goes on with the next frame.
    if (mStaticTime != 0) {
        mStaticTime = std::max(0.0f, mStaticTime - time);
        return;
    }
    if (mFightTimer != 0) {
        mFightTimer -= time;
        if (mFightTimer <= 0) {
            // A negative rest would pass the != 0 test again next frame, so the timer is set to
            // exactly 0, which means no countdown.
            mFightTimer = 0;
            StartFight();
        }
    }
    PkManager::Instance().BattleUpdate(time);
    UpdateBattleUnits(time);
    CameraUpdate(time);
    UpdateCameraScaleSize(time);
    // Comes last because the bars read HP that the steps above may have changed.
    UpdateBattleMsgPaint(time);
}

void PkScene::CameraUpdate(float time) {
    // The step is speed times battle time, so the camera keeps pace with the battle's speed and
    // rests at a factor of 0.
    BattleStage::StepCamera(mBattleCameraPos, mBattleTargetCameraPos, mBattleCameraSpeed * time,
                            mBattleCamera);
}

void PkScene::UpdateCameraScaleSize(float time) {
    BattleStage::StepZoom(mCurCameraOrthographicSize, mTargetCameraOrthographicSize,
                          BattleScene::kCameraZoomSpeed * time, mBattleCameraControll);
}

void PkScene::UpdateBattleMsgPaint(float /*time*/) {
    if (!mPlayerData || !mEnemyData) return;
    PaintBars(mPlayerData, mImagePlayerHpValue1, mImagePlayerHpValue2);
    PaintBars(mEnemyData, mImageEnemyHpValue1, mImageEnemyHpValue2);
}

void PkScene::PaintBars(const BattleUnitObjectData* data, const engine::Handle<engine::Image>& trail,
                        const engine::Handle<engine::Image>& fill) {
    // With 300 of 1200 HP, fill goes to 0.25 at once, while trail shows the view's mCurPaintHp,
    // 0.5 if that is still 600. Without a view trail keeps its last amount.
    const float max = static_cast<float>(data->GetMaxHp());
    SetFill(fill, SafeMath::Div(static_cast<float>(data->GetCurHp()), max));
    if (const BattleBaseObjectUnit* view = data->GetBattleBaseObjectUnit())
        SetFill(trail, SafeMath::Div(view->mCurPaintHp, max));
}

// ---- controls -----------------------------------------------------------------------------------

// Only the preparation starts a fight: "Fight" during the countdown and the countdown's end would
// otherwise fire every start-of-battle skill and the start effect twice.
void PkScene::StartFight() {
    PkManager& manager = PkManager::Instance();
    // Cleared before the state check, so a press on "Fight" also ends a running countdown.
    mFightTimer = 0;
    if (manager.GetBattleState() != BattleState::BATTLE_START) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(BattleScene::kBattleStartSound, true, 1);
    manager.TriggerBattleStartEvent();
    manager.SetAllPlayerControll(false);
    for (BattleBaseObjectData* record : manager.mBattleObjectList) {
        // Only records of type UNIT are asked for a view; the rest of the list is passed over.
        BattleBaseObjectUnit* view =
            record->BaseType() == BattleBaseObjectType::UNIT ? record->GetBattleBaseObjectUnit() : nullptr;
        if (view && view->mBattleUnitConfig)
            SetFighting(view->mBattleUnitConfig->mBattlePositionControllComponent, true);
    }
    SpawnFightStartEffect();
    if (mButtonFightObject) mButtonFightObject->SetActive(false);
    manager.FinishBattleStart();
}

// A failed effect is dropped and the fight starts without it. TimeFightStart has to run before the
// move into AddBattleUnit, after which effect is empty.
void PkScene::SpawnFightStartEffect() {
    auto effect = std::make_unique<BattleEffectObjectUnit>();
    if (!effect->InitByEffectName("FightStart", 0, 1, 1, false)) return;
    if (BattleBaseObjectData* record = effect->mBaseObjectData) {
        record->SetPos({0, 0, 0});
        record->mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    }
    BattleStage::TimeFightStart(*effect, PkManager::Instance().TimeScale());
    AddBattleUnit(std::move(effect));
}

// "Speed" does nothing in a duel.
void PkScene::OnClick(const std::string& name) {
    Log::Debug("OnClick OnClick OnClick " + name);
    PkManager& manager = PkManager::Instance();
    if (name == "Exit") {
        DialogManager* dialogs = DialogManager::Instance();
        if (!dialogs) return;
        // The answer comes later, so the callback captures nothing and fetches the managers anew
        // when it runs.
        dialogs->AddPopDialog(BattleScene::kExitQuestion, [] {
            MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
            PkManager::Instance().mOutlets.loadScene(Constant::MainScene, std::nullopt, true, {});
        });
    } else if (name == "Fight") {
        StartFight();
    } else if (name == "Skip") {
        SkipClick();
    } else if (name == "Reset") {
        // Without a set-up record: the chapter scene gets none from a duel.
        manager.mOutlets.loadScene(Constant::BattleScene, std::nullopt, false, BattleStage::ResetPreloads());
    } else if (name == "Test") {
        BattleStage::LogRoadTest(*manager.GetMapMsg());
    } else if (name == "Formation") {
        ChangeCameraToFormationPos();
        manager.mOutlets.createDialog(Constant::ChapterMantisDialog, nullptr);
    }
}

void PkScene::ChangeCameraToFormationPos() {
    // Only the target changes; CameraUpdate brings the camera there over the next frames.
    mBattleTargetCameraPos = {0, PkManager::Instance().GetCurMovePos(), mBattleCameraPos.z};
}

void PkScene::SkipClick() {
    // Needs both the test-tool setting and a set-up record, as the result is filled from that
    // record. The dialog is given a win whatever the state of the fight.
    if (!GameSettings::Instance().GM_TOOL_ENBALE || !mCurBattleChapterData) return;
    PkManager::Instance().mOutlets.createDialog(Constant::ChapterEndDialog,
                                                BattleStage::WonResultParameters(*mCurBattleChapterData));
}

void PkScene::Pause() {
    PkManager::Instance().Pause();
}

void PkScene::Resume() {
    PkManager::Instance().Resume();
}

void PkScene::StartBranchShake(bool left, float time, float strength) {
    ShakeBranch(left ? mLeftBranchObject : mRightBranchObject, time, strength);
}

// Earlier branch shakes keep running alongside.
void PkScene::ShakeBranch(const engine::Handle<engine::GameObject>& branch, float time, float strength) {
    engine::GameObject* object = branch.Get();
    if (!object) return;
    engine::Tweens::Shake(object, time, {strength, strength, strength}, BattleStage::kShakeVibrato,
                          BattleStage::kShakeRandomness, false);
}

// ---- the stage ----------------------------------------------------------------------------------

engine::Vector3 PkScene::MarkerPos(const engine::Handle<engine::GameObject>& marker) {
    // A world position, unlike the local boundaries below; without a marker it is a default
    // Vector3.
    return marker ? marker->GetWorldPosition() : engine::Vector3{};
}

float PkScene::GetBattleLeftBoundary() const {
    // Read from the marker on each call, so moving a marker moves the boundary at once. Here and
    // in the three below, 0 can also mean that no marker is bound.
    return BattleStage::LocalX(mBgLeftBoundaryObject);
}
float PkScene::GetBattleRightBoundary() const {
    return BattleStage::LocalX(mBgRightBoundaryObject);
}
float PkScene::GetBattleDownBoundary() const {
    return BattleStage::LocalY(mBgDownBoundaryObject);
}
float PkScene::GetBattleUpBoundary() const {
    return BattleStage::LocalY(mBgUpBoundaryObject);
}

void PkScene::SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) {
    BattleStage::SetFighting(dragHandler, fighting);
}

void PkScene::SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll) {
    BattleStage::SetControll(dragHandler, canControll);
}
