#pragma once
#include <vector>

namespace Vorn::Combat {

enum class NumberValueType { ConstantNumber = 0, BuiltInFormula = 1 };
enum class BuiltInFormulaType { S1 = 0, S1XAttack = 1, B1XAttack = 2, S1XMaxHp = 3, B1XMaxHp = 4 };

// A number of a script: a constant or a built-in formula.
struct NumberValue {
    ::Vorn::Combat::NumberValueType NumberValueType = ::Vorn::Combat::NumberValueType::ConstantNumber;
    float ConstantNumber = 0;
    ::Vorn::Combat::BuiltInFormulaType BuiltInFormulaType = ::Vorn::Combat::BuiltInFormulaType::S1;
    std::vector<float> FormulaParameterList;
};

}  // namespace Vorn::Combat
