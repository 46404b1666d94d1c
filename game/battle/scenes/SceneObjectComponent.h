#pragma once
#include "engine/core/Component.h"
#include "engine/ui/FieldTable.h"

// A scene marker with a range the designers set; nothing reads the range.
class SceneObjectComponent : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    float mRange = 2;
};
