#pragma once
#include "framework/MathHelper.h"
#include "skill_assets/combat/AttributeType.h"

namespace Vorn::Combat {

// One attribute change a buff makes while it lasts.
struct AttributeModify {
    ::Vorn::Combat::AttributeType NumericType = ::Vorn::Combat::AttributeType::Hp;
    ::OperatorType OperatorType = ::OperatorType::Increase;
    int Value = 0;
};

}  // namespace Vorn::Combat
