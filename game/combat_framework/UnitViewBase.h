#pragma once
#include <string>
#include <vector>

#include "combat_framework/AnimationType.h"
#include "combat_framework/EntityHandle.h"
#include "combat_framework/GroupType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"
#include "skill_assets/combat/AttributeValue.h"
#include "skill_assets/combat/ViewPointType.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace Vorn::Combat {

class UnitEntity;
struct UnitDataObject;

// A unit's body in the scene. It builds its unit when it starts and shows the unit's numbers.
class UnitViewBase : public CustomBehaviour {
  public:
    EntityHandle<UnitEntity> mUnitEntity;
    const UnitDataObject* mUnitData = nullptr;
    GroupType mGroupType = GroupType::None;
    bool mAutoReflashModel = true;
    int mLevel = 0;
    bool mIsSelf = false;
    float mLeftTime = -1;
    engine::Handle<engine::GameObject> mModelRoot;
    std::vector<AttributeValue> mAttributeModifyList;
    EntityHandle<UnitEntity> mParentUnit;
    int mHp = 0, mMaxHp = 0;
    float mAttackInterval = 0;
    int mAttack = 0;
    float mMoveSpeed = 0;
    float mCritRate = 0;
    int mCritMulti = 0;

    void Update() override;
    void Start() override { InitUnit(); }
    virtual void InitUnit();
    virtual void OnInitAfter() {}
    virtual void OnGameStart() {}
    // Replaces every model under the model root by an instance of the template, scaled.
    virtual void UpdateMode(const std::string& unitMode, float unitModeScale);
    virtual void SetPosition(engine::Vector3 position);
    // The scene object's position with z set to 0.
    virtual engine::Vector3 GetPosition() const;
    virtual void MovePosition(engine::Vector3 position) { SetPosition(position); }
    virtual float GetRaduis() const { return 1; }
    virtual engine::GameObject* GetPointGameObject(ViewPointType /*viewPointType*/) const {
        return GetGameObject();
    }
    // The agent or body on the view's own object, or none.
    virtual engine::NavMeshAgent* GetNavMeshAgent() const;
    virtual engine::Rigidbody* GetRigidbody() const;
    virtual void PlayAnimation(AnimationType /*animationType*/, float /*speed*/) {}
    virtual void SetAnimationSpeed(float /*speed*/) {}
    virtual float GetAnimTotalTime(AnimationType /*animationType*/) const { return 0; }
    virtual float GetAnimKeyPointTime(AnimationType /*animationType*/) const { return 0; }
    virtual float GetAnimKeyPointLeftTime(AnimationType /*animationType*/) const { return 0; }
    virtual void OnHited() {}
    virtual void OnDead() {}
    virtual void OnDelete() {}
    virtual void SetVisiable(bool /*isShow*/) {}
    // Facing in degrees; turning does nothing while the unit's animation is locked.
    void SetRotation(float eulerAngel);
    float GetRotation() const;

  private:
    void RefreshMirrors(const UnitEntity& unit);
};

}  // namespace Vorn::Combat
