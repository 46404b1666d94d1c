#pragma once
#include <limits>

#include "combat_framework/Component.h"
#include "combat_framework/MulticastCallback.h"

namespace Vorn::Combat {

class UnitEntity;
struct UnitAIDataConfig;

// A unit's AI state: its target, its settings and the distances the AI conditions compare. Each
// distance is computed at most once between resets, which come every frame and every fixed step.
class AIComponent : public Component {
  public:
    UnitEntity* mTargetUnit = nullptr;
    const UnitAIDataConfig* mAIData = nullptr;
    bool mAIEnable = true;

    void Setup(std::any initData) override;
    void OnDestroy() override;
    void Update(float dt) override;
    void FixedUpdate(float dt);

    float mTargetDistance();
    float mEnemyDistance();

  protected:
    // The decision step; it takes no action here.
    virtual void Decide(float /*dt*/) {}

  private:
    void ResetCaches();
    UnitEntity* Owner() const;

    static constexpr float kUnknown = std::numeric_limits<float>::max();
    float _targetDistance = kUnknown;
    float _enemyDistance = kUnknown;
    MulticastCallback<float>::Token mFixedToken = 0;
};

}  // namespace Vorn::Combat
