#pragma once
#include <any>

#include "combat_framework/Entity.h"

namespace Vorn::Combat {

class UnitEntity;

// Base of what a unit carries as children: buffs, buff expansions and skills. Its destroy step
// ends the ability.
class AbilityEntity : public Entity {
  public:
    bool mEnable = true;
    std::any mInitData;

    UnitEntity* mOwnerUnit() const;
    void Awake(std::any initData) override;
    void OnDestroy() override { EndAbility(); }
    virtual void ActivateAbility() {}
    virtual void EndAbility() {}
};

}  // namespace Vorn::Combat
