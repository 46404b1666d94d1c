#pragma once
#include <string>

#include "combat_framework/Component.h"
#include "combat_framework/UnitViewBase.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Vorn::Combat {

class UnitEntity;

// A unit's link to its view in the scene. Its init data is the view; a view that has left the
// scene answers nothing.
class UnitViewComponent : public Component {
  public:
    engine::Handle<UnitViewBase> mUnitView;

    void Setup(std::any initData) override;
    UnitEntity* mOwnerUnit() const;

    engine::Vector3 GetPosition() const;
    void SetPosition(engine::Vector3 position);
    float GetRaduis() const;
    void MovePosition(engine::Vector3 position);
    engine::GameObject* GetPointGameObject(ViewPointType viewPointType) const;
    void UpdateMode(const std::string& unitMode, float unitModeScale);
    // The facing of the view's object in degrees.
    float GetRotation() const;
    // Nothing while the owner's animation is locked.
    virtual void SetRotation(float eulerAngel);
    // Nothing while the owner's animation is locked, nor for a dead owner unless it is Dead.
    void PlayAnimation(AnimationType animationType, float speed);
    void SetAnimationSpeed(float speed);
    float GetAnimTotalTime(AnimationType animationType) const;
    float GetAnimKeyPointTime(AnimationType animationType) const;
    float GetAnimKeyPointLeftTime(AnimationType animationType) const;
    void OnHited();
    void SetVisiable(bool isShow);
    engine::NavMeshAgent* GetNavMeshAgent() const;
    engine::Rigidbody* GetRigidbody() const;
    void OnDead();
    void OnDelete();
    // Removes the view from the scene with its unit.
    void OnDestroy() override;
};

}  // namespace Vorn::Combat
