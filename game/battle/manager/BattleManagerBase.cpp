/*
 * Keeps the state that battles share: the owned records, the working list of objects, pause,
 * result and start steps. ResetForBattle empties it, AddBattleObjectData takes records in, and
 * UpdateObjects runs the frame. mOwnedObjects keeps a record alive after it has left
 * mBattleObjectList, until the next reset, so raw pointers to records hold for the whole battle.
 * At the end MarkBattleOver settles the result and RequestEndDialog reports it. Scene loads and
 * dialogs go out through mOutlets.
 */
#include "battle/manager/BattleManagerBase.h"

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleHeroObjectData.h"
#include "battle/units/BattlePlayerObjectData.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleViewHooks.h"
#include "battle/units/EventComponent.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SceneHelper.h"
#include "model/BattleChapterData.h"
#include "model/BattleMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/SkillDataObject.h"
#include "tables/StaticDataInterface.h"

namespace {

// The lambdas look up SceneHelper and DialogManager when called, not when the manager is built, so
// the manager can exist before either. Without a scene helper the load is logged as an error and
// dropped.
BattleManagerBase::Outlets RealOutlets() {
    BattleManagerBase::Outlets outlets;
    outlets.loadScene = [](const std::string& scene,
                           std::optional<BattleManagerBase::SceneParameters> parameters, bool autoHideMask,
                           const std::vector<std::string>& preload) {
        SceneHelper* helper = SceneHelper::Instance();
        if (!helper) {
            Log::Error("场景加载失败:" + scene);
            return;
        }
        helper->LoadSceneAsync(scene, std::move(parameters), autoHideMask, preload, nullptr);
    };
    outlets.createDialog = [](const std::string& dialog, DialogParametersPtr parameters) {
        if (DialogManager* manager = DialogManager::Instance())
            manager->CreateDialog(dialog, std::move(parameters));
    };
    return outlets;
}

struct CameraRow {
    const char* key;
    BattleManagerBase::ChapterCamera camera;
};
// The key is a chapter's BattleGrids text, matched whole: "4;3" gives {9, -7}, and a text with no
// row gives no camera.
constexpr CameraRow kCameraTable[] = {
    {"2;2", {7, -5}}, {"4;2", {7, -5}}, {"4;3", {9, -7}}, {"4;4", {12, -9}}, {"6;4", {12, -9}},
};

}  // namespace

BattleUnitConfig* BattleManagerBase::ViewConfig(const BattleBaseObjectData& data) {
    const BattleBaseObjectUnit* view = data.GetBattleBaseObjectUnit();
    if (!view || !view->mObj) return nullptr;
    return view->mBattleUnitConfig.Get();
}

BattleManagerBase::BattleManagerBase() : mOutlets(RealOutlets()) {}

BattleManagerBase::~BattleManagerBase() = default;

// Run this before a battle's first record is added, as it drops the records and restarts the keys
// at 1. mIsInitFinish goes back to false, so the caller has to set it again afterwards.
void BattleManagerBase::ResetForBattle() {
    mDpsParameters.clear();
    mTotalTime = 0;
    mIsPause = false;
    mIsNeedResume = false;
    mIsGameOver = false;
    mIsInitFinish = false;
    mAlreadyRebirthNum = 0;
    mTreasureMoney = 0;
    mTimeScale = 1;
    mBattleState = BattleState::BATTLE_START;
    mBattlefieldExecutionList.clear();
    mBattlefieldSkillList.clear();
    mBattlefieldEffectDataList.clear();
    mBattleWaveDataList.clear();
    mBattleObjectList.clear();
    // The records of the previous battle go with it; nothing of it is reachable any more except
    // through the boss link, which the scene sets again.
    mBossData = nullptr;
    mOwnedObjects.clear();
    ClearCampUnitLists();
    uniqueObjectKey = 1;
    uniqueSkillKey = 1;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
    mIsGameFinish = false;
    mWaitAutoDrawTime = 0;
    mMapMsg.Init();
    mMapMsg.ResetMapNode();
    SeedRandom(mBattleSeed);
}

// Takes ownership and hands back a raw pointer, which stays good because growing the vector moves
// the unique_ptr, not the record. Keys count up in the order of adding: 1 for the first record
// after a reset, then 2. Other methods tell objects apart by this key.
BattleBaseObjectData* BattleManagerBase::AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) {
    BattleBaseObjectData* raw = data.get();
    raw->mUniqueKey = uniqueObjectKey;
    mOwnedObjects.push_back(std::move(data));
    mBattleObjectList.push_back(raw);
    TrackCampUnit(raw);
    uniqueObjectKey += 1;
    return raw;
}

