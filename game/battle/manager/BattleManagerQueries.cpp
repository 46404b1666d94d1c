// The chapter battle manager's unit creation, summons, formation cells and camera size.
#include <any>

#include "battle/manager/BattleManager.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleViewHooks.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "model/BattleMantisInfo.h"
#include "model/MantisAttributes.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

// Hands back a pointer into the map, so it lives only as long as the config. It is null both for
// an absent key and for a value of another type, because any_cast on a pointer answers null
// instead of throwing. The type must match exactly: a double under the key reads as missing when T
// is float.
template <typename T>
const T* Get(const std::map<std::string, std::any>& config, const std::string& key) {
    const auto it = config.find(key);
    return it == config.end() ? nullptr : std::any_cast<T>(&it->second);
}

// A wave enemy's values: its enemy row's, hp and attack at the chapter's scale.
void SetWaveEnemyValues(BattleMantisInfo& info, const Static_Enemy_t& row, float scale) {
    // With a scale of 1.5 a row HP of 200 becomes 300, while the two speeds below are taken from
    // the row unscaled.
    info.attributes[MantisAttributes::MaxHp] = scale * static_cast<float>(row.HP);
    info.attributes[MantisAttributes::Attack] = scale * static_cast<float>(row.ATK);
    info.attributes[MantisAttributes::MoveSpeed] = static_cast<float>(row.MSPD);
    info.attributes[MantisAttributes::AttackSpeed] = static_cast<float>(row.ASPD);
}

}  // namespace

// Players start in the strip y -6 to -5 and enemies in its mirror, 5 to 6. CreateBlankUnit picks
// the point and lists the record; no view is requested here.
BattleUnitObjectData* BattleManager::CreatePlayerData() {
    return CreateBlankUnit(BattleObjectCampType::PLAYER, -6, -5, true);
}

BattleUnitObjectData* BattleManager::CreateEnemyData() {
    return CreateBlankUnit(BattleObjectCampType::ENEMY, 5, 6, true);
}

// Serves two callers: a wave spawn takes its values from the enemy row, a summon takes camp, cell
// and attributes from its creator. Every check comes before the record is made, so a null result
// leaves the battle unchanged.
BattleUnitObjectData* BattleManager::CreateEnemyDataByConfig(const std::map<std::string, std::any>& config) {
    BattleUnitObjectData* const* creatorSlot = Get<BattleUnitObjectData*>(config, "Creater");
    const std::string* enemyId = Get<std::string>(config, "EnemyId");
    const engine::Vector3* position = Get<engine::Vector3>(config, "Position");
    // A wave's spawn names no creator; a summon must name a living one.
    const bool waveSpawn = !config.contains("Creater");
    // A "Creater" entry that holds null or another type leaves this null while waveSpawn is false,
    // so the check below refuses the config instead of treating it as a wave enemy.
    BattleUnitObjectData* creator = creatorSlot ? *creatorSlot : nullptr;
    if ((!creator && !waveSpawn) || !enemyId || !position) {
        Log::Error("召唤配置不完整");
        return nullptr;
    }
    // Without its row the unit would have no model and no values: an invisible enemy that still
    // counts towards the enemy side.
    const auto* row = StaticDataInterface::Enemy.GetEnemy(*enemyId);
    if (!row) {
        Log::Error("召唤的敌人不存在：" + *enemyId);
        return nullptr;
    }
    auto unit = std::make_unique<BattleUnitObjectData>();
    unit->mUnitId = *enemyId;
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = creator ? creator->mCampType : BattleObjectCampType::ENEMY;
    // The camp has to be set before this call, since per-unit battlefield effects go by camp.
    unit->DealAllBattlefielsEffect();
    auto info = std::make_shared<BattleMantisInfo>();
    // A creator without info leaves the summon with the defaults of a fresh BattleMantisInfo; the
    // row's HP and ATK are not used for a summon in either case.
    if (creator && creator->mBattleMantisInfo) {
        info->px = creator->mBattleMantisInfo->px;
        info->py = creator->mBattleMantisInfo->py;
        info->attributes = creator->mBattleMantisInfo->attributes;
    }
    if (!creator) {
        // A scale that is absent or not a float counts as 1.
        const float* scale = Get<float>(config, "ChapterValueScale");
        SetWaveEnemyValues(*info, *row, scale ? *scale : 1.0f);
    }
    info->isBoss = true;
    info->baseAttack = "NormalAttack";
    unit->mBattleMantisInfo = std::move(info);
    unit->mUnitMod = row->Mod;
    unit->SetPos(*position);
    return AddObject(std::move(unit));
}

