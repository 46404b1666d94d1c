#pragma once
#include "engine/core/Component.h"
#include "engine/ui/FieldTable.h"

// A decoration that spins its object about the z axis at mMoveSpeed degrees a second.
class RotationThisObj : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    void Update() override;

    float mMoveSpeed = 10;
    float mAngle = 0;
};