// Removal waits until the loop is over, so it cannot shift an index while objects update. The
// depth order comes last and works without the removed objects.
void BattleManagerBase::UpdateObjects(float time) {
    UpdateBattlefieldExecutionList(time);
    // Objects appended during the pass get their first update in it: the size is read each time.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i) mBattleObjectList[i]->BattleUpdate(time);
    RemoveInactiveObjects();
    BattleHierarchyUpdate(time);
}

void BattleManagerBase::RemoveInactiveObjects() {
    // One order-keeping compaction; records stay owned, so pointers to them stay valid.
    const auto removed = [](BattleBaseObjectData* object) {
        if (object->mIsActive) return false;
        const BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(object);
        // Units with mIsPlayer stay listed even when inactive; other inactive objects go.
        return !(unit && unit->mIsPlayer);
    };
    std::erase_if(mBattleObjectList, removed);
    // The camp lists use the same test, so they stay in step with the main list.
    CompactCampUnitLists(removed);
}

void BattleManagerBase::MarkBattleOver() {
    const int enemies = GetNotDeadBattleEnemyNum();
    mBattleState = BattleState::BATTLE_OVER;
    // The enemy count alone decides: if both sides are wiped out in the same frame, enemies is 0
    // and the result is 1, a win.
    mBattleResult = enemies == 0 ? 1 : 0;
    mIsGameOver = true;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
    BattleSceneHost* host = GetSceneHost();
    ForEachObject([host](BattleBaseObjectData& object) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(&object);
        if (!unit || !host || !unit->mBattleBaseObjectUnit) return;
        BattleUnitConfig* config = unit->mBattleBaseObjectUnit->mBattleUnitConfig.Get();
        if (config) host->SetFighting(config->mBattlePositionControllComponent, false);
    });
}

// Call it after MarkBattleOver, as isWin comes from mBattleResult. The values are held as
// std::any, so a reader must ask for the exact stored type, such as bool for isWin. Without a
// scene or its battle data the dialog is still requested, with chapterID 0 and type Level.
void BattleManagerBase::RequestEndDialog() {
    auto parameters = std::make_shared<std::map<std::string, std::any>>();
    (*parameters)["isWin"] = mBattleResult == 1;
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    // No owned mantis: the absent id.
    (*parameters)["mantisUid"] = owned.empty() ? int64_t{-1} : owned.begin()->first;
    const BattleSceneHost* host = GetSceneHost();
    const BattleChapterData* setUp = host ? host->GetCurBattleChapterData() : nullptr;
    if (!setUp) Log::Warning("战斗结束时没有战斗数据，按关卡0结算");
    (*parameters)["chapterID"] = setUp ? setUp->chapterID : 0;
    (*parameters)["battleType"] = setUp ? setUp->battleType : BattleType::Level;
    mOutlets.createDialog(Constant::ChapterEndDialog, parameters);
}

// Steps 1 to 3 last at least 0.1 each. With frames of 0.04 the timer reads 0.04, 0.08, 0.12, so
// the third frame moves on one step and the timer restarts at 0; the excess 0.02 is not carried
// over. One call advances one step at most, however long the frame. At step 4 the method does
// nothing more.
void BattleManagerBase::UpdateBattleStart(float time) {
    if (mBattleStartState < 1 || mBattleStartState > 3) return;
    mBattleStartTimer += time;
    if (mBattleStartTimer < 0.1f) return;
    if (mBattleStartState < 3) mBattleStartTimer = 0;
    mBattleStartState += 1;
}

void BattleManagerBase::TriggerBattleStartEvent() {
    // The loop goes by index and reads the size each time, so objects a handler appends are
    // visited too. Each unit gets its own TriggerData, so nothing written to it reaches the next
    // unit.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i) {
        BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(mBattleObjectList[i]);
        if (!unit || !unit->mIsActive) continue;
        TriggerData data;
        data.Init();
        unit->mEventComponent->TriggerEvent(EventTriggerBaseType::BattleStart, data);
    }
}

void BattleManagerBase::UpdateBattlefieldExecutionList(float time) {
    for (size_t i = 0; i < mBattlefieldExecutionList.size(); ++i)
        mBattlefieldExecutionList[i]->BattleUpdate(time);
}

void BattleManagerBase::BattleHierarchyUpdate(float /*time*/) {
    UpdateDepthOrder();
}

