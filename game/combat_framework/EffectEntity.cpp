/*
 * Spawns the scene object of one battle effect and ties its life to an entity. InitEffect has
 * Place choose a parent, instantiate the template, position it and initialise its EffectBase, then
 * puts the removal on the entity's own timers. Remove goes through Entity::Destroy, and OnDestroy
 * then takes the scene object down.
 */
#include "combat_framework/EffectEntity.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "combat_framework/BattleContext.h"
#include "combat_framework/EffectBase.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Template.h"
#include "framework/Log.h"
#include "skill_assets/combat/ViewPointType.h"

namespace Vorn::Combat {
namespace {

// With IsAttachUnit set, a missing target or view gives a null parent; the battle root is not used
// as a fallback.
engine::GameObject* AttachPoint(const EffectConfig& config, UnitEntity* target) {
    if (!target || !target->mUnitViewComponent) return nullptr;
    return target->mUnitViewComponent->GetPointGameObject(config.ViewPointType);
}

}  // namespace

void EffectEntity::InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target,
                              engine::Vector3 position) {
    try {
        Place(config, creator, target, position);
    } catch (const std::exception& e) {
        Log::Error(std::string("特效配置错误，检查特效配置\n") + e.what());
    }
    if (config.IsAutoDestory) StartSchedulerOnce([this] { Remove(); }, config.AutoDestoryTime);
}

void EffectEntity::Place(const EffectConfig& config, UnitEntity* creator, UnitEntity* target,
                         engine::Vector3 position) {
    engine::GameObject* parent = config.IsAttachUnit       ? AttachPoint(config, target)
                                 : BattleContext::Instance ? BattleContext::Instance->mBattleRoot.Get()
                                                           : nullptr;
    engine::GameObject* object = engine::Template::Instantiate(config.EffectRes, parent).root;
    if (!object) throw std::runtime_error("no effect template " + config.EffectRes);
    // Stored before the component check, so OnDestroy can still destroy the object when the next
    // throw leaves it without an EffectBase.
    mObject = object;
    // An attached effect sits relative to the unit's point, and position then reaches only the
    // component.
    if (config.IsAttachUnit)
        object->GetTransform().localPosition = {0, 0, -1};
    else
        object->SetWorldPosition(position);
    auto* effect = object->GetComponent<EffectBase>();
    if (!effect) throw std::runtime_error("no effect component on " + config.EffectRes);
    mEffectObj = effect;
    effect->InitEffect(config, creator, target, position);
}

void EffectEntity::OnDestroy() {
    Entity::OnDestroy();
    if (mObject) engine::World::Instance().Destroy(mObject.Get());
}

}  // namespace Vorn::Combat
