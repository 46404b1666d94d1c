/*
 * Drives a chapter battle frame by frame on top of the shared core. Init must run first: until it
 * has reset the state and bound the manager as the chapter world, BattleUpdate does nothing. In
 * the start state a frame only advances the start steps; after that it tests for the end, updates
 * the objects and rebuilds the path map.
 */
#include "battle/manager/BattleManager.h"

#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Resettable.h"
#include "framework/Constant.h"
#include "model/BattleChapterData.h"
#include "model/RunningManager.h"
#include "skill_assets/ChapterFixedSkills.h"
#include "skill_assets/SkillDataObject.h"

namespace {

std::unique_ptr<BattleManager>& InstanceSlot() {
    static std::unique_ptr<BattleManager> instance;
    return instance;
}

}  // namespace

BattleManager& BattleManager::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        // The static runs the registration once, so an instance made again after ResetInstance
        // adds no second hook.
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

BattleManager::BattleManager() = default;

BattleManager::~BattleManager() = default;

void BattleManager::Init() {
    ResetForBattle();
    Bind(Slot::Chapter, this);
    // Set last, since ResetForBattle clears the flag.
    mIsInitFinish = true;
}

void BattleManager::BattleUpdate(float time) {
    if (!mIsInitFinish) return;
    if (mBattleState == BattleState::BATTLE_START) {
        UpdateBattleStart(time);
        return;
    }
    // The end is tested before the objects update, so a death in UpdateObjects is noticed one
    // frame later. MarkBattleOver changes the state, so the next frame does not ask for the dialog
    // again; the objects go on updating.
    if (mBattleState != BattleState::BATTLE_OVER &&
        (GetNotDeadBattlePlayerNum() == 0 || GetNotDeadBattleEnemyNum() == 0)) {
        MarkBattleOver();
        RequestEndDialog();
    }
    UpdateObjects(time);
    UpdateMapMsg(time);
}

void BattleManager::UpdateMapMsg(float /*time*/) {
    // The marks are cleared first, so a node is free again once no active unit stands on it or
    // heads for it.
    mMapMsg.ResetMapNode();
    for (size_t i = mBattleObjectList.size(); i-- > 0;) {
        BattleBaseObjectData& object = *mBattleObjectList[i];
        if (object.mBaseType != BattleBaseObjectType::UNIT) continue;
        const auto& unit = static_cast<const BattleUnitObjectData&>(object);
        if (!unit.mIsActive) continue;
        mMapMsg.ChangeMapNodeSign(unit.GetCurMapNodePos(), MapSign::BAN);
        mMapMsg.ChangeMapNodeSign(unit.GetTarMapNodePos(), MapSign::BAN);
    }
}

const std::vector<std::string>& BattleManager::FixedSkillIds() {
    return kChapterFixedSkillIds;
}

std::vector<std::string> BattleManager::BattlePreloadList() {
    std::vector<std::string> list;
    for (const std::string& id : kChapterFixedSkillIds)
        list.push_back(Vorn::Combat::SkillDataObject::AssetPath(id));
    AppendTalentSkillAssets(list);
    return list;
}

void BattleManager::OpenBattleScene(const BattleChapterData& battleData) {
    if (RunningManager* running = RunningManager::Instance()) running->IsPkFight = false;
    const std::vector<std::string> preload = BattlePreloadList();
    SceneParameters parameters{{"battleData", battleData}};
    mOutlets.loadScene(Constant::BattleScene, std::move(parameters), false, preload);
}
