/*
 * Holds one skill's running state for its owner: the cooldown, the distance and count still needed
 * for a trigger, and the making of its execution. Init finds the asset in the cache and copies its
 * rules into fields, which the later calls count down and refill. Two lengths are worked out
 * afresh when needed, since they depend on the owner's attributes: the base attack's cooldown and
 * the move distance of some skills. CreateExecution leads from the asset's template config through
 * the registry to a factory.
 */
#include "battle/units/BattleSkillData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/units/BattleExecution.h"
#include "battle/units/BattleSkillExecutions.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "framework/ResourceManager.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"

namespace {

// Skills whose move-distance trigger stretches with one of the owner's skill attributes.
constexpr std::pair<const char*, AttributeType> kMoveDisScaled[] = {
    {"BianPao", AttributeType::BianPaoInterval},
    {"DiHuo", AttributeType::DiHuoInterval},
    {"BladeSystemSuiRenZhan", AttributeType::BladeSystemXuRenZhanInterval},
    {"FireSystemBianPao", AttributeType::FireSystemBianPaoInterval},
    {"FireSystemDragon", AttributeType::FireSystemDragonInterval},
};

// The preloaded asset of the skill. Skills whose assets are not shipped yet (talents of later
// content) are warned about rather than failed, so a battle with them still runs cleanly; the unit
// simply goes without the skill.
std::shared_ptr<Vorn::Combat::SkillDataObject> CachedAsset(const std::string& id) {
    const std::string path = Vorn::Combat::SkillDataObject::AssetPath(id);
    ResourceManager* resources = ResourceManager::Instance();
    // The cache is asked with the full prefix, while the load below takes the short path. Checking
    // first turns a missing asset into a warning and a null result.
    if (!resources || !resources->GetResourceItem("Assets/Game/" + path)) {
        Log::Warning("技能资源不在缓存中：" + path);
        return nullptr;
    }
    return ResourceManager::LoadResourceFromCache<Vorn::Combat::SkillDataObject>(path);
}

}  // namespace

bool BattleSkillData::Init(const std::string& id, BattleUnitObjectData* owner) {
    mSkillId = id;
    mLevel = 1;
    mOwner = owner;
    mSkillData = CachedAsset(id);
    // CopyRules dereferences the asset and computes a distance from the skill id and owner, so all
    // three must be set before it.
    if (mSkillData) CopyRules();
    // Skill keys are the chapter manager's in every kind of battle.
    mUniqueKey = BattleWorld::Chapter().NextSkillKey();
    return mSkillData != nullptr;
}

void BattleSkillData::CopyRules() {
    const Vorn::Combat::SkillDataObject& asset = *mSkillData;
    // The first wait uses AwakeColdTime; ColdTime applies from the first CoolDown on.
    mCooldownTime = asset.AwakeColdTime;
    mCooldownValue = asset.ColdTime;
    mTriggerType = asset.TriggerType;
    mTriggerProbability = asset.TriggerProbability;
    mNeedMoveDis = GetCurTriggerNeedMoveDis();
    mNeedRage = asset.mNeedRage;
    mNeedItemId = asset.mNeedItemId;
    mSkillUsePriority = asset.mSkillUsePriority;
    mIsUnique = asset.mIsSkillUnique;
    mCheckRange = asset.SkillCheckRange;
    mIsNeedCount = asset.mIsNeedTriggerCount;
    mCountValue = asset.mTriggerCountValue;
}

void BattleSkillData::CoolDown() {
    if (mSkillData && !mSkillData->mSkillAudioClip.empty())
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound(mSkillData->mSkillAudioClip, true, 1);
    // The length is fixed at this moment: a later change of attack speed does not alter the time
    // already running.
    mCooldownTime = GetCurCooldownValue();
}

float BattleSkillData::GetCurCooldownValue() const {
    if (!mIsBaseAttack || !mOwner) return mCooldownValue;
    const float attackSpeed = mOwner->Attribute(AttributeType::AttackSpeed);
    if (attackSpeed == 0) return mCooldownValue;
    // An attack speed of 50 leaves the cooldown as it is. With a value of 2, a speed of 100 gives
    // 2 / (100 / 50) = 1, and a speed of 25 gives 4.
    return mCooldownValue / (attackSpeed / 50);
}

void BattleSkillData::BattleUpdate(float time) {
    if (mCooldownTime > 0) {
        mCooldownTime = std::max(mCooldownTime - time, 0.0f);
    } else if (mCooldownTime < 0) {
        mCooldownTime = 0;
    }
}

float BattleSkillData::GetCoolDownPercent() const {
    const float length = GetCurCooldownValue();
    if (!(length > 0)) return 0;
    // With 1.5 left of a length of 2, the result is 1 - 0.75 = 0.25. The clamp matters because the
    // time left can exceed the length, for instance when the first wait is longer than the regular
    // one or attack speed has risen since.
    return std::clamp(1 - mCooldownTime / length, 0.0f, 1.0f);
}

float BattleSkillData::GetCurTriggerNeedMoveDis() const {
    const float dis = mSkillData ? mSkillData->mTriggerNeedMoveDis : 0;
    if (!mOwner) return dis;
    // The attribute is a fraction added to 1: a distance of 5 with an attribute of -0.2 becomes 4.
    for (const auto& [id, attribute] : kMoveDisScaled)
        if (mSkillId == id) return dis * (1 + mOwner->Attribute(attribute));
    return dis;
}

bool BattleSkillData::CheckFinishNeedMoveDis(float dis) {
    mNeedMoveDis -= dis;
    if (mNeedMoveDis > 0) return false;
    // Overshoot counts towards the next trigger. With 1 left and a move of 3, the rest is -2, so a
    // full distance of 5 restarts at 3. One call reports one trigger at most; an overshoot larger
    // than the full distance leaves a negative rest, which triggers on the next call.
    mNeedMoveDis = GetCurTriggerNeedMoveDis() - std::fabs(mNeedMoveDis);
    return true;
}

bool BattleSkillData::IsFinishNeedCount(float num) {
    mCountValue -= num;
    if (mCountValue > 0) return false;
    const float countValue = mSkillData ? mSkillData->mTriggerCountValue : 0;
    // The same carry-over as for the distance: a count of 10 overshot by 4 restarts at 6.
    mCountValue = countValue - std::fabs(mCountValue);
    return true;
}

void BattleSkillData::ResetCount(float leftDis) {
    // Restarts the count with leftDis already credited, whatever was left before.
    mCountValue = (mSkillData ? mSkillData->mTriggerCountValue : 0) - leftDis;
}

std::unique_ptr<BattleExecution> BattleSkillData::CreateExecution() {
    if (!mSkillData) {
        Log::Error("技能资源不在缓存中：" + mSkillId);
        return nullptr;
    }
    Vorn::Combat::SkillConfigBase* config = mSkillData->SkillTemplateConfig.get();
    if (!config) {
        Log::Error("技能没有模板配置：" + mSkillId);
        return nullptr;
    }
    const auto* entry = Vorn::Combat::SkillTemplateRegistry::Find(config->ClassName());
    // Templates not meant for battle leave the factory null and end in the error below.
    const BattleSkillExecutions::Factory* create =
        entry->isBattleTemplate ? BattleSkillExecutions::Find(entry->attribute.ExcutionType) : nullptr;
    if (!create) {
        Log::Error("技能模板无法在战斗中执行：" + mSkillId + " " + std::string(config->ClassName()));
        return nullptr;
    }
    // The name is written into the asset's own config before the factory receives it, so the
    // execution is built from a config that carries this skill's id.
    config->Name = mSkillId;
    return (*create)(*config, mLevel, this);
}
