/*
 * Puts the battle read-outs of one live instance behind static calls. Awake registers the
 * instance, and the static calls forward to its virtual hooks, or drop the request when no
 * instance is registered. The range preview is different: it is called on the instance itself,
 * builds an object from a template, shapes it for the range type and removes it by timer.
 */
#include "combat_framework/ShowBattleInfo.h"

#include "combat_framework/BattleContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Template.h"
#include "framework/Log.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

const engine::FieldTable& ShowBattleInfo::Fields() {
    static const engine::FieldTable fields{
        engine::Field("mIsShowDamageRange", &ShowBattleInfo::mIsShowDamageRange),
        engine::Field("mShowPrefab", &ShowBattleInfo::mShowPrefab),
        engine::Field("mDefaultShowTime", &ShowBattleInfo::mDefaultShowTime),
        engine::Field("mIsShowSkillName", &ShowBattleInfo::mIsShowSkillName)};
    return fields;
}

// The last instance to awake takes over the registration.
void ShowBattleInfo::Awake() {
    Instance = this;
}

void ShowBattleInfo::OnDestroy() {
    // If B awoke after A, destroying A must leave B registered, hence the comparison before
    // clearing.
    if (Instance == this) Instance = nullptr;
}

void ShowBattleInfo::ShowDamage(UnitEntity* unitEntity, int damage, bool crit) {
    if (Instance) Instance->_showDamage(unitEntity, damage, crit);
}

void ShowBattleInfo::ShowMiss(UnitEntity* unitEntity) {
    if (Instance) Instance->_showMiss(unitEntity);
}

void ShowBattleInfo::ShowSkillName(UnitEntity* unitEntity, const SkillDataObject* skillData) {
    if (Instance && Instance->mIsShowSkillName) Instance->_showSkillName(unitEntity, skillData);
}

void ShowBattleInfo::ShowDamageRange(engine::Vector3 /*position*/, float /*rotation*/,
                                     const DamageRangeConfig& /*damageRangeConfig*/, float /*showTime*/) {}

void ShowBattleInfo::_showDamageRange(engine::Vector3 position, float rotation,
                                      const DamageRangeConfig& damageRangeConfig, float showTime) {
    // Tested before the range type, so a missing template key is warned about even for a Single
    // range, which would draw nothing.
    if (mShowPrefab.empty()) {
        Log::Warning("DamageRange 未设置预设体");
        return;
    }
    if (damageRangeConfig.mDamageRangeType == DamageRangeType::Single) return;
    if (showTime <= 0) showTime = mDefaultShowTime;
    engine::GameObject* root = BattleContext::Instance ? BattleContext::Instance->mBattleRoot.Get() : nullptr;
    engine::GameObject* preview = engine::Template::Instantiate(mShowPrefab, root).root;
    if (!preview) return;
    preview->SetWorldPosition(position);
    const float range = damageRangeConfig.mMaxRange;
    preview->GetTransform().localScale = {range, range, range};
    if (damageRangeConfig.mDamageRangeType == DamageRangeType::Sector) {
        if (auto* sprite = preview->GetComponentInChildren<engine::SpriteRenderer>()) {
            // The shader gets the part left out, not the part covered. With mAngel 90 and rotation
            // 30, arc is 270 and the angle handed to FixAngle is 270 * 0.5 - 90 - 30 = 15.
            const float arc = 360 - damageRangeConfig.mAngel;
            sprite->GetMaterial().SetFloat("_Arc1", arc);
            sprite->GetMaterial().SetFloat("_Angle", MathHelper::FixAngle(arc * 0.5f - 90 - rotation));
        }
    }
    if (showTime <= 0) return;
    // The preview may be destroyed before the timer fires, for instance along with its root, so
    // the callback holds a handle and tests it instead of keeping a raw pointer.
    engine::Handle<engine::GameObject> shown(preview);
    StartSchedulerOnce(
        [shown] {
            if (shown) engine::World::Instance().Destroy(shown.Get());
        },
        showTime);
}

}  // namespace Vorn::Combat
