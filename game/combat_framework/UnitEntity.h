#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat_framework/Entity.h"
#include "combat_framework/GroupType.h"
#include "engine/core/Math.h"
#include "skill_assets/combat/EventTriggerType.h"
#include "skill_assets/combat/StatusType.h"

namespace Vorn::Combat {

class AIComponent;
class AttackComponent;
class AttributeComponent;
class BehaviorComponent;
class BuffAbilityEntity;
class BuffDataObject;
class EventComponent;
class MotionComponent;
class SkillAbilityEntity;
class SkillDataObject;
class TriggerDataBase;
class UnitViewComponent;
struct UnitDataObject;

// A fighter of the framework: a side, attributes, an event bus, status counters and a body in the
// scene. It dies or expires through its per-frame check, leaves its team at once and is destroyed
// four seconds later.
class UnitEntity : public Entity {
  public:
    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    UnitEntity* mParentUnit = nullptr;
    float mLeftTime = -1;
    const UnitDataObject* mUnitDataObject = nullptr;
    AttributeComponent* mAttributeComponent = nullptr;
    EventComponent* mEventComponent = nullptr;
    AttackComponent* mAttackComponent = nullptr;
    MotionComponent* mMotionComponent = nullptr;
    UnitViewComponent* mUnitViewComponent = nullptr;
    AIComponent* mAIComponent = nullptr;
    BehaviorComponent* mBehaviorComponent = nullptr;
    SkillAbilityEntity* mNormalAttackSKill = nullptr;
    std::vector<SkillAbilityEntity*> mSkillList;
    std::vector<BuffAbilityEntity*> mBuffList;
    std::map<StatusType, int> mBuffStatusCounts;
    bool mIsDead = false;
    bool mIsFall = false;
    // Set when the death or expiry sequence starts; no further checks after it.
    bool mIsDestorying = false;

    // The init data is the unit's asset (a const UnitDataObject*).
    void Awake(std::any initData) override;
    void Update(float dt) override;
    // The expiry sequence.
    void OnDelete();
    void TriggerEvent(std::string_view eventType, TriggerDataBase* triggerData);

    // Abilities are children of the unit; attaching does not activate them.
    SkillAbilityEntity* AttachSkillAbility(std::shared_ptr<const SkillDataObject> skillData);
    void UnAttachSkillAbility(SkillAbilityEntity* skill);
    SkillAbilityEntity* GetSkillAbility(std::string_view skillId) const;
    BuffAbilityEntity* AttachBuffAbility(std::shared_ptr<const BuffDataObject> configObject);
    void UnAttackBuffAbility(BuffAbilityEntity* buff);
    BuffAbilityEntity* GetBuffAbility(std::string_view buffId) const;
    void TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData);

    int StatusCount(StatusType type) const;
    bool mIsImmuneDamage() const { return StatusCount(StatusType::ImmuneDamage) > 0; }
    bool mIsEnableMove() const { return StatusCount(StatusType::MoveForbid) <= 0; }
    bool mIsEnableReleaseSkill() const { return StatusCount(StatusType::SkillForbid) <= 0; }
    bool mIsEnableAttack() const { return StatusCount(StatusType::AttackForbid) <= 0; }
    bool mIsEnableBlink() const { return StatusCount(StatusType::BlinkForbid) <= 0; }
    bool mIsForceBody() const { return StatusCount(StatusType::FroceBody) > 0; }
    bool mIsLockAnimation() const { return StatusCount(StatusType::LockAnimation) > 0; }

    // Until the view component exists the unit stands at the origin facing 0, and writes do nothing.
    engine::Vector3 mPosition() const;
    void SetPosition(engine::Vector3 position);
    float mRotation() const;
    // Nothing while the animation is locked.
    void SetRotation(float rotation);
    float GetRaduis() const;

  private:
    void AddRegisteredComponent(const std::string& type);
    void OnDead();
    // What death and expiry share; the view is told which one it is.
    void Leave(bool dead);
};

}  // namespace Vorn::Combat
