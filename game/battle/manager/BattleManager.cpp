#include "battle/manager/BattleManager.h"

#include <cmath>

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleHeroObjectData.h"
#include "battle/units/BattlePlayerObjectData.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/EventComponent.h"
#include "battle/units/SkillDataObject.h"
#include "engine/core/Resettable.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SceneHelper.h"
#include "model/BattleChapterData.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

std::unique_ptr<BattleManager>& InstanceSlot() {
    static std::unique_ptr<BattleManager> instance;
    return instance;
}

BattleUnitObjectData* AsUnit(BattleBaseObjectData& object) {
    if (object.mBaseType != BattleBaseObjectType::UNIT) return nullptr;
    return static_cast<BattleUnitObjectData*>(&object);
}

BattleManager::Outlets RealOutlets() {
    BattleManager::Outlets outlets;
    outlets.loadScene = [](const std::string& scene, std::optional<BattleManager::SceneParameters> parameters,
                           bool autoHideMask, const std::vector<std::string>& preload) {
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

// The skills every chapter battle preloads: the base attacks a set-up can name and the ace skill.
const std::vector<std::string> kFixedSkillIds = {
    "NormalAttack",  "NormalAttack_Ball", "NormalAttack_Gun", "NormalAttack_Monkey",
    "NormalAttack2", "CommonShoot",       "CommonShoot8",     "CommonShoot9",
    "CommonShoot10", "NormalAttack4",     "SuperSkill1",
};

}  // namespace

BattleManager& BattleManager::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        static const bool registered = [] {
            engine::RegisterReset([] { BattleManager::ResetInstance(); });
            return true;
        }();
        (void)registered;
        slot = std::make_unique<BattleManager>();
    }
    return *slot;
}

void BattleManager::ResetInstance() {
    InstanceSlot().reset();
}

BattleManager::BattleManager() : mOutlets(RealOutlets()) {}

BattleManager::~BattleManager() = default;

void BattleManager::Init() {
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
    Bind(Slot::Chapter, this);
    mIsInitFinish = true;
}

BattleBaseObjectData* BattleManager::AddBattleObjectData(std::unique_ptr<BattleBaseObjectData> data) {
    BattleBaseObjectData* raw = data.get();
    raw->mUniqueKey = uniqueObjectKey;
    mOwnedObjects.push_back(std::move(data));
    mBattleObjectList.push_back(raw);
    TrackCampUnit(raw);
    uniqueObjectKey += 1;
    return raw;
}

void BattleManager::BattleUpdate(float time) {
    if (!mIsInitFinish) return;
    if (mBattleState == BattleState::BATTLE_START) {
        UpdateBattleStart(time);
        return;
    }
    if (mBattleState != BattleState::BATTLE_OVER &&
        (GetNotDeadBattlePlayerNum() == 0 || GetNotDeadBattleEnemyNum() == 0))
        EndBattle();
    UpdateBattlefieldExecutionList(time);
    // Objects appended during the pass get their first update in it: the size is read each time.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i) mBattleObjectList[i]->BattleUpdate(time);
    RemoveInactiveObjects();
    BattleHierarchyUpdate(time);
    UpdateMapMsg(time);
}

void BattleManager::RemoveInactiveObjects() {
    // One order-keeping compaction; records stay owned, so pointers to them stay valid.
    const auto removed = [](BattleBaseObjectData* object) {
        if (object->mIsActive) return false;
        const BattleUnitObjectData* unit = AsUnit(*object);
        return !(unit && unit->mIsPlayer);
    };
    std::erase_if(mBattleObjectList, removed);
    CompactCampUnitLists(removed);
}

