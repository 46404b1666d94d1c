/*
 * Turns a skill's projectile template into a view with a battle record, then keeps the view's
 * visibility and rotation in step with that record. InitByConfig checks the resource and the pool
 * first, completes the template, fills a record, hands it to the battle world and binds it to the
 * view. The caller then passes the view to AddToScene. BattleUpdate reads the record and the
 * template it holds, so both must be set before an active record is updated.
 */
#include "battle/bullets/BattleBulletObjectUnit.h"

#include <cmath>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/effects/RestartCurrentAnimation.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/ObjectPoolData.h"
#include "framework/Log.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

namespace {

// Other bands in a template leave the record's own band as it was.
bool IsReplacingBand(BattleObjectHierarchyType band) {
    return band == BattleObjectHierarchyType::TOP_LAYER || band == BattleObjectHierarchyType::BOTTOM_LAYER ||
           band == BattleObjectHierarchyType::COMMON_UNIT;
}

// Writes the firing skill's defaults into the template (the same writes for every use of a skill).
void CompleteTemplate(CommonBulletConfig& config, const SkillConfig_Common& skill) {
    if (config.mBoomRes.empty()) config.mBoomRes = skill.mDefaultBoomRes;
    // -1 means the skill sets no scale and the template keeps its own; another value, 0 included,
    // replaces it.
    if (skill.mDefaultBulletScale != -1) config.mBulletScale = skill.mDefaultBulletScale;
    if (skill.mDefaultBoomScale != -1) config.mBoomScale = skill.mDefaultBoomScale;
    config.mBoomAngleByBullet = skill.mDefaultBoomAngleByBullet;
}

// The creator's direction wins over a random start; the skill's default counts only when neither
// flag is set. With mStartDir 30 and mDir 90 the first case gives 120. The sum is not wrapped
// here, so 350 plus 30 stays 380.
float StartDirection(const CommonBulletConfig& config, const SkillConfig_Common& skill, float mDir,
                     BattleWorld& world) {
    if (skill.mIsBulletMoveDirWithCreater) return config.mStartDir + mDir;
    if (config.mIsRandomStartDir)
        return config.mStartDir + world.RandomRange(config.mStartDirRange.Start, config.mStartDirRange.End);
    return config.mStartDir + skill.mDefaultBulletMoveDir;
}

}  // namespace

BattleBulletObjectUnit::BattleBulletObjectUnit() : mBattleHurtData(std::make_shared<BattleHurtData>()) {}

BattleBulletObjectUnit::~BattleBulletObjectUnit() = default;

void BattleBulletObjectUnit::Init(BattleBaseObjectData* data, engine::GameObject* obj, float /*needAppear*/) {
    BattleBaseObjectUnit::Init(data, obj, 0);
}

BattleBulletObjectData* BattleBulletObjectUnit::Bullet() const {
    return static_cast<BattleBulletObjectData*>(mBaseObjectData);
}

bool BattleBulletObjectUnit::InitByConfig(std::shared_ptr<CommonBulletConfig> bulletConfig,
                                          const SkillConfig_Common& skillConfig, float mDir,
                                          const ExecutionParameters* parameter) {
    BattleWorld& world = BattleWorld::Chapter();
    CommonBulletConfig& config = *bulletConfig;
    const std::string& res = config.mBulletRes.empty() ? skillConfig.mDefaultBulletRes : config.mBulletRes;
    // Without a view the pool would be asked for the name of nothing.
    if (res.empty()) {
        Log::Warning("子弹没有视图，跳过：技能 " + skillConfig.Name);
        return false;
    }
    BattleSceneHost* host = world.GetSceneHost();
    BattleObjectPool* pool = host ? host->GetObjectPool() : nullptr;
    ObjectPoolData* entry =
        pool ? pool->GetObjectByKeyInPool(BattleEffectObjectUnit::ObjectNameOf(res), res) : nullptr;
    // The last way out: up to here the template is unchanged, no key is taken and no record is
    // registered.
    if (!entry || !entry->mObject) return false;
    uKey = world.NextTestKey();
    SetObjectPoolData(entry);
    // Has to come before the scale is read below, since the skill may replace it.
    CompleteTemplate(config, skillConfig);
    engine::GameObject* obj = entry->mObject.Get();
    obj->SetParent(host->GetBattleRootObject());
    obj->GetTransform().localScale = {config.mBulletScale, config.mBulletScale, config.mBulletScale};

    auto record = std::make_unique<BattleBulletObjectData>();
    record->Init();
    record->mMoveDir = StartDirection(config, skillConfig, mDir, world);
    // The pointer form of any_cast gives null for a value of another type, so a mistyped
    // MoveTargetPos leaves the template's target in place instead of throwing.
    if (skillConfig.mIsBulletMoveTargetPosWithCreater && parameter)
        if (auto found = parameter->find("MoveTargetPos"); found != parameter->end())
            if (const auto* target = std::any_cast<engine::Vector2>(&found->second))
                config.mTargetPos = *target;
    if (config.mIsSurroundMode) {
        record->mCurSurroundDir = config.mSurroundStartDir;
        if (config.mIsSelfSurround) record->mCurSelfSurroundDir = config.mSelfSurroundStartDir;
    }
    record->mAppearDelayTimer = config.mDelayTime;
    record->mMoveSpeed = config.mStartSpeed;
    record->mImmuneLineAttack = config.mImmuneLineAttack;
    record->mBelongSkill = skillConfig.Name;
    // Ownership passes to the world here; from now on the view works through a plain pointer.
    BattleBulletObjectData* data = world.AddObject(std::move(record));
    if (IsReplacingBand(config.mBattleObjectHierarchyType))
        data->mBattleObjectHierarchyType = config.mBattleObjectHierarchyType;
    Init(data, obj, 0);
    RestartCurrentAnimation(mSkeletonAnimation.Get());
    data->mCommonBulletConfig = std::move(bulletConfig);
    // Only the address is kept, so the skill has to outlive the record's use of it.
    data->mSkillConfig_Common = &skillConfig;
    return true;
}

bool BattleBulletObjectUnit::AddToScene(std::unique_ptr<BattleBulletObjectUnit> view) {
    BattleSceneHost* host = BattleWorld::Chapter().GetSceneHost();
    if (!host) return false;
    host->AddBattleUnit(std::move(view));
    return true;
}

void BattleBulletObjectUnit::BattleUpdate(float time) {
    BattleBaseObjectUnit::BattleUpdate(time);
    const BattleBulletObjectData* record = Bullet();
    if (!record || !mObj || !record->mIsActive) return;
    if (record->mAppearDelayTimer != 0) {
        mObj->SetActive(false);
        return;
    }
    mObj->SetActive(true);
    // A NaN direction leaves the rotation as it was, though the object is already shown.
    if (std::isnan(record->mMoveDir)) return;
    const CommonBulletConfig& config = *record->mCommonBulletConfig;
    // The first match wins: a boomerang that also has mIsResRotate turns by mSelfRotationDir, not
    // mMoveDir.
    if (config.mIsBoomerangMode || config.mIsSurroundSelfRotation || config.mIsChangeRotationBySpeedDir ||
        config.mIsSelfSurround)
        SetRotation(record->mSelfRotationDir);
    else if (config.mIsResRotate || config.mIsChainMode)
        SetRotation(record->mMoveDir);
    else
        SetRotation(0);
}