// The entry the wave executions reach through BattleWorld. The record is made first and the view
// second; with no scene host the record stays and no view is requested.
void BattleManager::CreateEnemyUnitByConfig(const std::map<std::string, std::any>& config) {
    BattleUnitObjectData* unit = CreateEnemyDataByConfig(config);
    if (!unit) return;
    if (BattleSceneHost* host = mScene.Get()) host->AddEnemyUnitByData(unit);
}

void BattleManager::CreateEnemyUnit() {
    BattleUnitObjectData* unit = CreateEnemyData();
    if (BattleSceneHost* host = mScene.Get()) host->AddEnemyUnitByData(unit);
}

bool BattleManager::IsFreeFormationPos(std::pair<int, int> pos) const {
    Log::Debug("IsFreeFormationPos pos = " + std::to_string(pos.first) + "|" + std::to_string(pos.second));
    const BattleSceneHost* host = mScene.Get();
    // Without a scene host no cell is free. The loop can only turn the answer to false, and it
    // visits every line-up entry, so the log shows them all.
    bool free = host && host->IsPlayerFormationCellOpen(pos.first, pos.second);
    for (const auto& entry : UserModel::Instance().mBattleMantisPostions) {
        Log::Debug("IsFreeFormationPos pp = " + std::to_string(entry.px) + "|" + std::to_string(entry.py));
        if (entry.px == pos.first && entry.py == pos.second) free = false;
    }
    return free;
}

namespace {

// The shared answer of the two lookups below when there is no scene host or no cell at the unit's
// position.
constexpr engine::Vector3 kNoFormationPos{-1, -1, 0};

}  // namespace

engine::Vector3 BattleManager::GetFormationPos(const BattleUnitObjectData& data) const {
    const BattleSceneHost* host = mScene.Get();
    if (!host) return kNoFormationPos;
    const auto cell = host->GetFormationCellByWorldPos(data.CampType(), data.Pos());
    return cell ? cell->worldPos : kNoFormationPos;
}

// Same lookup as GetFormationPos, but x and y carry the cell's indices instead of its world point:
// cell (2, 3) gives {2, 3, 0}.
engine::Vector3 BattleManager::GetFormationBasePos(const BattleUnitObjectData& data) const {
    const BattleSceneHost* host = mScene.Get();
    if (!host) return kNoFormationPos;
    const auto cell = host->GetFormationCellByWorldPos(data.CampType(), data.Pos());
    if (!cell) return kNoFormationPos;
    return {static_cast<float>(cell->px), static_cast<float>(cell->py), 0};
}

void BattleManager::SetAllUnitTypePaint(bool key) const {
    for (BattleBaseObjectData* object : mBattleObjectList) {
        if (!object->IsActive() || !dynamic_cast<const BattleUnitObjectData*>(object)) continue;
        // ViewConfig is null once the view is gone, so such units are passed over. Units of both
        // camps are switched.
        const BattleUnitConfig* config = ViewConfig(*object);
        const UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.Get() : nullptr;
        if (canvas && canvas->mImageType) canvas->mImageType->GetGameObject()->SetActive(key);
    }
}

float BattleManager::GetLineDisAdditionBaseDis() const {
    const auto& lineDis = BattleViewHooks::Instance().lineDisAdditionBaseDis;
    return lineDis ? lineDis() : kDefaultLineDisAdditionBaseDis;
}

// Column runs inside row: with (0, 0) and (1, 0) taken the answer is (2, 0), and (0, 1) comes up
// only when all six cells of row 0 are taken. (-1, -1) means none of the 24 cells is free, which
// is also the result without a scene host.
std::pair<int, int> BattleManager::GetFreeFormationPos() const {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            if (IsFreeFormationPos({x, y})) return {x, y};
    return {-1, -1};
}

float BattleManager::GetCurCameraOrthographicSize() const {
    // A result of 0 means the chapter's grid has no line-up camera, so callers must not apply it
    // as a size.
    const auto camera = CurrentChapterCamera();
    return camera ? camera->orthographicSize : 0;
}