// A player unit must be active and not dead to count, while GetNotDeadBattleEnemyNum looks at
// mIsDead alone.
int BattleManagerBase::GetNotDeadBattlePlayerNum() const {
    int count = 0;
    ForEachObject([&count](BattleBaseObjectData& object) {
        const BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(&object);
        if (unit && unit->mCampType == BattleObjectCampType::PLAYER && unit->mIsActive && !unit->mIsDead)
            ++count;
    });
    return count;
}

int BattleManagerBase::GetNotDeadBattleEnemyNum() const {
    int count = 0;
    ForEachObject([&count](BattleBaseObjectData& object) {
        const BattleUnitObjectData* unit = BattleUnitObjectData::AsUnit(&object);
        if (unit && unit->mCampType == BattleObjectCampType::ENEMY && !unit->mIsDead) ++count;
    });
    return count;
}

// 1 is a win, 0 a loss and -1 undecided. Enemies are tested first, so an empty field gives 1, in
// line with MarkBattleOver.
int BattleManagerBase::CheckBattleOver() const {
    if (GetNotDeadBattleEnemyNum() == 0) return 1;
    if (GetNotDeadBattlePlayerNum() == 0) return 0;
    return -1;
}

// A second Pause must not save the scale again: it is 0 by then, and Resume would bring back 0.
// With a scale of 2, Pause saves 2 and sets 0, a repeated Pause leaves both alone, and a single
// Resume returns to 2, since pauses are not counted.
void BattleManagerBase::Pause() {
    if (mIsPause) {
        mIsNeedResume = false;
        return;
    }
    mIsPause = true;
    mPauseTimeScale = mTimeScale;
    mTimeScale = 0;
}

void BattleManagerBase::Resume() {
    mIsPause = false;
    mTimeScale = mPauseTimeScale;
}

// The rate is separate from the mTimeScale that Pause and Resume change, so a pause does not lose
// it.
void BattleManagerBase::OpenAutoFight() {
    mIsAutoFight = true;
    mWaitAutoDrawTime = 0;
    mBattleTimeRate = 1.2f;
}

void BattleManagerBase::CloseAutoFight() {
    mIsAutoFight = false;
    mBattleTimeRate = 1;
}

void BattleManagerBase::InitBattleStart() {
    mBattleState = BattleState::BATTLE_START;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
}

// Sets the flag and pauses the scene only; the battle state and result are left alone and no
// dialog is requested.
void BattleManagerBase::GameOver() {
    mIsGameOver = true;
    if (BattleSceneHost* host = GetSceneHost()) host->PauseScene();
}

void BattleManagerBase::ShowDamage(BattleUnitObjectData& target, int damage, bool isCrit) {
    if (const auto& showDamage = BattleViewHooks::Instance().showDamage)
        showDamage(target.GetBattleBaseObjectUnit(), damage, isCrit);
}

// A new name starts at 0, so adding 5 and then 7 leaves 12. An empty name is ignored.
void BattleManagerBase::AddDpsParameter(const std::string& name, int num) {
    if (name.empty()) return;
    mDpsParameters[name] += num;
}

void BattleManagerBase::HideAllUnit(const BattleBaseObjectData* notData) {
    ForEachObject([notData](BattleBaseObjectData& object) {
        // Without notData nothing is spared, and each object that has a view is hidden.
        if (notData && object.mUniqueKey == notData->mUniqueKey) return;
        if (object.mBattleBaseObjectUnit) object.mBattleBaseObjectUnit->Hide();
    });
}

void BattleManagerBase::CancelHideAllUnit() {
    ForEachObject([](BattleBaseObjectData& object) {
        if (object.mBattleBaseObjectUnit) object.mBattleBaseObjectUnit->Display();
    });
}

void BattleManagerBase::KillAllEnemy() {
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::ENEMY)) unit->Dead();
}

void BattleManagerBase::SetAllUnitEnterStaticStateExceptPlayer() {
    ForEachObject([](BattleBaseObjectData& object) {
        // Both tests must hold, so objects of the player's camp that are not units are frozen too.
        const bool playerUnit = object.mCampType == BattleObjectCampType::PLAYER &&
                                object.mBaseType == BattleBaseObjectType::UNIT;
        if (!playerUnit) object.EnterStaticState();
    });
}

// Goes by camp alone, so PLAYER freezes the player's own units as well.
void BattleManagerBase::SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType) {
    ForEachObject([cType](BattleBaseObjectData& object) {
        if (object.mCampType == cType) object.EnterStaticState();
    });
}

