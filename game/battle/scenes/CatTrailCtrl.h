#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class ParticleSystem;
}

// Switches a moving object's trail: the dense one (mObj1) while it moves slower than mSpeed units a
// second, the other (mObj2) while faster, by their emission rates over distance.
class CatTrailCtrl : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kSlowRate = 30;
    static constexpr float kFastRate = 20;

    void Start() override;
    void Update() override;

    engine::Handle<engine::ParticleSystem> mObj1;
    engine::Handle<engine::ParticleSystem> mObj2;
    float mSpeed = 10;
    engine::Vector3 mLastPos;
};