void BattleManager::EndBattle() {
    const int enemies = GetNotDeadBattleEnemyNum();
    mBattleState = BattleState::BATTLE_OVER;
    mBattleResult = enemies == 0 ? 1 : 0;
    mIsGameOver = true;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
    BattleSceneHost* host = mScene.Get();
    ForEachObject([host](BattleBaseObjectData& object) {
        BattleUnitObjectData* unit = AsUnit(object);
        if (!unit || !host || !unit->mBattleBaseObjectUnit) return;
        BattleUnitConfig* config = unit->mBattleBaseObjectUnit->mBattleUnitConfig.Get();
        if (config) host->SetFighting(config->mBattlePositionControllComponent, false);
    });
    auto parameters = std::make_shared<std::map<std::string, std::any>>();
    (*parameters)["isWin"] = mBattleResult == 1;
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    // No owned mantis: the absent id.
    (*parameters)["mantisUid"] = owned.empty() ? int64_t{-1} : owned.begin()->first;
    const BattleChapterData* setUp = host ? host->GetCurBattleChapterData() : nullptr;
    if (!setUp) Log::Warning("战斗结束时没有战斗数据，按关卡0结算");
    (*parameters)["chapterID"] = setUp ? setUp->chapterID : 0;
    (*parameters)["battleType"] = setUp ? setUp->battleType : BattleType::Level;
    mOutlets.createDialog(Constant::ChapterEndDialog, parameters);
}

void BattleManager::UpdateBattleStart(float time) {
    if (mBattleStartState < 1 || mBattleStartState > 3) return;
    mBattleStartTimer += time;
    if (mBattleStartTimer < 0.1f) return;
    if (mBattleStartState < 3) mBattleStartTimer = 0;
    mBattleStartState += 1;
}

void BattleManager::TriggerBattleStartEvent() {
    for (size_t i = 0; i < mBattleObjectList.size(); ++i) {
        BattleUnitObjectData* unit = AsUnit(*mBattleObjectList[i]);
        if (!unit || !unit->mIsActive) continue;
        TriggerData data;
        data.Init();
        unit->mEventComponent->TriggerEvent(EventTriggerBaseType::BattleStart, data);
    }
}

void BattleManager::UpdateBattlefieldExecutionList(float time) {
    for (size_t i = 0; i < mBattlefieldExecutionList.size(); ++i)
        mBattlefieldExecutionList[i]->BattleUpdate(time);
}

void BattleManager::BattleHierarchyUpdate(float /*time*/) {
    UpdateDepthOrder();
}

void BattleManager::UpdateMapMsg(float /*time*/) {
    mMapMsg.ResetMapNode();
    for (size_t i = mBattleObjectList.size(); i-- > 0;) {
        const BattleUnitObjectData* unit = AsUnit(*mBattleObjectList[i]);
        if (!unit || !unit->mIsActive) continue;
        mMapMsg.ChangeMapNodeSign(unit->GetCurMapNodePos(), MapSign::BAN);
        mMapMsg.ChangeMapNodeSign(unit->GetTarMapNodePos(), MapSign::BAN);
    }
}

int BattleManager::GetNotDeadBattlePlayerNum() const {
    int count = 0;
    ForEachObject([&count](BattleBaseObjectData& object) {
        const BattleUnitObjectData* unit = AsUnit(object);
        if (unit && unit->mCampType == BattleObjectCampType::PLAYER && unit->mIsActive && !unit->mIsDead)
            ++count;
    });
    return count;
}

int BattleManager::GetNotDeadBattleEnemyNum() const {
    int count = 0;
    ForEachObject([&count](BattleBaseObjectData& object) {
        const BattleUnitObjectData* unit = AsUnit(object);
        if (unit && unit->mCampType == BattleObjectCampType::ENEMY && !unit->mIsDead) ++count;
    });
    return count;
}

int BattleManager::CheckBattleOver() const {
    if (GetNotDeadBattleEnemyNum() == 0) return 1;
    if (GetNotDeadBattlePlayerNum() == 0) return 0;
    return -1;
}

void BattleManager::Pause() {
    if (mIsPause) {
        mIsNeedResume = false;
        return;
    }
    mIsPause = true;
    mPauseTimeScale = mTimeScale;
    mTimeScale = 0;
}

