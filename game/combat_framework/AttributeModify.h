#pragma once
#include "combat_framework/AttributeType.h"
#include "framework/MathHelper.h"

namespace Vorn::Combat {

// One attribute change a buff makes while it lasts.
struct AttributeModify {
    ::Vorn::Combat::AttributeType NumericType = ::Vorn::Combat::AttributeType::Hp;
    ::OperatorType OperatorType = ::OperatorType::Increase;
    int Value = 0;
};

}  // namespace Vorn::Combat
