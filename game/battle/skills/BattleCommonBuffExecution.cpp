/*
 * Runs one use of a buff skill. The execute stage may play an animation, applies the configured
 * attribute entries together once their delay has passed, and moves to recovery at mNeedTime. Each
 * entry picks its own targets, and each target gets either a lasting buff or an instant change,
 * plus an effect if the entry has one. Targets, random picks and effects come from
 * BattleWorld::Chapter, unlike the melee attack, which uses the switched world.
 */
#include "battle/skills/BattleCommonBuffExecution.h"

#include <memory>

#include "battle/skills/SkillScaling.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleBuffData.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "skill_assets/AttributeBuffData.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/SkillConfig_CommonBuff.h"

const SkillConfig_CommonBuff& BattleCommonBuffExecution::Config() const {
    return ConfigAs<SkillConfig_CommonBuff>();
}

void BattleCommonBuffExecution::FinishExecution() {
    BattleSkillExecution::FinishExecution();
    Log::Debug("BattleSkillExecution FinishExecution");
}

void BattleCommonBuffExecution::BattleUpdate(float time) {
    const SkillConfig_CommonBuff& config = Config();
    UpdateStage(time, config.mBehindShakeTime, config.mAfterShakeTime, false);
}

void BattleCommonBuffExecution::ExecuteUpdate(float time) {
    const SkillConfig_CommonBuff& config = Config();
    mSkillTimer += time;
    if (config.mIsChangeAnim && !isAlreadySetAnim) {
        TriggerCreaterAnim(config.mActionName);
        isAlreadySetAnim = true;
    }
    mAttributeBuffDataTimer += time;
    // The comparison is strict: with a delay of 0.5 and frames of 0.25 counted from zero, the
    // entries apply on the third frame, not the second. Keep the delay below mNeedTime, or the
    // stage can end before they apply.
    if (!mIsAlreadyAttributeBuffData && mAttributeBuffDataTimer > config.mAttributeBuffDataTime) {
        for (const AttributeBuffData& data : config.mAttributeBuffDataList)
            DealAttributeBuffEffect(data, mSkillLevel);
        // Set after the whole list, so all entries apply in one frame and none of them again.
        mIsAlreadyAttributeBuffData = true;
    }
    UpdateSelfEffect(time, config, BattleWorld::Chapter());
    UpdateTalk();
    if (mSkillTimer >= config.mNeedTime) EnterAfterShake();
}

void BattleCommonBuffExecution::UpdateTalk() {
    const SkillConfig_CommonBuff& config = Config();
    SayOnce(config.mIsTalk, config.mTalkString, config.mTalkDelayTime, mSkillTimer);
}

void BattleCommonBuffExecution::DealAttributeBuffEffect(const AttributeBuffData& data, int level) {
    // Targets and ApplyInstant use mCreater without testing it, so this check has to stay ahead of
    // them.
    if (!mCreater) return;
    for (BattleUnitObjectData* target : Targets(data)) {
        if (data.mIsBuff) {
            // Each target gets a buff object of its own, since ownership moves into the target. It
            // must be initialised before the move, which leaves the local pointer empty.
            auto buff = std::make_unique<BattleBuffData>();
            buff->InitByAttributeBuffData(data, level);
            target->AddBuffData(std::move(buff));
        } else {
            ApplyInstant(data, *target);
        }
        // Applies to lasting buffs and instant changes alike.
        if (data.mIsHaveEffectRes) MakeTargetEffect(data, *target);
    }
}

std::vector<BattleUnitObjectData*> BattleCommonBuffExecution::Targets(const AttributeBuffData& data) const {
    BattleWorld& world = BattleWorld::Chapter();
    const BattleObjectCampType camp = mCreater->CampType();
    switch (data.mEffectTargetType) {
        case EffectTargetType::Self:
            return {mCreater};
        case EffectTargetType::OneRandomTeammate: {
            std::vector<BattleUnitObjectData*> mates =
                world.GetAppointCampUnitListWithoutTarget(camp, mCreater);
            // Returns before the draw, so an empty camp uses up no random number.
            if (mates.empty()) return {};
            // Drawn from the battle world's own source because the pick affects the fight. The
            // upper bound has to be exclusive: three mates give the call (0, 3), and only 0, 1 and
            // 2 are valid indices.
            const int index = world.RandomRange(0, static_cast<int32_t>(mates.size()));
            return {mates[static_cast<size_t>(index)]};
        }
        case EffectTargetType::AllTeammate:
            return world.GetAppointCampUnitListWithoutTarget(camp, mCreater);
        case EffectTargetType::AllTeammateInRange:
            return world.GetAppointCampUnitListInRangeWithoutTarget(mCreater->mPos, data.mEffectTargetRange,
                                                                    {}, camp);
        case EffectTargetType::HeaviestInjuryTeammate:
            // A null result turns into an empty list, so the caller's loop meets no null target
            // here.
            if (BattleUnitObjectData* unit =
                    world.GetAppointCampHeaviestInjuryUnitWithoutTarget(camp, nullptr))
                return {unit};
            return {};
    }
    // A target type without a case above selects nobody, and the entry then does nothing.
    return {};
}

void BattleCommonBuffExecution::ApplyInstant(const AttributeBuffData& data,
                                             BattleUnitObjectData& target) const {
    // Uses mSkillLevel rather than a parameter; it matches the level given to buffs because
    // ExecuteUpdate passes mSkillLevel on.
    float value = SkillScaling::Level(data.mAttributeValue, data.mLevelChangeValue,
                                      data.mLevelChangeFormulaType, mSkillLevel);
    // Here the scaled value becomes a factor on the creator's attribute, not the target's: 0.5
    // with an attribute of 200 gives 100.
    if (data.mIsSpecialAttributeValue) value *= mCreater->Attribute(data.mSpecialAttributeType);
    // Health goes through RecoveryHp and returns, so it does not also reach the attribute
    // component.
    if (data.mAttributeType == AttributeType::Hp) {
        target.RecoveryHp(value);
        return;
    }
    target.mAttributeComponent->ChangeAbilityByType(data.mAttributeType, value);
}

void BattleCommonBuffExecution::MakeTargetEffect(const AttributeBuffData& data,
                                                 const BattleUnitObjectData& target) const {
    BattleEffectSpawn effect;
    effect.res = data.mEffectRes;
    // A scale of 0 counts as not set and becomes 1; other values pass unchanged.
    effect.scale = data.mEffectResScale == 0 ? 1 : data.mEffectResScale;
    effect.pos = target.mPos;
    effect.appearDelay = data.mEffectResTimer;
    // A target without a view leaves the effect unbound, at the position taken above.
    if (data.mIsFollowUnit)
        if (BattleBaseObjectUnit* view = target.GetBattleBaseObjectUnit()) effect.bindTo = view->mObj.Get();
    BattleWorld::Chapter().CreateEffect(effect);
}