void BattleManagerBase::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target) {
    ForEachObject([target](BattleBaseObjectData& object) {
        if (!target || object.mUniqueKey != target->mUniqueKey) object.EnterStaticState();
    });
}

void BattleManagerBase::SetUnitEnterStaticState(BattleUnitObjectData* unit) {
    if (unit) unit->EnterStaticState();
}

void BattleManagerBase::SetAllUnitCancelStaticState() {
    ForEachObject([](BattleBaseObjectData& object) { object.CancelStaticState(); });
}

void BattleManagerBase::SetTargetCampUnitCancelStaticState(BattleObjectCampType cType) {
    ForEachObject([cType](BattleBaseObjectData& object) {
        if (object.mCampType == cType) object.CancelStaticState();
    });
}

// Init runs first, so the kind and camp written after it stand, and the camp is known before the
// battlefield effects are dealt. x is drawn before y in statements of their own; swapping them
// changes the positions a given seed produces.
BattleUnitObjectData* BattleManagerBase::CreateBlankUnit(BattleObjectCampType camp, float minY, float maxY,
                                                         bool withBattlefieldEffects) {
    auto unit = std::make_unique<BattleUnitObjectData>();
    unit->mUnitId = "gou" + std::to_string(RandomRange(1, 3));
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = camp;
    if (withBattlefieldEffects) unit->DealAllBattlefielsEffect();
    const float x = RandomRange(-4.0f, 4.0f);
    const float y = RandomRange(minY, maxY);
    unit->SetPos({x, y, 0});
    return AddObject(std::move(unit));
}

BattleUnitObjectData* BattleManagerBase::InitBattleHeroData() {
    auto hero = std::make_unique<BattleHeroObjectData>();
    hero->Init();
    hero->mBaseType = BattleBaseObjectType::UNIT;
    hero->mCampType = BattleObjectCampType::PLAYER;
    hero->SetPos({0, 0, 0});
    return AddObject(std::move(hero));
}

// Units are switched off and their views flagged; nothing is erased here, so pointers to the
// records stay valid.
void BattleManagerBase::ClearAllPlayer() {
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::PLAYER)) {
        unit->mIsActive = false;
        if (unit->mBattleBaseObjectUnit) unit->mBattleBaseObjectUnit->mNeedDestroy = true;
    }
}

// The search does not stop at a match, so if several active units claim the cell, the last one in
// the camp list is returned. Units without a BattleMantisInfo are passed over, and null means that
// no unit matched.
BattleUnitObjectData* BattleManagerBase::GetPlayerDataByFormationPos(int px, int py) const {
    BattleUnitObjectData* found = nullptr;
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::PLAYER)) {
        const BattleMantisInfo* info = unit->mBattleMantisInfo.get();
        if (unit->IsActive() && info && info->px == px && info->py == py) found = unit;
    }
    return found;
}

// Works through the scene, so it does nothing without one. Objects whose view, view object or
// config is absent are skipped, as ViewConfig gives null for them.
void BattleManagerBase::SetAllPlayerControll(bool key) const {
    BattleSceneHost* host = GetSceneHost();
    if (!host) return;
    for (BattleBaseObjectData* object : mBattleObjectList) {
        if (object->CampType() != BattleObjectCampType::PLAYER) continue;
        if (const BattleUnitConfig* config = ViewConfig(*object))
            host->SetControll(config->mBattlePositionControllComponent, key);
    }
}

// The chapter is the one set in UserModel, not the one in the scene's battle data. An unknown
// chapter and a grid without a row both give nullopt, which GetCurMovePos turns into 0.
std::optional<BattleManagerBase::ChapterCamera> BattleManagerBase::CurrentChapterCamera() {
    const auto* chapter = StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
    if (!chapter) return std::nullopt;
    for (const CameraRow& row : kCameraTable)
        if (chapter->BattleGrids == row.key) return row.camera;
    return std::nullopt;
}

float BattleManagerBase::GetCurMovePos() const {
    const auto camera = CurrentChapterCamera();
    return camera ? camera->movePos : 0;
}

// An empty SkillConfig and "0" both mean no skill to load. Paths go behind what the list already
// holds, and a skill shared by two talents is listed twice.
void BattleManagerBase::AppendTalentSkillAssets(std::vector<std::string>& list) {
    for (const auto* talent : StaticDataInterface::Talent.GetAllTalent()) {
        if (talent->SkillConfig.empty() || talent->SkillConfig == "0") continue;
        list.push_back(Vorn::Combat::SkillDataObject::AssetPath(talent->SkillConfig));
    }
}
