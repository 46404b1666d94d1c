/*
 * Binds component classes of the combat framework to the names templates use for them. Register
 * has to run before such a template is instantiated; BulletEntity::InitBullet, for one, gives up
 * on an object that carries no bullet component.
 */
#include "combat_framework/CombatFrameworkRegistration.h"

#include "combat_framework/AnimationConfig.h"
#include "combat_framework/BulletCollider.h"
#include "combat_framework/BulletInertialTracking.h"
#include "combat_framework/BulletNormal.h"
#include "combat_framework/ColliderNormal.h"
#include "combat_framework/CollisionListener2D.h"
#include "combat_framework/CollisionListener3D.h"
#include "combat_framework/EffectNormal.h"
#include "combat_framework/ShowBattleInfo.h"
#include "engine/ui/ComponentRegistry.h"

void CombatFrameworkRegistration::Register() {
    using namespace Vorn::Combat;
    using engine::ComponentRegistry;
    // The strings are lookup keys: when a class is renamed, its string must stay as the templates
    // spell it. The shared bases BulletBase, ColliderBase and CollisionListener get no entry here.
    ComponentRegistry::Register<CollisionListener3D>("CollisionListener3D");
    ComponentRegistry::Register<CollisionListener2D>("CollisionListener2D");
    ComponentRegistry::Register<BulletCollider>("BulletCollider");
    ComponentRegistry::Register<BulletNormal>("BulletNormal");
    ComponentRegistry::Register<BulletInertialTracking>("BulletInertialTracking");
    ComponentRegistry::Register<EffectNormal>("EffectNormal");
    ComponentRegistry::Register<ColliderNormal>("ColliderNormal");
    ComponentRegistry::Register<ShowBattleInfo>("ShowBattleInfo");
    ComponentRegistry::Register<AnimationConfig>("AnimationConfig");
}
