#pragma once
#include "combat_framework/BulletBase.h"
#include "engine/ui/FieldTable.h"

namespace Vorn::Combat {

// Turns toward its fixed target point at a limited rate and hits what its collision listeners
// report; it gives up after mMaxDestance units of flight. Headings follow the framework's x–z
// conventions: the wanted heading comes from the flattened vector and it flies along (sin, 0, cos).
class BulletInertialTracking : public BulletBase {
  public:
    static const engine::FieldTable& Fields();
    float mAngelSpeed = 100;
    float mMaxDestance = 20;
    float mMoveLength = 0;

    void UpdateBullet() override;

  protected:
    bool ListensForCollisions() const override { return true; }

  private:
    // The heading after this frame's turn.
    float TurnedHeading(engine::Vector3 toTarget) const;
};

}  // namespace Vorn::Combat
