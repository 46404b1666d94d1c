#pragma once
#include "engine/core/Component.h"
#include "engine/ui/FieldTable.h"

// Bobs its object up and down by a cosine, one phase step a frame.
class FlutterCtrl : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    void Update() override;

    float radian = 0.05f;
    float mRadian = 0;
};
