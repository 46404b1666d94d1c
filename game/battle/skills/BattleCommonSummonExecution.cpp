/*
 * Runs a summoning skill frame by frame. BattleUpdate hands the template's times to the inherited
 * stage machine, which calls ExecuteUpdate during the execute stage; that step starts the
 * animation, then times the summoning, the line and the finish by mSkillTimer. Summon turns the
 * template into positions, and SummonAt sends each to the chapter battle as a parameter map.
 */
#include "battle/skills/BattleCommonSummonExecution.h"

#include <any>
#include <map>
#include <string>

#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "skill_assets/SkillConfig_CommonSummon.h"

const SkillConfig_CommonSummon& BattleCommonSummonExecution::Config() const {
    return ConfigAs<SkillConfig_CommonSummon>();
}

void BattleCommonSummonExecution::Init() {
    BattleSkillExecution::Init();
    mAlreadyAttackUnit.clear();
}

void BattleCommonSummonExecution::StartExecution() {
    BattleSkillExecution::StartExecution();
    mSkillTimer = 0;
    Log::Debug("BattleSkillExecution StartExecution");
}

void BattleCommonSummonExecution::FinishExecution() {
    BattleSkillExecution::FinishExecution();
    Log::Debug("BattleSkillExecution FinishExecution");
}

void BattleCommonSummonExecution::BattleUpdate(float time) {
    const SkillConfig_CommonSummon& config = Config();
    UpdateStage(time, config.mBehindShakeTime, config.mAfterShakeTime, false);
}

void BattleCommonSummonExecution::ExecuteUpdate(float time) {
    const SkillConfig_CommonSummon& config = Config();
    mSkillTimer += time;
    if (!isAlreadySetAnim) {
        TriggerCreaterAnim(config.mActionName);
        isAlreadySetAnim = true;
    }
    // Checked before the finish below, so a delay equal to mNeedTime still summons. With a delay
    // of 0.5 and frames of 0.2 the batch goes out in the third frame, at 0.6.
    if (!mIsAlreadySummon && mSkillTimer >= config.mSummonDelayTime) {
        Summon();
        mIsAlreadySummon = true;
    }
    SayOnce(true, config.mTalkString, config.mTalkDelayTime, mSkillTimer);
    if (mSkillTimer >= config.mNeedTime) FinishExecution();
}

void BattleCommonSummonExecution::Summon() {
    const SkillConfig_CommonSummon& config = Config();
    // The caller sets mIsAlreadySummon even after this return, so a missing creator is not tried
    // again.
    if (!mCreater) return;
    if (!config.mIsRandomSummonMode) {
        for (const CommonSummonConfig& entry : config.mSummons)
            SummonAt(entry, {mCreater->mPos.x + entry.mOffsetX, mCreater->mPos.y + entry.mOffsetY, 0});
        return;
    }
    // The loop below takes front(), which is undefined on an empty list.
    if (config.mSummons.empty()) {
        Log::Warning("随机召唤没有召唤条目，不召唤：" + config.Name);
        return;
    }
    BattleWorld& world = BattleWorld::Chapter();
    const float range = config.mRandomSummonRange;
    for (int i = 0; i < config.mRandomSummonNum; ++i) {
        // The two draws are the position itself, without the creator's added: a range of 3 gives x
        // and y between -3 and 3.
        const float u = world.RandomRange(-range, range);
        const float v = world.RandomRange(-range, range);
        SummonAt(config.mSummons.front(), {u, v, 0});
    }
}

void BattleCommonSummonExecution::SummonAt(const CommonSummonConfig& entry, engine::Vector3 position) const {
    // std::any keeps the exact type stored, so the scale must stay a float literal: 1.0 would be
    // held as a double and fail a cast to float.
    const std::map<std::string, std::any> summon{{"ChapterValueScale", 1.0f},
                                                 {"EnemyId", entry.mEnemyId},
                                                 {"Position", position},
                                                 {"Creater", mCreater}};
    BattleWorld::Chapter().CreateEnemyUnitByConfig(summon);
}
