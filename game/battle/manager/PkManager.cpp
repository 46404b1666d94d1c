/*
 * Runs a duel as a small state machine on top of the shared manager core. OpenPkScene loads the
 * scene with its preloads; Init must have run before BattleUpdate does any work. Each frame then
 * waits in the start state, pins the fighters and looks for a loser, or counts down to the result
 * dialog. The scene is reached through the mScene handle, which can be empty, so its uses are
 * guarded. Enemy records are created here and passed to the scene, which adds the units for them.
 */
#include "battle/manager/PkManager.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Resettable.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "model/BattleChapterData.h"
#include "model/RunningManager.h"

namespace {

// The slot is built on first use, so it does not depend on the order of static initialisation
// between source files. Returning a reference lets Instance fill and ResetInstance empty the same
// pointer.
std::unique_ptr<PkManager>& PkInstanceSlot() {
    static std::unique_ptr<PkManager> instance;
    return instance;
}

const std::vector<std::string> kPkFixedSkillAssets = {
    "Common/Data/Skill/Skill_NormalAttack.asset",
    "Common/Data/Skill/Skill_NormalAttack2.asset",
    "Common/Data/Skill/Skill_CommonShoot.asset",
    "Common/Data/Skill/Skill_NormalAttack_1v1.asset",
};

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing key
// and a value of the wrong type look the same to the caller. An id stored as a char pointer, for
// example, does not match std::string.
template <typename T>
const T* ConfigValue(const std::map<std::string, std::any>& config, const std::string& key) {
    const auto it = config.find(key);
    return it == config.end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace

PkManager& PkManager::Instance() {
    auto& slot = PkInstanceSlot();
    if (!slot) {
        // The initialiser of this static runs once per process, so an instance made after
        // ResetInstance does not register the reset a second time.
        static const bool registered = [] {
            engine::RegisterReset([] { PkManager::ResetInstance(); });
            return true;
        }();
        (void)registered;
        slot = std::make_unique<PkManager>();
    }
    return *slot;
}

void PkManager::ResetInstance() {
    PkInstanceSlot().reset();
}

PkManager::PkManager() = default;

PkManager::~PkManager() = default;

std::vector<std::string> PkManager::PkPreloadList() {
    // Works on a copy, because the talent assets are appended to it and the fixed list has to stay
    // as it is for the next call.
    std::vector<std::string> list = kPkFixedSkillAssets;
    AppendTalentSkillAssets(list);
    return list;
}

void PkManager::OpenPkScene(const BattleChapterData& battleData) {
    if (RunningManager* running = RunningManager::Instance()) running->IsPkFight = true;
    const std::vector<std::string> preload = PkPreloadList();
    SceneParameters parameters{{"battleData", battleData}};
    mOutlets.loadScene(Constant::PkScene, std::move(parameters), false, preload);
}

void PkManager::Init() {
    // The chapter manager serves the duel's projectiles, summons, buffs and skill keys, also when
    // no chapter battle has been played yet.
    if (!Bound(Slot::Chapter)) Bind(Slot::Chapter, &BattleManager::Instance());
    ResetForBattle();
    mIsAutoFight = false;
    Bind(Slot::Duel, this);
    // BattleUpdate returns early until this flag is set, so it is raised last, after the reset and
    // both bindings.
    mIsInitFinish = true;
}

void PkManager::BattleUpdate(float time) {
    if (!mIsInitFinish) return;
    if (mBattleState == BattleState::BATTLE_OVER) {
        UpdateOver(time);
    } else if (mBattleState == BattleState::BATTLE_START) {
        UpdateBattleStart(time);
        return;
    } else {
        // Pinning comes before the object step, so any shift from the previous frame is undone
        // before the objects act again.
        PinDuellists();
        // One empty side is enough, and both falling together also ends the duel. The over branch
        // was already passed in this frame, so the result timer starts counting from 0 on the next
        // one.
        if (GetNotDeadBattlePlayerNum() == 0 || GetNotDeadBattleEnemyNum() == 0) {
            MarkBattleOver();
            mBattleOverTimer = 0;
        }
    }
    UpdateObjects(time);
}

// A duellist record the scene has not made yet (its template still loading) is skipped.
void PkManager::PinDuellists() {
    const PkSceneHost* scene = mScene.Get();
    if (!scene) return;
    if (BattleUnitObjectData* player = scene->GetPlayerData())
        player->SetPosWithOutZ(scene->GetPlayerMarkerPos());
    if (BattleUnitObjectData* enemy = scene->GetEnemyData())
        enemy->SetPosWithOutZ(scene->GetEnemyMarkerPos());
}

void PkManager::UpdateOver(float time) {
    mBattleOverTimer += time;
    if (const PkSceneHost* scene = mScene.Get()) {
        const engine::Vector3 slide{0, -kDeadSlideSpeed * time, 0};
        for (BattleUnitObjectData* duellist : {scene->GetPlayerData(), scene->GetEnemyData()})
            if (duellist && duellist->mIsDead) duellist->ChangePosWithOutZ(slide);
    }
    // With frames of 0.5 the timer reads 0.5, 1, 1.5 and 2, so the fourth frame requests the
    // dialog. The large negative value then keeps the timer below the delay for the rest of the
    // duel.
    if (mBattleOverTimer < kResultDelay) return;
    mBattleOverTimer = kResultRequested;
    RequestEndDialog();
}

BattleUnitObjectData* PkManager::CreatePlayerData() {
    return CreateBlankUnit(BattleObjectCampType::PLAYER, -6, -5, false);
}

BattleUnitObjectData* PkManager::CreateEnemyData() {
    return CreateBlankUnit(BattleObjectCampType::ENEMY, 5, 6, false);
}

void PkManager::CreateEnemyUnit() {
    BattleUnitObjectData* unit = CreateEnemyData();
    if (PkSceneHost* scene = mScene.Get()) scene->AddEnemyUnitByData(unit);
}

BattleUnitObjectData* PkManager::CreateEnemyDataByConfig(const std::map<std::string, std::any>& config) {
    const std::string* enemyId = ConfigValue<std::string>(config, "EnemyId");
    const engine::Vector3* position = ConfigValue<engine::Vector3>(config, "Position");
    const PkSceneHost* scene = mScene.Get();
    // Both values and the scene bounds are checked before the record exists, so a failed call adds
    // nothing to the object list and returns null.
    if (!enemyId || !position || !scene) {
        Log::Error("擂台召唤配置不完整");
        return nullptr;
    }
    auto unit = std::make_unique<BattleUnitObjectData>();
    unit->mUnitId = *enemyId;
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = BattleObjectCampType::ENEMY;
    unit->DealAllBattlefielsEffect();
    // Clamping pulls a point outside the stage to its edge: with bounds -5 and 5, an x of 8
    // becomes 5. The left bound must not exceed the right one, nor the lower the upper, as
    // std::clamp requires. The z is kept as given.
    const float x = std::clamp(position->x, scene->GetBattleLeftBoundary(), scene->GetBattleRightBoundary());
    const float y = std::clamp(position->y, scene->GetBattleDownBoundary(), scene->GetBattleUpBoundary());
    unit->SetPos({x, y, position->z});
    return AddObject(std::move(unit));
}

void PkManager::CreateEnemyUnitByConfig(const std::map<std::string, std::any>& config) {
    BattleUnitObjectData* unit = CreateEnemyDataByConfig(config);
    if (!unit) return;
    if (PkSceneHost* scene = mScene.Get()) scene->AddEnemyUnitByData(unit);
}