void BattleManager::Resume() {
    mIsPause = false;
    mTimeScale = mPauseTimeScale;
}

void BattleManager::OpenAutoFight() {
    mIsAutoFight = true;
    mWaitAutoDrawTime = 0;
    mBattleTimeRate = 1.2f;
}

void BattleManager::CloseAutoFight() {
    mIsAutoFight = false;
    mBattleTimeRate = 1;
}

void BattleManager::InitBattleStart() {
    mBattleState = BattleState::BATTLE_START;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
}

void BattleManager::GameOver() {
    mIsGameOver = true;
    if (BattleSceneHost* host = mScene.Get()) host->PauseScene();
}

void BattleManager::AddDpsParameter(const std::string& name, int num) {
    if (name.empty()) return;
    mDpsParameters[name] += num;
}

void BattleManager::HideAllUnit(const BattleBaseObjectData* notData) {
    ForEachObject([notData](BattleBaseObjectData& object) {
        if (notData && object.mUniqueKey == notData->mUniqueKey) return;
        if (object.mBattleBaseObjectUnit) object.mBattleBaseObjectUnit->Hide();
    });
}

void BattleManager::CancelHideAllUnit() {
    ForEachObject([](BattleBaseObjectData& object) {
        if (object.mBattleBaseObjectUnit) object.mBattleBaseObjectUnit->Display();
    });
}

void BattleManager::KillAllEnemy() {
    for (BattleUnitObjectData* unit : GetAppointCampUnitList(BattleObjectCampType::ENEMY)) unit->Dead();
}

void BattleManager::SetAllUnitEnterStaticStateExceptPlayer() {
    ForEachObject([](BattleBaseObjectData& object) {
        const bool playerUnit = object.mCampType == BattleObjectCampType::PLAYER &&
                                object.mBaseType == BattleBaseObjectType::UNIT;
        if (!playerUnit) object.EnterStaticState();
    });
}

void BattleManager::SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType) {
    ForEachObject([cType](BattleBaseObjectData& object) {
        if (object.mCampType == cType) object.EnterStaticState();
    });
}

void BattleManager::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target) {
    ForEachObject([target](BattleBaseObjectData& object) {
        if (!target || object.mUniqueKey != target->mUniqueKey) object.EnterStaticState();
    });
}

void BattleManager::SetUnitEnterStaticState(BattleUnitObjectData* unit) {
    if (unit) unit->EnterStaticState();
}

void BattleManager::SetAllUnitCancelStaticState() {
    ForEachObject([](BattleBaseObjectData& object) { object.CancelStaticState(); });
}

void BattleManager::SetTargetCampUnitCancelStaticState(BattleObjectCampType cType) {
    ForEachObject([cType](BattleBaseObjectData& object) {
        if (object.mCampType == cType) object.CancelStaticState();
    });
}

const std::vector<std::string>& BattleManager::FixedSkillIds() {
    return kFixedSkillIds;
}

std::vector<std::string> BattleManager::BattlePreloadList() {
    std::vector<std::string> list;
    for (const std::string& id : kFixedSkillIds) list.push_back(Vorn::Combat::SkillDataObject::AssetPath(id));
    for (const auto* talent : StaticDataInterface::Talent.GetAllTalent()) {
        if (talent->SkillConfig.empty() || talent->SkillConfig == "0") continue;
        list.push_back(Vorn::Combat::SkillDataObject::AssetPath(talent->SkillConfig));
    }
    return list;
}

void BattleManager::OpenBattleScene(const BattleChapterData& battleData) {
    if (RunningManager* running = RunningManager::Instance()) running->IsPkFight = false;
    const std::vector<std::string> preload = BattlePreloadList();
    SceneParameters parameters{{"battleData", battleData}};
    mOutlets.loadScene(Constant::BattleScene, std::move(parameters), false, preload);
}
