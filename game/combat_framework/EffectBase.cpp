/*
 * Prepares an effect object for one use: InitEffect stores the creator, target and point, then
 * scales, rotates and mirrors the object and matches its animation to the battle's speed. The
 * speed is read once at that moment, so a later change of the time scale reaches the effect only
 * through another FollowBattleSpeed call.
 */
#include "combat_framework/EffectBase.h"

#include "combat_framework/BattleContext.h"
#include "combat_framework/UnitEntity.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MathHelper.h"
#include "framework/widgets/SpriteFrameAnimationComponent.h"

namespace Vorn::Combat {

const engine::FieldTable& EffectBase::Fields() {
    static const engine::FieldTable fields{engine::Field("mIs2D", &EffectBase::mIs2D)};
    return fields;
}

void EffectBase::InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target,
                            engine::Vector3 targetPoint) {
    mEffectConfig = config;
    mCreatorUnit = creator;
    mTargetUnit = target;
    mTargetPosition = targetPoint;
    engine::Transform& transform = GetGameObject()->GetTransform();
    // A scale of 0 or less keeps the template's own scale.
    if (config.Scale > 0) transform.localScale = {config.Scale, config.Scale, config.Scale};
    if (mIs2D) MathHelper::Fix2DRotation(*GetGameObject());
    // Mirroring flips the x scale already in place, so it must follow the scaling: with Scale 2
    // the result is (-2, 2, 2).
    if (IsMirrored()) transform.localScale.x = -transform.localScale.x;
    FollowBattleSpeed(BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1);
}

bool EffectBase::IsMirrored() const {
    const UnitEntity* creator = mCreatorUnit.Get();
    // An effect without a creator counts as another side's, so Froward mirrors it and Backward
    // does not.
    const bool selfTeam = creator && creator->mGroupType == GroupType::SelfTeam;
    // Froward mirrors what other sides create, Backward what SelfTeam does.
    if (mEffectConfig.EffectDirection == EffectDirectionType::Froward) return !selfTeam;
    if (mEffectConfig.EffectDirection == EffectDirectionType::Backward) return selfTeam;
    return false;
}

void EffectBase::FollowBattleSpeed(float timeScale) {
    engine::GameObject* object = GetGameObject();
    // The first kind found wins, in the order animator, sprite frames, skeleton; only that one
    // component gets the new speed, even if the object holds several.
    if (auto* animator = object->GetComponentInChildren<engine::Animator>()) {
        animator->speed = timeScale;
        return;
    }
    if (auto* frames = object->GetComponentInChildren<SpriteFrameAnimationComponent>()) {
        frames->timeSclae = timeScale;
        return;
    }
    if (auto* skeleton = object->GetComponentInChildren<engine::SkeletonAnimation>())
        skeleton->timeScale = timeScale;
}

void EffectBase::Remove() {
    engine::World::Instance().Destroy(GetGameObject());
}

}  // namespace Vorn::Combat
