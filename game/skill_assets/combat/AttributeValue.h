#pragma once
#include "skill_assets/combat/AttributeType.h"

namespace Vorn::Combat {

// One attribute value of a unit asset or a view.
struct AttributeValue {
    ::Vorn::Combat::AttributeType AttributeType = ::Vorn::Combat::AttributeType::Hp;
    int Value = 0;
};

}  // namespace Vorn::Combat
